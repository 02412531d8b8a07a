#include "print/print_engine.h"

#include <algorithm>
#include <utility>

#include "data/barcode_rules.h"
#include "data/content_limit.h"
#include "data/run/print_quantity.h"
#include "data/run/record_count.h"
#include "data/run/source_cache.h"
#include "data/serial_seeding.h"
#include "print/barcode_check_answers.h"
#include "print/data_stop.h"
#include "print/label_row.h"
#include "print/page_header_graphic.h"
#include "print/page_marks.h"
#include "print/page_plan.h"
#include "print/page_workers.h"
#include "print/serial_advance.h"
#include "render/barcode/output_units.h"
#include "render/label_renderer.h"
#include "render/picture_run.h"
#include "render/text_fit_cache.h"

namespace qb::print {

PrintEngine& printEngine() {
  static PrintEngine engine;
  return engine;
}

bool takePageFromList(std::vector<int>& pageList, int page) {
  auto found = std::find(pageList.begin(), pageList.end(), page);
  if (found == pageList.end()) return false;
  pageList.erase(found);
  return true;
}

int PrintEngine::computePageCount(document::LabelSettings& settings, const QuantityFromSource& quantity) {
  count_ = print::computePageCount(layout_, settings, quantity);
  return count_.pages;
}

int PrintEngine::computePageCount(document::LabelDocument& document) {
  return computePageCount(document.labelSettings,
                          [&] { return std::int64_t{data::computeQuantityFromSource(document)}; });
}

void PrintEngine::resetPrintRun(document::LabelDocument& document) {
  firstPageText_.clear();
  lastPageText_.clear();
  data::closeSourceCache(data::runSourceCache());
  data::resetSerialRunState(document);
  runState_ = {};
  labelRefused_ = false;
  render::textFitCache().clear();
  barcodeCheckAnswers().reset();
  render::resetPictureRun();
  headerFile_ = {};
  const auto& settings = document.labelSettings;
  setRunDesignDpi(settings.pixelDriver == 1 ? settings.designDpi : 0);
}

void PrintEngine::prepareRun(document::LabelDocument& document, const file::OpenOptions& headerOptions) {
  resetPrintRun(document);
  loadHeaderFileIfNeeded(document, headerOptions);
  data::SourceCache& cache = data::runSourceCache();
  data::openSourcesForRun(document, cache, data::defaultBarcodeRules());
  contentLimit_ = data::contentLimit();
  if (headerFile_.loaded) {
    // The header's own sources give their records as they stand now.
    data::countBoundSourceRecords(headerFile_.document);
    data::addSourcesForRun(headerFile_.document, cache, data::defaultBarcodeRules());
  }
  computeCutLines();
}

void PrintEngine::loadHeaderFileIfNeeded(const document::LabelDocument& document,
                                         const file::OpenOptions& headerOptions) {
  headerFile_ = {};
  std::optional<HeaderReadAhead> ahead = std::exchange(headerReadAhead_, std::nullopt);
  if (!printsHeaderFile(document)) return;
  const std::string path = labelHeaderFilePath(document);
  file::HeaderFileRead read =
      ahead && ahead->path == path ? std::move(ahead->read) : file::readHeaderLabelFile(path, headerOptions);
  headerFile_ = prepareHeaderFile(document, std::move(read), headerOptions.translate);
}

void PrintEngine::readHeaderFileAhead(const document::LabelDocument& document,
                                      const file::OpenOptions& headerOptions) {
  headerReadAhead_.reset();
  if (!printsHeaderFile(document)) return;
  const std::string path = labelHeaderFilePath(document);
  headerReadAhead_ = HeaderReadAhead{path, file::readHeaderLabelFile(path, headerOptions)};
}

// The state of one job between its slots.
struct PrintEngine::Job {
  document::LabelDocument& document;
  PageOutput& output;
  const PrintHooks& hooks;
  int page = 0;               // the page being passed, from 1
  bool printing = true;       // the page being passed is printed
  bool sheetClaimed = false;  // the open printer page holds a printed page
  bool firstOnPage = false;
  JobReport& report;
  // Pages drawn on worker threads; none when the job draws its own.
  std::unique_ptr<PageWorkers> workers{};
  std::optional<PagePlan> plan{};  // the open page's, on workers
};

int PrintEngine::pageWorkers(const PrintHooks& hooks) const {
  return hooks.pageWorkers.value_or(PageWorkers::threadsForJob(count_.pages));
}

bool PrintEngine::drawsOnWorkers(const document::LabelDocument& document, const PrintHooks& hooks) const {
  // A later cycle of the input-and-print loop may go on inside a page the
  // last one began; such jobs keep to one thread.
  if (cycleAsksInput_ || (hooks.input && hooks.input->state().repeat)) return false;
  return pageMarksReadOnlyTheDocument(document) && pageWorkers(hooks) > 0;
}

bool PrintEngine::submitPlan(Job& job) {
  if (!job.plan) return true;
  auto plan = std::make_shared<const PagePlan>(std::move(*job.plan));
  job.plan.reset();
  const document::LabelDocument& document = job.document;
  const bool added = job.workers->add([this, &document, plan](platform::gdi::DeviceContext& dc) {
    drawPagePlan(dc, document, layout_, cutSegments_, *plan);
  });
  if (!added) job.report.error = job.output.error();
  return added;
}

bool PrintEngine::startDocument(document::LabelDocument& document, PageOutput& output,
                                const PrintHooks& hooks, JobReport& report) {
  const auto& settings = document.labelSettings;
  // The resolution is settled before the document starts, so that the page
  // is mapped to the units the labels are drawn in.
  if (settings.pixelDriver == 1) {
    const int printerDpi = output.nominalDpi();
    if (printerDpi != settings.designDpi &&
        checkPrinterDriverResolution(document, DriverCheckMode::BeforePrinting, printerDpi, hooks.driver)) {
      report.end = JobEnd::Cancelled;
      return false;
    }
  }
  if (!output.startDocument(layout_)) {
    report.error = output.error();
    return false;
  }
  return true;
}

// A printed page begins on the open sheet, or on a new one when the open
// sheet already holds a page; so no sheet is begun that nothing is drawn on.
bool PrintEngine::ensurePage(Job& job) {
  if (job.workers) {
    if (!submitPlan(job)) return false;
    job.plan = PagePlan{};
    job.plan->page = job.page;
    ++job.report.pagesStarted;
    return true;
  }
  if (job.sheetClaimed && !job.output.newPage()) {
    job.report.error = job.output.error();
    return false;
  }
  job.sheetClaimed = true;
  ++job.report.pagesStarted;
  return true;
}

void PrintEngine::drawPageMarksOn(platform::gdi::DeviceContext& dc, document::LabelDocument& document,
                                  int page, data::OutputDevice device, const PrintHooks& hooks,
                                  bool withCutLines) {
  PageHeaderDrawing header;
  header.graphic = [&](int object, int label, platform::gdi::Point at) {
    return drawHeaderGraphicOnPrinter(dc, document, object, label, at, hooks.now);
  };
  if (headerFile_.loaded) {
    header.fileBlock = headerFile_.block;
    header.file = [&](int copy, platform::gdi::Point at) {
      return drawHeaderFileOnPage(dc, headerFile_, copy, at, device, hooks.now);
    };
  }
  drawPageMarks(dc, document, {layout_, cutSegments_, page, firstPageText_, lastPageText_, withCutLines},
                header);
}

bool PrintEngine::finishPage(Job& job, bool withCutLines) {
  if (job.workers) {
    if (!job.plan) return true;
    job.plan->marked = true;
    job.plan->withCutLines = withCutLines;
    job.plan->firstText = firstPageText_;
    job.plan->lastText = lastPageText_;
    return submitPlan(job);
  }
  platform::gdi::DeviceContext* dc = job.output.page();
  if (dc == nullptr) return true;
  drawPageMarksOn(*dc, job.document, job.page, data::OutputDevice::Printer, job.hooks, withCutLines);
  return true;
}

// A source that failed, or a content the run refused, ends the job like the
// renderer's stop: the document is cancelled, the serials stay, and the
// messages say why.
JobEnd PrintEngine::dataStopped(Job& job, const data::SourceCache& cache, JobEnd end) {
  job.workers.reset();
  job.output.cancelDocument();
  job.report.error = dataStopText(cache);
  return end;
}

// The printer or its file failed: nothing is printed.
JobEnd PrintEngine::failed(Job& job) {
  job.workers.reset();
  if (job.report.error.empty()) job.report.error = job.output.error();
  job.output.cancelDocument();
  return JobEnd::Failed;
}

// The stop button: what was drawn is printed, if its document can be
// finished whole.
JobEnd PrintEngine::stoppedByUser(Job& job) {
  if (job.workers && !(submitPlan(job) && job.workers->finish())) return failed(job);
  if (job.output.endDocument()) return JobEnd::Stopped;
  job.report.error = job.output.error();
  return JobEnd::Failed;
}

JobReport PrintEngine::printLabels(document::LabelDocument& document, PageOutput& output,
                                   std::vector<int> pageList, bool filterPages, const PrintHooks& hooks) {
  JobReport total;
  // Every print command starts a new input-and-print loop, whatever way the
  // last one ended.
  if (hooks.input) hooks.input->state().repeat = hooks.input->state().cancelled = false;
  while (true) {
    const JobReport cycle = printCycle(document, output, pageList, filterPages, hooks);
    // A later cycle the window ends leaves the documents already printed.
    if (!(cycle.inputEnded && total.end == JobEnd::Finished)) total.end = cycle.end;
    total.labelsDrawn += cycle.labelsDrawn;
    total.pagesStarted += cycle.pagesStarted;
    total.cycles += cycle.cycles;
    total.inputEnded = cycle.inputEnded;
    if (!cycle.error.empty()) total.error = cycle.error;
    if (cycle.end != JobEnd::Finished || !hooks.input || !hooks.input->state().repeat) return total;
    pageList.clear();
    filterPages = false;
  }
}

// Starts the document, and before or after it (first cycle: after, so that
// ending the window cancels a started document) asks for the input values.
bool PrintEngine::startCycle(document::LabelDocument& document, PageOutput& output, const PrintHooks& hooks,
                             JobReport& report) {
  const std::vector<InputPrompt> prompts =
      hooks.input ? collectInputObjects(document, headerFile_.loaded ? &headerFile_.document : nullptr)
                  : std::vector<InputPrompt>{};
  cycleAsksInput_ = !prompts.empty();
  if (prompts.empty()) {
    if (!startDocument(document, output, hooks, report)) return false;
    if (hooks.progressOpened) hooks.progressOpened();
    return true;
  }
  InputPrintState& state = hooks.input->state();
  auto ended = [&] {
    state.cancelled = false;
    state.repeat = false;
    report.inputEnded = true;
  };
  const bool laterCycle = state.repeat;
  if (laterCycle && !hooks.input->askForInput(document, prompts)) {
    ended();
    return false;
  }
  if (!startDocument(document, output, hooks, report)) {
    if (report.end == JobEnd::Cancelled) state.repeat = false;
    return false;
  }
  if (!laterCycle && !hooks.input->askForInput(document, prompts)) {
    ended();
    output.cancelDocument();
    report.end = JobEnd::Cancelled;
    return false;
  }
  return true;
}

JobReport PrintEngine::printCycle(document::LabelDocument& document, PageOutput& output,
                                  std::vector<int> pageList, bool filterPages, const PrintHooks& hooks) {
  const std::vector<int> pagesAsPassed = pageList;
  JobReport report;
  if (computePageCount(document) <= 0) return report;
  // A later cycle of the input-and-print loop goes on from the slot, label
  // and page position the last one reached.
  const bool carryOn = hooks.input && hooks.input->state().repeat;
  if (!carryOn) {
    labelNumber_ = 0;
    row_ = col_ = 0;
    slotsUsed_ = 0;
  }
  if (!startCycle(document, output, hooks, report)) return report;
  report.cycles = 1;
  struct CloseProgress {
    const PrintHooks& hooks;
    ~CloseProgress() {
      if (hooks.progressClosed) hooks.progressClosed();
    }
  } closeProgress{hooks};
  Job job{document, output, hooks, 0, true, false, false, report};
  // A cycle that goes on inside a page prints on the new document's first
  // sheet, as the page the last cycle left.
  if (row_ != 0 || col_ != 0) {
    job.page = 1;
    job.sheetClaimed = true;
    ++job.report.pagesStarted;
  }
  if (drawsOnWorkers(document, hooks)) {
    job.workers = std::make_unique<PageWorkers>(output, pageWorkers(hooks));
    if (!job.workers->running()) job.workers.reset();
  }
  job.report.end = runSlots(job, pageList, filterPages);
  // The workers end before the document does, whichever way the job ended.
  job.workers.reset();
  if (job.report.end == JobEnd::Finished) {
    if (!output.endDocument()) {
      job.report.error = output.error();
      job.report.end = JobEnd::Failed;
      return job.report;
    }
    advanceSerialsAfterPrint(document, labelNumber_, pagesAsPassed);
    // A source that failed for an object that tolerates empty data still
    // printed; its message is not lost.
    job.report.error = runDataMessages(data::runSourceCache());
  }
  return job.report;
}

data::LabelTexts PrintEngine::slotTexts(document::LabelDocument& document, const data::RowValues& row,
                                        const SlotDrawing& drawing, const PrintHooks& hooks,
                                        data::LabelContext& context) {
  context.device = drawing.device;
  context.copyNumber = drawing.copy;
  context.row = &row;
  context.now = hooks.now;
  context.contentLimit = contentLimit_;
  runState_.dataRow = labelNumber_;
  data::LabelTexts texts = data::computeObjectTexts(document, runState_, context);
  labelRefused_ = reportObjectStops(texts, data::runSourceCache());
  return texts;
}

render::LabelSlot PrintEngine::labelSlot(const SlotDrawing& drawing) {
  render::LabelSlot slot;
  slot.labelX = drawing.position.x;
  slot.labelY = drawing.position.y;
  slot.cutLineStyle = layout_.cutLineStyle;
  slot.cutLineWidth = layout_.cutLineWidth;
  slot.cutLineColour = layout_.cutLineColour;
  slot.firstOnPage = drawing.firstOnPage;
  slot.firstMarkText = &firstPageText_;
  slot.lastMarkText = &lastPageText_;
  slot.barcodeCheck = drawing.barcodeCheck;
  return slot;
}

render::LabelOutcome PrintEngine::drawSlotLabel(platform::gdi::DeviceContext& dc,
                                                document::LabelDocument& document, const data::RowValues& row,
                                                const SlotDrawing& drawing, const PrintHooks& hooks) {
  data::LabelContext context;
  const data::LabelTexts texts = slotTexts(document, row, drawing, hooks, context);
  return render::renderLabelToPrinter(dc, document, texts, context, labelSlot(drawing));
}

render::LabelOutcome PrintEngine::placeSlotLabel(Job& job, const data::RowValues& row,
                                                 const SlotDrawing& drawing) {
  if (!job.workers) return drawSlotLabel(*job.output.page(), job.document, row, drawing, job.hooks);
  data::LabelContext context;
  const data::LabelTexts texts = slotTexts(job.document, row, drawing, job.hooks, context);
  PagePlan::Label label{{}, labelSlot(drawing)};
  label.settled = render::settleLabelForPrinter(job.document, texts, context, label.slot);
  if (label.settled.outcome == render::LabelOutcome::Stopped) return render::LabelOutcome::Stopped;
  // The worker draws the label where it sits; what it decided stays here.
  label.slot.firstMarkText = label.slot.lastMarkText = nullptr;
  label.slot.barcodeCheck = nullptr;
  job.plan->labels.push_back(std::move(label));
  return render::LabelOutcome::Drawn;
}

// A slot's start: the first slot of a page starts the page (when the page
// list prints it), and the slot where the run starts begins the page's
// texts again. False when the page could not be started.
bool PrintEngine::beginSlot(Job& job, std::vector<int>& pageList, bool filterPages, bool runStart) {
  if (row_ == 0 && col_ == 0) {
    ++job.page;
    job.printing = filterPages ? takePageFromList(pageList, job.page) : true;
    if (!job.printing) return true;
    if (!ensurePage(job)) return false;
    if (job.hooks.pageStarted) job.hooks.pageStarted(job.page);
  } else if (!runStart) {
    job.firstOnPage = false;
    return true;
  }
  job.firstOnPage = true;
  firstPageText_.clear();
  lastPageText_.clear();
  return true;
}

// The slot loop of one document; ends, cancels or leaves it open (Finished).
JobEnd PrintEngine::runSlots(Job& job, std::vector<int>& pageList, bool filterPages) {
  document::LabelDocument& document = job.document;
  PageOutput& output = job.output;
  const PrintHooks& hooks = job.hooks;
  auto stopped = [&] { return hooks.stopRequested && hooks.stopRequested(); };
  int lastTextSlot = 0;
  data::RowValues rowValues;
  data::SourceCache& cache = data::runSourceCache();
  const std::int64_t perPage = std::int64_t{count_.labelsAcross} * count_.labelsDown;
  const std::int64_t totalSlots = std::int64_t{layout_.labelCount} + layout_.startSlot - 1;
  // Ending the job in the barcode-check prompt is the user's choice, not a
  // failed data source.
  bool endedByPrompt = false;
  render::BarcodeCheck barcodeCheck;
  if (hooks.barcodeCheck)
    barcodeCheck = [&](const barcode::BarcodeCheckResult& result, int objectIndex) {
      const render::BarcodeCheckAction action = hooks.barcodeCheck(result, objectIndex);
      endedByPrompt = action == render::BarcodeCheckAction::End;
      return action;
    };

  for (std::int64_t i = 1; i <= totalSlots; ++i) {
    if (stopped()) return stoppedByUser(job);
    int copies = 1;
    if (i >= layout_.startSlot) {
      const std::optional<int> counted = copiesForLabel(document, cache, ++labelNumber_);
      if (!counted) return dataStopped(job, cache);
      copies = *counted;
    }
    if (copies == 0) {
      if (i == totalSlots && job.printing && !finishPage(job, false)) return failed(job);
      continue;
    }
    for (int j = 1; j <= copies; ++j) {
      if (stopped()) return stoppedByUser(job);
      ++slotsUsed_;
      if (!beginSlot(job, pageList, filterPages, i == layout_.startSlot && j == copies)) return failed(job);
      if ((labelNumber_ != 0 || (i == layout_.startSlot && i != 1)) && job.printing && i != lastTextSlot) {
        lastTextSlot = static_cast<int>(i);
        readLabelRow(document, cache, labelNumber_, rowValues);
      }
      const SlotPosition position = slotPosition(layout_, row_, col_);
      advanceSlot(layout_, count_, row_, col_);
      if (i >= layout_.startSlot && job.printing) {
        const SlotDrawing drawing{data::OutputDevice::Printer, j, position, job.firstOnPage, &barcodeCheck};
        if (placeSlotLabel(job, rowValues, drawing) == render::LabelOutcome::Stopped) {
          if (!endedByPrompt)
            return dataStopped(job, cache, labelRefused_ ? JobEnd::ContentRefused : JobEnd::DataStopped);
          job.workers.reset();
          output.cancelDocument();
          return JobEnd::Cancelled;
        }
        ++job.report.labelsDrawn;
      }
      const bool pageFull = slotsUsed_ % perPage == 0;
      const bool lastCopy = i == totalSlots && j == copies;
      if ((pageFull || lastCopy) && job.printing && !finishPage(job, true)) return failed(job);
      if (pageFull) {
        row_ = col_ = 0;
        if (job.printing && filterPages && pageList.empty()) break;
      }
    }
  }
  if (job.workers && !(submitPlan(job) && job.workers->finish())) return failed(job);
  return JobEnd::Finished;
}

}  // namespace qb::print
