#include "platform/print/printer.h"

#include <QPageSize>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <future>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/gbk_chars.h"
#include "platform/gdi/fonts/gui_application.h"
#include "platform/print/cups_client_config.h"
#include "platform/print/cups_module.h"
#include "platform/print/cups_server.h"
#include "platform/print/print_messages.h"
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

// 0.01 mm to 0.1 mm: to the nearest, or, for the ends of a range of sizes
// a printer takes, inwards, so that a size cut to the largest is one it
// takes (a driverless printer refuses a size a hundredth of a millimetre
// past its range).
enum class Rounding { Nearest, Down, Up };
int32_t tenthsOf(int32_t hundredths, Rounding rounding) {
  const double tenths = hundredths / 10.0;
  switch (rounding) {
    case Rounding::Down:
      return static_cast<int32_t>(std::floor(tenths));
    case Rounding::Up:
      return static_cast<int32_t>(std::ceil(tenths));
    case Rounding::Nearest:
      break;
  }
  return static_cast<int32_t>(std::lround(tenths));
}

PaperSize paperOf(const CupsMedia& media, Rounding rounding = Rounding::Nearest) {
  return PaperSize{utf8ToGbk(media.name), tenthsOf(media.width, rounding), tenthsOf(media.length, rounding)};
}

PrinterInfo cupsPrinter(const CupsQueue& queue) {
  PrinterInfo info;
  info.name = utf8ToGbk(queue.name);
  info.isDefault = queue.isDefault;
  info.networkOnly = queue.networkOnly;
  info.defaultDpi = queue.defaultDpi;
  info.resolutions = queue.resolutions;
  for (const CupsMedia& media : queue.media) info.papers.push_back(paperOf(media));
  info.defaultPaper = paperOf(queue.defaultMedia);
  info.customMinimum = paperOf(queue.customMinimum, Rounding::Up);
  info.customMaximum = paperOf(queue.customMaximum, Rounding::Down);
  info.mediaLimit = paperOf(queue.mediaLimit, Rounding::Down);
  info.rasterDriver = queue.raster != QueueRaster::None;
  info.withoutPpd = !queue.hasPpd;
  return info;
}

// Why the printers module cannot be asked (GBK): no scheduler can answer
// (the module is not loaded for that; `wait` then says so) or the module
// does not load (it says why on standard error); nothing when it can.
std::optional<std::string> moduleUnusable(CupsWait& wait) {
  if (!cupsServerMayAnswer()) {
    wait.end = CupsWaitEnd::Unreachable;
    return printServerFailureText(wait);
  }
  if (const std::optional<std::string> notLoaded = programModuleFailure(ProgramModule::Printers))
    return utf8ToGbk(*notLoaded);
  return std::nullopt;
}

