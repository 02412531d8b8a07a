#include "print/run/print_entry.h"

#include <iostream>

#include "file/label_file_reader.h"
#include "platform/print/printer.h"
#include "platform/printable_text.h"
#include "platform/text.h"
#include "print/run/barcode_check_answers.h"
#include "print/run/driver_resolution.h"
#include "print/run/print_mode.h"
#include "print/run/print_run.h"
#include "render/canvas/opened_label.h"

namespace qb::print {
namespace {

// A job still at the printer's queue is not one that printed nothing: sent
// again, it would print twice.
int exitCodeOf(const PrintCommandResult& result) {
  if (result.printed) return kPrintedExit;
  return result.job.mayStillPrint ? kStillQueuedExit : kNothingPrintedExit;
}

}  // namespace

PrintCommandResult runPrintJob(PrintRun& run, render::DesignContext& design, PrintJobOptions options) {
  document::LabelDocument& document = design.document();
  // One printer list for the print: CUPS is asked once, however often the
  // print asks which printer it is.
  const platform::gdi::PrinterListScope printers;
  if (options.unattended)
    options.print.hooks.barcodeCheck = endAtFailedCheck(document, [](const std::string& gbk) {
      std::cerr << platform::printableText(platform::gbkToUtf8(gbk)) << std::endl;
    });
  const PrintCommandResult result = runPrintCommand(run, design, options.print);
  // Where the built-in printer put the pages, for whoever started us from a
  // terminal or a script.
  for (const std::string& line : printOutcomeLines(result)) std::cerr << line << std::endl;
  return result;
}

int printLabelFile(const std::string& path, PrintRun& run, render::DesignContext& design,
                   PrintJobOptions options) {
  document::LabelDocument& document = design.document();
  // One printer list for the run: its questions about the printers are
  // asked of CUPS once.
  const platform::gdi::PrinterListScope printers;
  std::string opened = path;
  if (!file::openLabelFile(opened, document, options.print.headerFile).opened) return kNotOpenedExit;
  document.documentOpen = 1;
  document.currentFilePath = opened;
  run.headerFile().readAhead(document, options.print.headerFile);
  DriverHooks driver = options.print.hooks.driver;
  driver.labelBeingOpened = true;
  checkPrinterDriverResolution(design, DriverCheckMode::LabelOpened, 0, driver);
  // The boxes the designer's canvas gives the codes when it shows the label
  // are the ones its print button prints. A field its source lost is
  // refused by the print command, which matches the fields again.
  render::settleOpenedLabel(document, {options.dataSourceDisplay, {}});
  options.unattended = true;
  return exitCodeOf(runPrintJob(run, design, std::move(options)));
}

}  // namespace qb::print
