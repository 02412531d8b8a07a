#include "platform/print/printer.h"

#include <QPageSize>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/gbk_chars.h"
#include "platform/gdi/fonts/gui_application.h"
#include "platform/print/cups_client_config.h"
#include "platform/print/cups_module.h"
#include "platform/print/cups_server.h"
#include "platform/print/print_server_wait.h"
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
  info.withoutPpd = !queue.hasPpd;
  return info;
}

// The CUPS queues, through the printers module; none when no scheduler can
// answer (the module is not loaded for that), the module does not load (it
// says why on standard error) or the server does not answer: `failure`
// then says why (GBK), and only the built-in printer is left.
std::vector<CupsQueue> cupsQueues(std::string& failure) {
  std::vector<CupsQueue> queues;
  CupsWait wait = printServerWait();
  if (!cupsServerMayAnswer()) {
    wait.end = CupsWaitEnd::Unreachable;
  } else if (const std::optional<std::string> notLoaded = programModuleFailure(ProgramModule::Printers)) {
    failure = utf8ToGbk(*notLoaded);
    return queues;
  } else {
    static const auto list = QB_MODULE_FUNCTION(ProgramModule::Printers, qb_cups_queues);
    list(queues, wait);
  }
  if (wait.end != CupsWaitEnd::Answered) failure = printServerFailureText(wait);
  return queues;
}

// What CUPS offered, and the printer the user named for their jobs.
struct PrinterList {
  std::vector<PrinterInfo> printers;
  std::optional<UserDestination> named;
  std::string serverFailure;  // GBK; empty when the server answered
};

bool sameQueueName(const std::string& a, const std::string& b) { return toLowerAscii(a) == toLowerAscii(b); }

// The default as the standard client lp finds it: the printer the user
// named (the built-in one too), else the server's default, else the
// built-in printer. A named printer that is not listed is no one's
// default: the job for it fails, it never prints somewhere else.
PrinterList listPrinters() {
  requireGuiApplication();
  PrinterList list;
  list.named = userDestination();
  const bool builtInNamed = list.named && list.named->name == kBuiltInPdfPrinter;
  bool anyDefault = false;
  for (const CupsQueue& queue : cupsQueues(list.serverFailure)) {
    list.printers.push_back(cupsPrinter(queue));
    if (list.named)
      list.printers.back().isDefault = !builtInNamed && sameQueueName(queue.name, list.named->name);
    anyDefault |= list.printers.back().isDefault;
  }
  PrinterInfo pdf = builtInPrinter();
  pdf.isDefault = !anyDefault && (!list.named || builtInNamed);
  list.printers.push_back(pdf);
  return list;
}

// The list a PrinterListScope keeps, and how many scopes live.
struct KeptList {
  std::mutex mutex;
  int scopes = 0;
  std::optional<PrinterList> printers;
};

KeptList& keptList() {
  static KeptList kept;
  return kept;
}

// The list as CUPS answers it now, or as a living scope keeps it.
PrinterList currentList() {
  KeptList& kept = keptList();
  const std::lock_guard<std::mutex> lock(kept.mutex);
  if (kept.scopes == 0) return listPrinters();
  if (!kept.printers) kept.printers = listPrinters();
  return *kept.printers;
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

std::vector<PrinterInfo> installedPrinters() { return currentList().printers; }

std::optional<PrinterInfo> findPrinter(const std::string& gbkName) {
  for (PrinterInfo& p : installedPrinters())
    if (p.name == gbkName) return p;
  return std::nullopt;
}

std::string defaultPrinterName() {
  const PrinterList list = currentList();
  for (const PrinterInfo& p : list.printers)
    if (p.isDefault) return p.name;
  return list.named ? utf8ToGbk(list.named->name) : kBuiltInPdfPrinter;
}

std::string printerNotFoundText(const std::string& gbkName) {
  const PrinterList list = currentList();
  std::string printer = "the printer \"" + gbkName + "\"";
  if (list.named && utf8ToGbk(list.named->name) == gbkName)
    printer += " that " + utf8ToGbk(list.named->namedBy) + " names";
  if (!list.serverFailure.empty()) return printer + " cannot be reached: " + list.serverFailure;
  return printer + " does not exist on the print server " + utf8ToGbk(askedCupsServer());
}

int printerPrintQuality(const std::string& gbkName) {
  auto printer = findPrinter(gbkName);
  if (!printer || printer->defaultDpi <= 0) return -1;
  return printer->defaultDpi;
}

}  // namespace qb::platform::gdi
