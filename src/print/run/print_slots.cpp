// The print job's walk over the label slots: one way for every output. The
// job's thread reads the rows, counts the serials, works out every label's
// texts and settles each page into a plan; the plans are drawn in page
// order on the job's thread or on page workers (page_workers.h).

#include <memory>
#include <optional>
#include <utility>

#include "data/run/source_cache.h"
#include "print/layout/label_row.h"
#include "print/run/data_stop.h"
#include "print/run/driver_resolution.h"
#include "print/run/gbk_only_codes.h"
#include "print/run/page_workers.h"
#include "print/run/print_engine.h"
#include "print/run/serial_advance.h"

namespace qb::print {

// The state of one job between its slots.
struct PrintEngine::Job {
  document::LabelDocument& document;
  // The printer units of the driver the document started in.
  const render::OutputResolution units;
  PageOutput& output;
  const PrintHooks& hooks;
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

}  // namespace

int PrintEngine::pageWorkers(const PrintHooks& hooks) const {
  return hooks.pageWorkers.value_or(PageWorkers::threadsForJob(count_.pages));
}

PlanSources PrintEngine::planSources(const document::LabelDocument& document) const {
  return {document, layout_, cutSegments_, header_.run().loaded ? &header_.run() : nullptr};
}

bool PrintEngine::submitPlan(Job& job) {
  if (!job.plan) return true;
  PagePlan plan = std::move(*job.plan);
  job.plan.reset();
  if (job.pages->add(std::move(plan))) return true;
  job.report.error = job.output.error();
  return false;
}

// A printed page begins its plan; the plan before it, if still open, is
// drawn first.
bool PrintEngine::openPlan(Job& job) {
  if (!submitPlan(job)) return false;
  job.plan = PagePlan{};
  job.plan->page = job.page;
  job.plan->sheet = ++job.report.pagesStarted;
  return true;
}

void PrintEngine::settlePageMarks(document::LabelDocument& document, PagePlan& plan,
                                  data::OutputDevice device, const PrintHooks& hooks, bool withCutLines) {
  plan.marked = true;
  plan.withCutLines = withCutLines;
  plan.firstText = firstPageText_;
  plan.lastText = lastPageText_;
  // Page images draw text headers only.
  if (device != data::OutputDevice::Bitmap)
    plan.header = settlePageHeader(document, header_.run(), layout_, plan.page, device, hooks.now);
}

bool PrintEngine::finishPage(Job& job, bool withCutLines) {
  if (!job.plan) return true;
  settlePageMarks(job.document, *job.plan, job.kind.device, job.hooks, withCutLines);
  return submitPlan(job);
}

void PrintEngine::dropOpenPage(Job& job) {
  job.plan.reset();
  if (job.kind.keepsFinishedPages && job.pages) job.pages->finish();
  job.pages.reset();
  job.output.cancelDocument();
}

// A source that failed, or a content the run refused, ends the job like the
// renderer's stop: the document is cancelled, the serials stay, and the
// messages say why.
JobEnd PrintEngine::dataStopped(Job& job, const data::SourceCache& cache, JobEnd end) {
  dropOpenPage(job);
  job.report.error = dataStopText(cache);
  return end;
}

// The printer or its file failed: nothing is printed.
JobEnd PrintEngine::failed(Job& job) {
  job.plan.reset();
  job.pages.reset();
  if (job.report.error.empty()) job.report.error = job.output.error();
  job.output.cancelDocument();
  return JobEnd::Failed;
}

// The stop button: what was drawn is printed, if its document can be
// finished whole.
JobEnd PrintEngine::stoppedByUser(Job& job) {
  if (!(submitPlan(job) && job.pages->finish())) return failed(job);
  job.pages.reset();
  if (job.output.endDocument()) return JobEnd::Stopped;
  job.report.error = job.output.error();
  return JobEnd::Failed;
}

JobEnd PrintEngine::cancelledByUser(Job& job) {
  dropOpenPage(job);
  return JobEnd::Cancelled;
}

JobReport PrintEngine::printCycle(render::DesignContext& design, PageOutput& output,
                                  std::vector<int> pageList, bool filterPages, const PrintHooks& hooks) {
  const std::vector<int> pagesAsPassed = pageList;
  document::LabelDocument& document = design.document();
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
  if (!startCycle(design, output, hooks, report)) return report;
  report.cycles = 1;
  struct CloseProgress {
    const PrintHooks& hooks;
    ~CloseProgress() {
      if (hooks.progressClosed) hooks.progressClosed();
    }
  } closeProgress{hooks};
  const PageOutputKind kind = output.kind();
  Job job{document, design.resolution(), output, hooks, report, kind, slotLayoutOf(layout_, kind)};
  job.pages =
      std::make_unique<PageWorkers>(output, pageWorkers(hooks), planSources(document), fits_, pictures_);
  // A cycle that goes on inside a page prints on the new document's first
  // sheet, as the page the last cycle left.
  if (row_ != 0 || col_ != 0) {
    job.page = 1;
    openPlan(job);
  }
  job.report.end = runSlots(job, pageList, filterPages);
  // The pages are drawn before the document ends, whichever way the job
  // ended.
  job.pages.reset();
  if (job.report.end == JobEnd::Finished) {
    if (!output.endDocument()) {
      job.report.error = output.error();
      job.report.end = JobEnd::Failed;
      return job.report;
    }
    if (kind.advancesSerials) advanceSerialsAfterPrint(document, labelNumber_, pagesAsPassed);
    // A source that failed for an object that tolerates empty data still
    // printed; its message is not lost.
    job.report.error = runDataMessages(data::runSourceCache());
  }
  return job.report;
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
  slot.units = drawing.units;
  return slot;
}

render::LabelOutcome PrintEngine::settleSlotLabel(document::LabelDocument& document,
                                                  const data::RowValues& row, const SlotDrawing& drawing,
                                                  const PrintHooks& hooks, PagePlan& plan) {
  data::LabelContext context;
  context.device = drawing.device;
  context.copyNumber = drawing.copy;
  context.row = &row;
  context.now = hooks.now;
  context.contentLimit = contentLimit_;
  runState_.dataRow = labelNumber_;
  const data::LabelTexts texts = data::computeObjectTexts(document, runState_, context);
  labelRefused_ = reportObjectStops(texts, data::runSourceCache());
  PagePlan::Label label{{}, labelSlot(drawing)};
  label.settled = render::settleLabel(document, texts, context, label.slot);
  if (gbkOnlyNotice_.empty()) gbkOnlyNotice_ = gbkOnlyCodeNotice(document, label.settled);
  // The page is drawn where the label sits; what was decided stays here.
  label.slot.firstMarkText = label.slot.lastMarkText = nullptr;
  label.slot.barcodeCheck = nullptr;
  const render::LabelOutcome outcome = label.settled.outcome;
  plan.labels.push_back(std::move(label));
  return outcome;
}

// A slot's start: the first slot of a page starts the page (when the page
// list prints it), and the slot where the run starts begins the page's
// texts again. False when the page could not be started.
bool PrintEngine::beginSlot(Job& job, std::vector<int>& pageList, bool filterPages, bool runStart) {
  if (row_ == 0 && col_ == 0) {
    ++job.page;
    job.printing = filterPages ? takePageFromList(pageList, job.page) : true;
    if (!job.printing) return true;
    if (!openPlan(job)) return false;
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
  const PrintHooks& hooks = job.hooks;
  auto stopped = [&] { return hooks.stopRequested && hooks.stopRequested(); };
  auto cancelled = [&] { return hooks.cancelRequested && hooks.cancelRequested(); };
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
    if (cancelled()) return cancelledByUser(job);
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
      if (cancelled()) return cancelledByUser(job);
      if (stopped()) return stoppedByUser(job);
      ++slotsUsed_;
      if (!beginSlot(job, pageList, filterPages, i == layout_.startSlot && j == copies)) return failed(job);
      if ((labelNumber_ != 0 || (i == layout_.startSlot && i != 1)) && job.printing && i != lastTextSlot) {
        lastTextSlot = static_cast<int>(i);
        readLabelRow(document, cache, labelNumber_, rowValues);
      }
      const SlotPosition position = slotPosition(job.slotLayout, row_, col_);
      advanceSlot(layout_, count_, row_, col_);
      if (i >= layout_.startSlot && job.printing) {
        const SlotDrawing drawing{job.kind.device, j, position, job.firstOnPage, &barcodeCheck, job.units};
        if (settleSlotLabel(document, rowValues, drawing, hooks, *job.plan) ==
            render::LabelOutcome::Stopped) {
          if (!endedByPrompt)
            return dataStopped(job, cache, labelRefused_ ? JobEnd::ContentRefused : JobEnd::DataStopped);
          dropOpenPage(job);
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
  if (!(submitPlan(job) && job.pages->finish())) return failed(job);
  return JobEnd::Finished;
}

}  // namespace qb::print
