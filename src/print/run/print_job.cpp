// The print job's walk over the label slots: one way for every output. The
// job's thread reads the rows, counts the serials, works out every label's
// texts and settles each page into a plan; the plans are drawn in page
// order on the job's thread or on page workers (page_workers.h).

#include "print/run/print_job.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "data/run/source_cache.h"
#include "print/layout/label_row.h"
#include "print/output/printer_access.h"
#include "print/run/barcode_check_answers.h"
#include "print/run/data_stop.h"
#include "print/run/driver_resolution.h"
#include "print/run/page_workers.h"
#include "print/run/serial_advance.h"

namespace qb::print {

// The state of one printer document of the job between its slots.
struct PrintJob::Cycle {
  document::LabelDocument& document;
  // The printer units of the driver the document started in.
  const render::OutputResolution units;
  JobReport& report;
  const PageOutputKind kind;
  // Where the labels lie: the run's layout, or as on a sheet.
  const PageLayout slotLayout;
  int page = 0;          // the page being passed, from 1
  bool printing = true;  // the page being passed is printed
  bool firstOnPage = false;
  std::unique_ptr<PageWorkers> pages{};
  std::optional<PagePlan> plan{};  // the open page's
};

namespace {

PageLayout slotLayoutOf(const PageLayout& layout, const PageOutputKind& kind) {
  PageLayout slots = layout;
  if (kind.sheetSlots) slots.labelPrinter = false;
  return slots;
}

// Whether `page` is in the list; removes its first entry when it is.
bool takePageFromList(std::vector<int>& pageList, int page) {
  auto found = std::find(pageList.begin(), pageList.end(), page);
  if (found == pageList.end()) return false;
  pageList.erase(found);
  return true;
}

}  // namespace

PrintJob::PrintJob(PrintRun& run, render::DesignContext& design, PageOutput& output, PrintHooks hooks)
    : run_(run), design_(design), output_(output), hooks_(std::move(hooks)) {}

JobReport PrintJob::print(std::vector<int> pageList, bool filterPages) {
  JobReport total;
  // Every print command starts a new input-and-print loop, whatever way the
  // last one ended.
  if (hooks_.input) hooks_.input->state().repeat = hooks_.input->state().cancelled = false;
  while (true) {
    const JobReport cycle = printCycle(pageList, filterPages);
    // A later cycle the window ends leaves the documents already printed.
    if (!(cycle.inputEnded && total.end == JobEnd::Finished)) total.end = cycle.end;
    total.labelsDrawn += cycle.labelsDrawn;
    total.pagesStarted += cycle.pagesStarted;
    total.cycles += cycle.cycles;
    total.inputEnded = cycle.inputEnded;
    total.mayStillPrint = cycle.mayStillPrint;
    if (!cycle.error.empty()) total.error = cycle.error;
    if (cycle.declinedDesignDpi > 0) {
      total.declinedDesignDpi = cycle.declinedDesignDpi;
      total.declinedPrinterDpi = cycle.declinedPrinterDpi;
      total.declinedPrinter = cycle.declinedPrinter;
    }
    if (!cycle.declinedPaper.empty()) total.declinedPaper = cycle.declinedPaper;
    total.notice = run_.gbkOnlyNotice();
    if (cycle.end != JobEnd::Finished || !hooks_.input || !hooks_.input->state().repeat) return total;
    pageList.clear();
    filterPages = false;
  }
}

// Before the document: a page no paper of the printer holds is asked about,
// once a job (the cycles of the input-and-print loop print the same page).
bool PrintJob::checkPaper(JobReport& report) {
  if (paperAccepted_) return true;
  const std::optional<PaperRefusal> refusal = output_.paperRefusal(run_.layout());
  paperAccepted_ = !refusal || !hooks_.driver.askContinue || hooks_.driver.askContinue(refusal->question);
  if (paperAccepted_) return true;
  report.end = JobEnd::Cancelled;
  report.declinedPaper = refusal->reason;
  return false;
}

// Once the document started, a label of the pixel driver is checked against
// the printer's resolution: the one the page is drawn at, read once when
// the document started. Printed, every dot of the pixel driver is one of the
// printer's own (a 406-dpi printer that the windows offer as 400 dpi, each
// axis of a 300 x 600 dpi printer), so that every module is whole dots.
bool PrintJob::checkResolution(JobReport& report) {
  const auto& settings = design_.document().labelSettings;
  // Page images have no printer resolution to check.
  if (settings.pixelDriver != 1 || output_.kind().device != data::OutputDevice::Printer) return true;
  const int startedDpi = design_.designDpi();
  const int dots = output_.documentDpi();
  const int printerDpi = normalizePrinterResolution(dots);
  if (checkPrinterDriverResolution(design_, DriverCheckMode::BeforePrinting, printerDpi, hooks_.driver)) {
    output_.cancelDocument();
    report.end = JobEnd::Cancelled;
    report.declinedDesignDpi = settings.designDpi;
    report.declinedPrinterDpi = printerDpi;
    report.declinedPrinter = output_.printerName();
    return false;
  }
  if (dots > 0 && design_.designDpi() > 0) design_.setDesignDpi(dots);
  if (design_.designDpi() != startedDpi) output_.setUnits(design_.resolution());
  return true;
}

bool PrintJob::startDocument(JobReport& report) {
  if (!checkPaper(report)) return false;
  if (!output_.startDocument(run_.layout(), design_.resolution())) {
    report.error = output_.error();
    return false;
  }
  return checkResolution(report);
}

// Starts the document, and before or after it (first cycle: after, so that
// ending the window cancels a started document) asks for the input values.
bool PrintJob::startCycle(JobReport& report) {
  document::LabelDocument& document = design_.document();
  HeaderFileRun& header = run_.headerFile().run();
  const std::vector<InputPrompt> prompts =
      hooks_.input ? collectInputObjects(document, header.loaded ? &header.document : nullptr)
                   : std::vector<InputPrompt>{};
  if (prompts.empty()) {
    if (!startDocument(report)) return false;
    if (hooks_.progressOpened) hooks_.progressOpened();
    return true;
  }
  InputPrintState& state = hooks_.input->state();
  auto ended = [&] {
    state.cancelled = false;
    state.repeat = false;
    report.inputEnded = true;
  };
  const bool laterCycle = state.repeat;
  if (laterCycle && !hooks_.input->askForInput(document, prompts)) {
    ended();
    return false;
  }
  if (!startDocument(report)) {
    if (report.end == JobEnd::Cancelled) state.repeat = false;
    return false;
  }
  if (!laterCycle && !hooks_.input->askForInput(document, prompts)) {
    ended();
    output_.cancelDocument();
    report.end = JobEnd::Cancelled;
    return false;
  }
  return true;
}

int PrintJob::pageWorkers() const {
  return hooks_.pageWorkers.value_or(PageWorkers::threadsForJob(run_.pageCount().pages));
}

bool PrintJob::submitPlan(Cycle& cycle) {
  if (!cycle.plan) return true;
  PagePlan plan = std::move(*cycle.plan);
  cycle.plan.reset();
  if (cycle.pages->add(std::move(plan))) return true;
  cycle.report.error = output_.error();
  return false;
}

// A printed page begins its plan; the plan before it, if still open, is
// drawn first.
bool PrintJob::openPlan(Cycle& cycle) {
  if (!submitPlan(cycle)) return false;
  cycle.plan = PagePlan{};
  cycle.plan->page = cycle.page;
  cycle.plan->sheet = ++cycle.report.pagesStarted;
  return true;
}

bool PrintJob::finishPage(Cycle& cycle, bool withCutLines) {
  if (!cycle.plan) return true;
  run_.settlePageMarks(cycle.document, *cycle.plan, cycle.kind.device, hooks_.now, withCutLines);
  return submitPlan(cycle);
}

void PrintJob::dropOpenPage(Cycle& cycle) {
  cycle.plan.reset();
  if (cycle.kind.keepsFinishedPages && cycle.pages) cycle.pages->finish();
  cycle.pages.reset();
  output_.cancelDocument();
}

// A source that failed, or a content the run refused, ends the job like the
// renderer's stop: the document is cancelled, the serials stay, and the
// messages say why.
JobEnd PrintJob::dataStopped(Cycle& cycle, const data::SourceCache& cache, JobEnd end) {
  dropOpenPage(cycle);
  cycle.report.error = dataStopText(cache);
  return end;
}

// The printer or its file failed: nothing is printed.
JobEnd PrintJob::failed(Cycle& cycle) {
  cycle.plan.reset();
  cycle.pages.reset();
  if (cycle.report.error.empty()) cycle.report.error = output_.error();
  output_.cancelDocument();
  return JobEnd::Failed;
}

// The stop button: what was drawn is printed, if its document can be
// finished whole.
JobEnd PrintJob::stoppedByUser(Cycle& cycle) {
  if (!(submitPlan(cycle) && cycle.pages->finish())) return failed(cycle);
  cycle.pages.reset();
  if (output_.endDocument()) return JobEnd::Stopped;
  cycle.report.error = output_.error();
  cycle.report.mayStillPrint = output_.documentMayPrint();
  return JobEnd::Failed;
}

JobEnd PrintJob::cancelledByUser(Cycle& cycle) {
  dropOpenPage(cycle);
  return JobEnd::Cancelled;
}

JobReport PrintJob::printCycle(std::vector<int> pageList, bool filterPages) {
  const std::vector<int> pagesAsPassed = pageList;
  document::LabelDocument& document = design_.document();
  JobReport report;
  if (run_.computePageCount(document) <= 0) return report;
  // A later cycle of the input-and-print loop goes on from the slot, label
  // and page position the last one reached.
  const bool carryOn = hooks_.input && hooks_.input->state().repeat;
  if (!carryOn) {
    run_.restartLabels();
    row_ = col_ = 0;
    slotsUsed_ = 0;
  }
  // Closed however the cycle ends: a wait on the network may have opened
  // the window before the document started.
  struct CloseProgress {
    const PrintHooks& hooks;
    ~CloseProgress() {
      if (hooks.progressClosed) hooks.progressClosed();
    }
  } closeProgress{hooks_};
  if (!startCycle(report)) return report;
  report.cycles = 1;
  const PageOutputKind kind = output_.kind();
  Cycle cycle{document, design_.resolution(), report, kind, slotLayoutOf(run_.layout(), kind)};
  cycle.pages = std::make_unique<PageWorkers>(output_, pageWorkers(), run_.planSources(document),
                                              run_.textFits(), run_.pictureRun());
  // A cycle that goes on inside a page prints on the new document's first
  // sheet, as the page the last cycle left.
  if (row_ != 0 || col_ != 0) {
    cycle.page = 1;
    openPlan(cycle);
  }
  cycle.report.end = runSlots(cycle, pageList, filterPages);
  // The pages are drawn before the document ends, whichever way the job
  // ended.
  cycle.pages.reset();
  if (cycle.report.end == JobEnd::Finished) {
    if (!output_.endDocument()) {
      cycle.report.error = output_.error();
      cycle.report.mayStillPrint = output_.documentMayPrint();
      cycle.report.end = JobEnd::Failed;
      return cycle.report;
    }
    if (kind.advancesSerials) advanceSerialsAfterPrint(document, run_.labelNumber(), pagesAsPassed);
    // A source that failed for an object that tolerates empty data still
    // printed; its message is not lost.
    cycle.report.error = runDataMessages(data::runSourceCache());
  }
  return cycle.report;
}

// A slot's start: the first slot of a page starts the page (when the page
// list prints it), and the slot where the run starts begins the page's
// texts again. False when the page could not be started.
bool PrintJob::beginSlot(Cycle& cycle, std::vector<int>& pageList, bool filterPages, bool runStart) {
  if (row_ == 0 && col_ == 0) {
    ++cycle.page;
    cycle.printing = filterPages ? takePageFromList(pageList, cycle.page) : true;
    if (!cycle.printing) return true;
    if (!openPlan(cycle)) return false;
    if (hooks_.pageStarted) hooks_.pageStarted(cycle.page);
  } else if (!runStart) {
    cycle.firstOnPage = false;
    return true;
  }
  cycle.firstOnPage = true;
  run_.beginPageTexts();
  return true;
}

// The slot loop of one document; ends, cancels or leaves it open (Finished).
JobEnd PrintJob::runSlots(Cycle& cycle, std::vector<int>& pageList, bool filterPages) {
  document::LabelDocument& document = cycle.document;
  const PageLayout& layout = run_.layout();
  const PageCount& count = run_.pageCount();
  auto stopped = [&] { return hooks_.stopRequested && hooks_.stopRequested(); };
  auto cancelled = [&] { return hooks_.cancelRequested && hooks_.cancelRequested(); };
  int lastTextSlot = 0;
  data::RowValues rowValues;
  data::SourceCache& cache = data::runSourceCache();
  const std::int64_t perPage = std::int64_t{count.labelsAcross} * count.labelsDown;
  const std::int64_t totalSlots = std::int64_t{layout.labelCount} + layout.startSlot - 1;
  // Ending the job in the barcode-check prompt is the user's choice, not a
  // failed data source.
  bool endedByPrompt = false;
  render::BarcodeCheck barcodeCheck;
  // The copies of a record print the same data: a question answered for the
  // first copy is not asked again for the others.
  RecordAnswers answered;
  if (hooks_.barcodeCheck)
    barcodeCheck = [&](const barcode::BarcodeCheckResult& result, int objectIndex) {
      const barcode::BarcodeCheckResult asked =
          checkOfRecord(document, objectIndex, run_.labelNumber(), result);
      if (const auto known = answered.find(run_.labelNumber(), objectIndex, asked.question)) return *known;
      const render::BarcodeCheckAction action = hooks_.barcodeCheck(asked, objectIndex);
      answered.keep(run_.labelNumber(), objectIndex, asked.question, action);
      endedByPrompt = action == render::BarcodeCheckAction::End;
      return action;
    };

  for (std::int64_t i = 1; i <= totalSlots; ++i) {
    if (cancelled()) return cancelledByUser(cycle);
    if (stopped()) return stoppedByUser(cycle);
    int copies = 1;
    if (i >= layout.startSlot) {
      const std::optional<int> counted = copiesForLabel(document, cache, run_.nextLabel());
      if (!counted) return dataStopped(cycle, cache);
      copies = *counted;
    }
    if (copies == 0) {
      if (i == totalSlots && cycle.printing && !finishPage(cycle, false)) return failed(cycle);
      continue;
    }
    for (int j = 1; j <= copies; ++j) {
      if (cancelled()) return cancelledByUser(cycle);
      if (stopped()) return stoppedByUser(cycle);
      ++slotsUsed_;
      if (!beginSlot(cycle, pageList, filterPages, i == layout.startSlot && j == copies))
        return failed(cycle);
      if ((run_.labelNumber() != 0 || (i == layout.startSlot && i != 1)) && cycle.printing &&
          i != lastTextSlot) {
        lastTextSlot = static_cast<int>(i);
        readLabelRow(document, cache, run_.labelNumber(), rowValues);
      }
      const SlotPosition position = slotPosition(cycle.slotLayout, row_, col_);
      advanceSlot(layout, count, row_, col_);
      if (i >= layout.startSlot && cycle.printing) {
        const SlotDrawing drawing{cycle.kind.device, j,          position, cycle.firstOnPage,
                                  &barcodeCheck,     cycle.units};
        if (run_.settleSlotLabel(document, rowValues, drawing, hooks_.now, *cycle.plan) ==
            render::LabelOutcome::Stopped) {
          if (!endedByPrompt)
            return dataStopped(cycle, cache,
                               run_.labelRefused() ? JobEnd::ContentRefused : JobEnd::DataStopped);
          dropOpenPage(cycle);
          return JobEnd::Cancelled;
        }
        ++cycle.report.labelsDrawn;
      }
      const bool pageFull = slotsUsed_ % perPage == 0;
      const bool lastCopy = i == totalSlots && j == copies;
      if ((pageFull || lastCopy) && cycle.printing && !finishPage(cycle, true)) return failed(cycle);
      if (pageFull) {
        row_ = col_ = 0;
        if (cycle.printing && filterPages && pageList.empty()) break;
      }
    }
  }
  if (!(submitPlan(cycle) && cycle.pages->finish())) return failed(cycle);
  return JobEnd::Finished;
}

}  // namespace qb::print
