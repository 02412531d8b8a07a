#include "platform/print/printer.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>

#include "platform/gdi/font_engine.h"
#include "platform/gdi/gui_application.h"
#include "platform/text.h"

namespace qb::platform::gdi {
namespace {

PaperSize paperOf(const QPageSize& size) {
  QSizeF mm = size.size(QPageSize::Millimeter);
  return PaperSize{fromQString(size.name()), static_cast<int32_t>(std::lround(mm.width() * 10)),
                   static_cast<int32_t>(std::lround(mm.height() * 10))};
}

PrinterInfo builtInPrinter() {
  PrinterInfo info;
  info.name = kBuiltInPdfPrinter;
  info.builtIn = true;
  info.defaultDpi = kBuiltInPdfDpi;
  info.resolutions = {kBuiltInPdfDpi};
  for (QPageSize::PageSizeId id :
       {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::B5, QPageSize::Letter, QPageSize::Legal}) {
    info.papers.push_back(paperOf(QPageSize(id)));
  }
  info.defaultPaper = info.papers.front();
  return info;
}

// The resolution CUPS gives the queue by default (its PPD's Resolution
// choice), as the standard client lists it: "Resolution/...: 150dpi
// *300dpi". Qt reports its own 72 dpi for many queues instead. 0 when
// the client cannot tell.
int cupsDefaultResolution(const QString& queue) {
  QProcess lpoptions;
  lpoptions.start("lpoptions", {"-p", queue, "-l"});
  if (!lpoptions.waitForStarted(3000) || !lpoptions.waitForFinished(5000) || lpoptions.exitCode() != 0)
    return 0;
  const QString out = QString::fromLocal8Bit(lpoptions.readAllStandardOutput());
  static const QRegularExpression choice(R"(^(?:Resolution|PrinterResolution)/[^:]*:.*\*(\d+)(?:x\d+)?dpi)",
                                         QRegularExpression::MultilineOption);
  const QRegularExpressionMatch match = choice.match(out);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

PrinterInfo cupsPrinter(const QPrinterInfo& q) {
  PrinterInfo info;
  info.name = fromQString(q.printerName());
  info.isDefault = q.isDefault();
  // The printer's own resolution, not Qt's high-resolution mode (which
  // would make every page a 1200-dpi bitmap).
  const int cupsDpi = cupsDefaultResolution(q.printerName());
  info.defaultDpi = cupsDpi > 0 ? cupsDpi : QPrinter(q, QPrinter::PrinterResolution).resolution();
  for (int dpi : q.supportedResolutions()) info.resolutions.push_back(dpi);
  if (info.resolutions.empty()) info.resolutions = {info.defaultDpi};
  for (const QPageSize& size : q.supportedPageSizes()) info.papers.push_back(paperOf(size));
  info.defaultPaper = paperOf(q.defaultPageSize());
  return info;
}

}  // namespace

std::vector<PrinterInfo> installedPrinters() {
  requireGuiApplication();
  std::vector<PrinterInfo> out;
  bool anyDefault = false;
  for (const QPrinterInfo& q : QPrinterInfo::availablePrinters()) {
    out.push_back(cupsPrinter(q));
    anyDefault |= out.back().isDefault;
  }
  PrinterInfo pdf = builtInPrinter();
  pdf.isDefault = !anyDefault;
  out.push_back(pdf);
  return out;
}

std::optional<PrinterInfo> findPrinter(const std::string& gbkName) {
  for (PrinterInfo& p : installedPrinters())
    if (p.name == gbkName) return p;
  return std::nullopt;
}

std::string defaultPrinterName() {
  for (const PrinterInfo& p : installedPrinters())
    if (p.isDefault) return p.name;
  return kBuiltInPdfPrinter;
}

int printerPrintQuality(const std::string& gbkName) {
  auto printer = findPrinter(gbkName);
  if (!printer || printer->defaultDpi <= 0) return -1;
  return printer->defaultDpi;
}

}  // namespace qb::platform::gdi
