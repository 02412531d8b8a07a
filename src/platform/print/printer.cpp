#include "platform/print/printer.h"

#include <QPageSize>
#include <cmath>
#include <mutex>

#include "platform/gdi/gui_application.h"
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

PrinterInfo cupsPrinter(const CupsQueue& queue) {
  PrinterInfo info;
  info.name = fromQString(queue.name);
  info.isDefault = queue.isDefault;
  info.defaultDpi = queue.defaultDpi;
  info.resolutions = queue.resolutions;
  for (const QPageSize& size : queue.papers) info.papers.push_back(paperOf(size));
  info.defaultPaper = paperOf(queue.defaultPaper);
  return info;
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
  bool anyDefault = false;
  for (const CupsQueue& queue : cupsQueues()) {
    out.push_back(cupsPrinter(queue));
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
