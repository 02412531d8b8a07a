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

QImage printedRasterPage(PrintRun& run, document::LabelDocument doc, const QTemporaryDir& dir, int dpi) {
  const PagesSetting pages("raster");
  const PrintedPdf printed = printLabelToPdf(run, doc, dir, "raster.pdf");
  return printed.result.printed ? rasterPage(printed.pdf, 1, dpi) : QImage();
}

}  // namespace qb::print::test
