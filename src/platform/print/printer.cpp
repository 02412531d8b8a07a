#include "platform/print/printer.h"

#include <QPageSize>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/gdi/fonts/gui_application.h"
#include "platform/print/cups_module.h"
#include "platform/print/cups_server.h"
#include "platform/program_modules.h"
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

// 0.01 mm to 0.1 mm.
int32_t tenthsOf(int32_t hundredths) { return static_cast<int32_t>(std::lround(hundredths / 10.0)); }

PaperSize paperOf(const CupsMedia& media) {
  return PaperSize{utf8ToGbk(media.name), tenthsOf(media.width), tenthsOf(media.length)};
}

PrinterInfo cupsPrinter(const CupsQueue& queue) {
  PrinterInfo info;
  info.name = utf8ToGbk(queue.name);
  info.isDefault = queue.isDefault;
  info.defaultDpi = queue.defaultDpi;
  info.resolutions = queue.resolutions;
  for (const CupsMedia& media : queue.media) info.papers.push_back(paperOf(media));
  info.defaultPaper = paperOf(queue.defaultMedia);
  info.customMinimum = paperOf(queue.customMinimum);
  info.customMaximum = paperOf(queue.customMaximum);
  info.rasterDriver = queue.raster != QueueRaster::None;
  return info;
}

// Whether the user's destination (LPDEST, else PRINTER, as libcups reads
// them) names the built-in printer, which CUPS does not know.
bool builtInPrinterAsked() {
  for (const char* name : {"LPDEST", "PRINTER"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return std::strcmp(value, kBuiltInPdfPrinter) == 0;
  }
  return false;
}

// The CUPS queues, through the printers module; none when no scheduler can
// answer (the module is not loaded for that) or the module does not load
// (it says why on standard error), so the built-in printer stays.
std::vector<CupsQueue> cupsQueues() {
  std::vector<CupsQueue> queues;
  if (!cupsServerMayAnswer() || programModuleFailure(ProgramModule::Printers)) return queues;
  static const auto list = QB_MODULE_FUNCTION(ProgramModule::Printers, qb_cups_queues);
  list(queues);
  return queues;
}

std::vector<PrinterInfo> listPrinters() {
  requireGuiApplication();
  std::vector<PrinterInfo> out;
  const bool builtInDefault = builtInPrinterAsked();
  bool anyDefault = false;
  for (const CupsQueue& queue : cupsQueues()) {
    out.push_back(cupsPrinter(queue));
    if (builtInDefault) out.back().isDefault = false;
    anyDefault |= out.back().isDefault;
  }
  PrinterInfo pdf = builtInPrinter();
  pdf.isDefault = !anyDefault;
  out.push_back(pdf);
  return out;
}

// The list a PrinterListScope keeps, and how many scopes live.
struct KeptList {
  std::mutex mutex;
  int scopes = 0;
  std::optional<std::vector<PrinterInfo>> printers;
};

KeptList& keptList() {
  static KeptList kept;
  return kept;
}

}  // namespace

PrinterListScope::PrinterListScope() {
  KeptList& kept = keptList();
  const std::lock_guard<std::mutex> lock(kept.mutex);
  ++kept.scopes;
}

PrinterListScope::~PrinterListScope() {
  KeptList& kept = keptList();
  const std::lock_guard<std::mutex> lock(kept.mutex);
  if (--kept.scopes == 0) kept.printers.reset();
}

std::vector<PrinterInfo> installedPrinters() {
  KeptList& kept = keptList();
  const std::lock_guard<std::mutex> lock(kept.mutex);
  if (kept.scopes == 0) return listPrinters();
  if (!kept.printers) kept.printers = listPrinters();
  return *kept.printers;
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
