// The printers module's queues: every CUPS destination libcups lists, by
// name, and the default one; and one queue described, with its
// resolutions and papers from its PPD as marked with the user's options (a
// class's from its printers' PPDs), else from its IPP attributes. Only the
// queue asked about is read: a queue of a PPD of many megabytes beside it
// costs its own jobs alone.

#include <cups/cups.h>

#include <string_view>

#include "platform/print/cups_module.h"
#include "platform/print/cups_module/destination_ppds.h"
#include "platform/print/cups_module/local_queues.h"
#include "platform/print/cups_module/queue_ppd.h"
#include "platform/print/cups_module/server_connection.h"

namespace {

using qb::platform::gdi::CupsMedia;
using qb::platform::gdi::CupsOptions;
using qb::platform::gdi::CupsQueue;
using qb::platform::gdi::PrinterPpd;
using qb::platform::gdi::QueuePpd;
using qb::platform::gdi::QueueRaster;
using qb::platform::gdi::ServerConnection;

CupsMedia mediaOf(const cups_size_t& size) { return {size.media, size.width, size.length}; }

// The queue's own dots as its raster driver gets them: the page header
// for its default paper.
int rasterDpi(const QueuePpd& ppd, const CupsOptions& options) {
  cups_page_header2_t header{};
  if (!ppd.pageHeader(options, header)) return 0;
  return static_cast<int>(header.HWResolution[0]);
}

void describeFromPpd(CupsQueue& queue, const QueuePpd& ppd, const CupsOptions& options) {
  queue.raster = ppd.rasterInput();
  queue.resolutions = ppd.resolutions();
  queue.defaultDpi = queue.raster != QueueRaster::None ? rasterDpi(ppd, options) : 0;
  if (queue.defaultDpi <= 0) queue.defaultDpi = ppd.markedResolution().value_or(0);
  queue.media = ppd.media();
  if (const std::optional<CupsMedia> marked = ppd.markedMedia()) queue.defaultMedia = *marked;
  if (const auto custom = ppd.customRange()) {
    queue.customMinimum = custom->first;
    queue.customMaximum = custom->second;
  }
  if (const std::optional<CupsMedia> limit = ppd.mediaLimit()) queue.mediaLimit = *limit;
}

int dpiOf(ipp_attribute_t* attribute, int index) {
  if (attribute == nullptr || ippGetValueTag(attribute) != IPP_TAG_RESOLUTION) return 0;
  int across = 0, down = 0;
  ipp_res_t units = IPP_RES_PER_INCH;
  across = ippGetResolution(attribute, index, &down, &units);
  return units == IPP_RES_PER_CM ? static_cast<int>(across * 2.54 + 0.5) : across;
}

// The custom sizes of a printer's "media" keywords (custom_min_…,
// custom_max_…).
void customRangeOf(CupsQueue& queue, ipp_attribute_t* media) {
  for (int i = 0; media != nullptr && i < ippGetCount(media); ++i) {
    const char* keyword = ippGetString(media, i, nullptr);
    const pwg_media_t* size = keyword != nullptr ? pwgMediaForPWG(keyword) : nullptr;
    if (size == nullptr) continue;
    const std::string_view name(keyword);
    if (name.starts_with("custom_min_")) queue.customMinimum = {"", size->width, size->length};
    if (name.starts_with("custom_max_")) queue.customMaximum = {"", size->width, size->length};
  }
  if (queue.customMaximum.width <= 0) queue.customMinimum = queue.customMaximum = {};
}

// A queue without a PPD (a printer met on the network): what the printer
// says of itself.
void describeFromIpp(CupsQueue& queue, cups_dest_t& dest, ServerConnection& server) {
  http_t* http = server.http();
  cups_dinfo_t* info = server.destinationInfo(dest);
  if (info == nullptr) return;
  ipp_attribute_t* supported = cupsFindDestSupported(http, &dest, info, "printer-resolution");
  for (int i = 0; supported != nullptr && i < ippGetCount(supported); ++i)
    if (const int dpi = dpiOf(supported, i); dpi > 0) queue.resolutions.push_back(dpi);
  queue.defaultDpi = dpiOf(cupsFindDestDefault(http, &dest, info, "printer-resolution"), 0);
  if (queue.defaultDpi <= 0 && !queue.resolutions.empty()) queue.defaultDpi = queue.resolutions.front();
  cups_size_t size{};
  const int count = cupsGetDestMediaCount(http, &dest, info, CUPS_MEDIA_FLAGS_DEFAULT);
  for (int i = 0; i < count; ++i)
    if (cupsGetDestMediaByIndex(http, &dest, info, i, CUPS_MEDIA_FLAGS_DEFAULT, &size))
      queue.media.push_back(mediaOf(size));
  if (cupsGetDestMediaDefault(http, &dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size))
    queue.defaultMedia = mediaOf(size);
  customRangeOf(queue, cupsFindDestSupported(http, &dest, info, "media"));
  cupsFreeDestInfo(info);
}

void describe(CupsQueue& queue, cups_dest_t& dest, ServerConnection& server) {
  CupsOptions options;
  options.addMissingFrom(dest);
  const std::vector<PrinterPpd> ppds = qb::platform::gdi::destinationPpds(dest, options, server);
  if (ppds.empty()) {
    queue.hasPpd = false;
    describeFromIpp(queue, dest, server);
  } else {
    // A class as its first printer, taking raster only when every printer
    // of it does (whether they take the same dots is the job's question).
    describeFromPpd(queue, *ppds.front().ppd, options);
    for (const PrinterPpd& printer : ppds)
      if (printer.ppd->rasterInput() == QueueRaster::None) queue.raster = QueueRaster::None;
  }
  if (queue.resolutions.empty() && queue.defaultDpi > 0) queue.resolutions = {queue.defaultDpi};
  if (queue.defaultMedia.name.empty() && !queue.media.empty()) queue.defaultMedia = queue.media.front();
}

}  // namespace

