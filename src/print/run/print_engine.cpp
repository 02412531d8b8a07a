#include "print/run/print_engine.h"

#include <algorithm>
#include <utility>

#include "data/barcode_rules.h"
#include "data/content_limit.h"
#include "data/run/print_quantity.h"
#include "data/run/record_count.h"
#include "data/run/source_cache.h"
#include "data/serial_seeding.h"
#include "print/layout/label_row.h"
#include "print/run/barcode_check_answers.h"
#include "print/run/data_stop.h"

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

void PrintEngine::resetPrintRun(render::DesignContext& design) {
  document::LabelDocument& document = design.document();
  firstPageText_.clear();
  lastPageText_.clear();
  data::closeSourceCache(data::runSourceCache());
  data::resetSerialRunState(document);
  runState_ = {};
  labelRefused_ = false;
  fits_.clear();
  barcodeCheckAnswers().reset();
  pictures_.reset();
  gbkOnlyNotice_.clear();
  header_.drop();
  const auto& settings = document.labelSettings;
  design.setDesignDpi(settings.pixelDriver == 1 ? settings.designDpi : 0);
}

void PrintEngine::prepareRun(render::DesignContext& design, const file::OpenOptions& headerOptions) {
  document::LabelDocument& document = design.document();
  resetPrintRun(design);
  header_.load(document, headerOptions);
  data::SourceCache& cache = data::runSourceCache();
  data::openSourcesForRun(document, cache, data::defaultBarcodeRules());
  contentLimit_ = data::contentLimit();
  if (HeaderFileRun& header = header_.run(); header.loaded) {
    // The header's own sources give their records as they stand now.
    data::countBoundSourceRecords(header.document);
    data::addSourcesForRun(header.document, cache, data::defaultBarcodeRules());
  }
  computeCutLines();
}

bool PrintEngine::startDocument(render::DesignContext& design, PageOutput& output, const PrintHooks& hooks,
                                JobReport& report) {
  const auto& settings = design.document().labelSettings;
  // The resolution is settled before the document starts, so that the page
  // is mapped to the units the labels are drawn in.
  // Page images have no printer resolution to check.
  if (settings.pixelDriver == 1 && output.kind().device == data::OutputDevice::Printer) {
    const int printerDpi = output.nominalDpi();
    if (printerDpi != settings.designDpi &&
        checkPrinterDriverResolution(design, DriverCheckMode::BeforePrinting, printerDpi, hooks.driver)) {
      report.end = JobEnd::Cancelled;
      report.declinedDesignDpi = settings.designDpi;
      report.declinedPrinterDpi = printerDpi;
      report.declinedPrinter = output.printerName();
      return false;
    }
  }
  if (!output.startDocument(layout_, design.resolution())) {
    report.error = output.error();
    return false;
  }
  return true;
}

JobReport PrintEngine::printLabels(render::DesignContext& design, PageOutput& output,
                                   std::vector<int> pageList, bool filterPages, const PrintHooks& hooks) {
  JobReport total;
  // Every print command starts a new input-and-print loop, whatever way the
  // last one ended.
  if (hooks.input) hooks.input->state().repeat = hooks.input->state().cancelled = false;
  while (true) {
    const JobReport cycle = printCycle(design, output, pageList, filterPages, hooks);
    // A later cycle the window ends leaves the documents already printed.
    if (!(cycle.inputEnded && total.end == JobEnd::Finished)) total.end = cycle.end;
    total.labelsDrawn += cycle.labelsDrawn;
    total.pagesStarted += cycle.pagesStarted;
    total.cycles += cycle.cycles;
    total.inputEnded = cycle.inputEnded;
    if (!cycle.error.empty()) total.error = cycle.error;
    if (cycle.declinedDesignDpi > 0) {
      total.declinedDesignDpi = cycle.declinedDesignDpi;
      total.declinedPrinterDpi = cycle.declinedPrinterDpi;
      total.declinedPrinter = cycle.declinedPrinter;
    }
    total.notice = gbkOnlyNotice_;
    if (cycle.end != JobEnd::Finished || !hooks.input || !hooks.input->state().repeat) return total;
    pageList.clear();
    filterPages = false;
  }
}

// Starts the document, and before or after it (first cycle: after, so that
// ending the window cancels a started document) asks for the input values.
bool PrintEngine::startCycle(render::DesignContext& design, PageOutput& output, const PrintHooks& hooks,
                             JobReport& report) {
  document::LabelDocument& document = design.document();
  const std::vector<InputPrompt> prompts =
      hooks.input ? collectInputObjects(document, header_.run().loaded ? &header_.run().document : nullptr)
                  : std::vector<InputPrompt>{};
  if (prompts.empty()) {
    if (!startDocument(design, output, hooks, report)) return false;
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
  if (!startDocument(design, output, hooks, report)) {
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

}  // namespace qb::print
