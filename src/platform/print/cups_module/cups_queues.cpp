// The printers module's queues: the CUPS printers Qt's printer support sees,
// each with its own resolution.
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>

#include "platform/print/cups_module.h"

namespace {

using qb::platform::gdi::CupsQueue;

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

CupsQueue queueOf(const QPrinterInfo& q) {
  CupsQueue queue;
  queue.name = q.printerName();
  queue.isDefault = q.isDefault();
  // The printer's own resolution, not Qt's high-resolution mode (which
  // would make every page a 1200-dpi bitmap).
  const int cupsDpi = cupsDefaultResolution(q.printerName());
  queue.defaultDpi = cupsDpi > 0 ? cupsDpi : QPrinter(q, QPrinter::PrinterResolution).resolution();
  for (int dpi : q.supportedResolutions()) queue.resolutions.push_back(dpi);
  if (queue.resolutions.empty()) queue.resolutions = {queue.defaultDpi};
  queue.papers = q.supportedPageSizes();
  queue.defaultPaper = q.defaultPageSize();
  return queue;
}

}  // namespace

extern "C" void qb_cups_queues(std::vector<CupsQueue>& queues) {
  queues.clear();
  for (const QPrinterInfo& q : QPrinterInfo::availablePrinters()) queues.push_back(queueOf(q));
}