extern "C" void qb_cups_queues(std::vector<CupsQueue>& queues, qb::platform::gdi::CupsWait& wait) {
  queues.clear();
  ServerConnection server(wait);
  cups_dest_t* dests = nullptr;
  const int count = server.destinations(&dests);
  if (count == 0) server.serverFailed();
  // An instance (queue/instance) is its queue with other options: the
  // queue stands for it.
  for (int i = 0; i < count; ++i) {
    if (dests[i].instance != nullptr) continue;
    CupsQueue& queue = queues.emplace_back();
    queue.name = dests[i].name;
    queue.networkOnly = qb::platform::gdi::isTemporaryDestination(dests[i]);
  }
  // The default as the standard client lp finds it: LPDEST, else PRINTER,
  // else the user's lpoptions default, else the server's. The list's own
  // mark misses LPDEST beside a user's options file.
  cups_dest_t* chosen = server.defaultDestination();
  for (CupsQueue& queue : queues) queue.isDefault = chosen != nullptr && queue.name == chosen->name;
  if (chosen != nullptr) cupsFreeDests(1, chosen);
  // A server that stopped answering part of the way lists nothing.
  if (wait.end != qb::platform::gdi::CupsWaitEnd::Answered) queues.clear();
}

extern "C" bool qb_cups_describe(const std::string& name, bool reach, CupsQueue& queue, std::string& refusal,
                                 qb::platform::gdi::CupsWait& wait) {
  queue = {};
  refusal.clear();
  ServerConnection server(wait);
  cups_dest_t* dest = server.destination(
      name, reach ? ServerConnection::NetworkPrinter::MadeQueue : ServerConnection::NetworkPrinter::AsFound);
  if (dest == nullptr) {
    refusal = server.refusal();
    server.serverFailed();
    return false;
  }
  queue.name = dest->name;
  queue.networkOnly = qb::platform::gdi::isTemporaryDestination(*dest);
  if (!queue.networkOnly) describe(queue, *dest, server);
  return !server.serverFailed();
}