// The CUPS queues by name, through the printers module; none when it
// cannot be asked or the server does not answer: `failure` then says why
// (GBK), and only the built-in printer is left.
std::vector<CupsQueue> cupsQueues(std::string& failure) {
  std::vector<CupsQueue> queues;
  CupsWait wait = printServerWait();
  if (const std::optional<std::string> unusable = moduleUnusable(wait)) {
    failure = *unusable;
    return queues;
  }
  static const auto list = QB_MODULE_FUNCTION(ProgramModule::Printers, qb_cups_queues);
  list(queues, wait);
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

// One listed printer as the printers module describes it (reaching a
// network printer only when `reach`); nothing with `failure` (GBK) when
// it could not be.
std::optional<PrinterInfo> describedPrinter(const PrinterInfo& listed, bool reach, CupsWait& wait,
                                            std::string& failure) {
  // A network printer the list found without a queue is known by its
  // name alone until a job goes to it.
  if (listed.builtIn || (listed.networkOnly && !reach)) return listed;
  if (const std::optional<std::string> unusable = moduleUnusable(wait)) {
    failure = *unusable;
    return std::nullopt;
  }
  static const auto describe = QB_MODULE_FUNCTION(ProgramModule::Printers, qb_cups_describe);
  CupsQueue queue;
  std::string refusal;
  if (!describe(gbkToUtf8(listed.name), reach, queue, refusal, wait)) {
    // What the module says of a network printer's queue it could not have
    // made is the reason, also when the user stopped the wait for it.
    failure = !refusal.empty()                    ? utf8ToGbk(refusal)
              : wait.end != CupsWaitEnd::Answered ? printServerFailureText(wait)
                                                  : printerNotFoundText(listed.name);
    return std::nullopt;
  }
  PrinterInfo info = cupsPrinter(queue);
  info.name = listed.name;
  info.isDefault = listed.isDefault;
  return info;
}

// The list a PrinterListScope keeps, the printers it described, and how
// many scopes live.
struct KeptList {
  std::mutex mutex;
  int scopes = 0;
  std::optional<PrinterList> printers;
  // The listing begun ahead on a thread of its own (listPrintersAhead).
  std::shared_future<PrinterList> ahead;
  std::vector<PrinterInfo> described;
  // The printers a job could not reach, and why (GBK): a job asks once.
  std::vector<std::pair<std::string, std::string>> unreached;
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
  if (!kept.printers) kept.printers = kept.ahead.valid() ? kept.ahead.get() : listPrinters();
  return *kept.printers;
}

std::optional<PrinterInfo> listedPrinter(const PrinterList& list, const std::string& gbkName) {
  for (const PrinterInfo& p : list.printers)
    if (p.name == gbkName) return p;
  return std::nullopt;
}

// The printer described, or as a living scope described it: a network
// printer found only is described again once a job reaches it.
std::optional<PrinterInfo> keptDescription(const std::string& gbkName, bool reach, CupsWait& wait,
                                           std::string& failure) {
  // A printer the list does not name is still looked up by its name, as
  // lp looks up the printer it is given: libcups's listing waits a quarter
  // of a second for the network printers DNS-SD finds, its look-up of one
  // name up to a second.
  const PrinterList list = currentList();
  const std::optional<PrinterInfo> found = listedPrinter(list, gbkName);
  if (!found && !list.serverFailure.empty()) {
    failure = printerNotFoundText(gbkName);
    return std::nullopt;
  }
  PrinterInfo unlisted;
  unlisted.name = gbkName;
  const PrinterInfo listed = found.value_or(unlisted);
  KeptList& kept = keptList();
  {
    const std::lock_guard<std::mutex> lock(kept.mutex);
    for (const PrinterInfo& p : kept.described)
      if (p.name == gbkName && !(reach && p.networkOnly)) return p;
    for (const auto& [name, why] : kept.unreached)
      if (reach && name == gbkName) {
        failure = why;
        return std::nullopt;
      }
  }
  std::optional<PrinterInfo> info = describedPrinter(listed, reach, wait, failure);
  const std::lock_guard<std::mutex> lock(kept.mutex);
  if (kept.scopes == 0) return info;
  if (info) {
    std::erase_if(kept.described, [&](const PrinterInfo& p) { return p.name == gbkName; });
    kept.described.push_back(*info);
  } else if (reach) {
    kept.unreached.emplace_back(gbkName, failure);
  }
  return info;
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
  if (--kept.scopes > 0) return;
  kept.printers.reset();
  kept.ahead = {};
  kept.described.clear();
  kept.unreached.clear();
}

void listPrintersAhead() {
  KeptList& kept = keptList();
  const std::lock_guard<std::mutex> lock(kept.mutex);
  if (kept.scopes == 0 || kept.printers || kept.ahead.valid()) return;
  kept.ahead = std::async(std::launch::async, listPrinters).share();
}

std::vector<PrinterInfo> installedPrinters() { return currentList().printers; }

std::optional<PrinterInfo> findPrinter(const std::string& gbkName) {
  CupsWait wait = printServerWait();
  std::string failure;
  return keptDescription(gbkName, false, wait, failure);
}

std::optional<PrinterInfo> jobPrinter(const std::string& gbkName, CupsWait& wait, std::string& failure) {
  return keptDescription(gbkName, true, wait, failure);
}

std::string defaultPrinterName() {
  const PrinterList list = currentList();
  for (const PrinterInfo& p : list.printers)
    if (p.isDefault) return p.name;
  return list.named ? utf8ToGbk(list.named->name) : kBuiltInPdfPrinter;
}

std::string printerNotFoundText(const std::string& gbkName) {
  const PrinterList list = currentList();
  using print_text::fillIn;
  const std::string printer =
      list.named && utf8ToGbk(list.named->name) == gbkName
          ? fillIn(gbk(print_text::kPrinterNamedBy), {gbkName, utf8ToGbk(list.named->namedBy)})
          : fillIn(gbk(print_text::kPrinter), {gbkName});
  if (!list.serverFailure.empty())
    return fillIn(gbk(print_text::kPrinterUnreachable), {printer, list.serverFailure});
  return fillIn(gbk(print_text::kPrinterMissing), {printer, utf8ToGbk(askedCupsServer())});
}

int printerPrintQuality(const std::string& gbkName) {
  auto printer = findPrinter(gbkName);
  if (!printer || printer->defaultDpi <= 0) return -1;
  return printer->defaultDpi;
}

}  // namespace qb::platform::gdi
