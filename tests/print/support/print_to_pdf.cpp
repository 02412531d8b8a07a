#include "support/print_to_pdf.h"

#include "platform/ini.h"
#include "platform/print/printer.h"

namespace qb::print::test {

PagesSetting::PagesSetting(const char* value) {
  platform::settingsFile().writeString("Print", "Pages", value);
}

PagesSetting::~PagesSetting() { platform::settingsFile().writeString("Print", "Pages", ""); }

PrintedPdf printLabelToPdf(PrintRun& run, document::LabelDocument& doc, const QTemporaryDir& dir,
                           const std::string& name) {
  PrintedPdf printed;
  printed.pdf = dir.filePath(QString::fromStdString(name)).toStdString();
  PrintCommandOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = printed.pdf;
  render::DesignContext design{doc};
  printed.result = runPrintCommand(run, design, options);
  printed.info = pdfInfo(printed.pdf);
  return printed;
}

}  // namespace qb::print::test
