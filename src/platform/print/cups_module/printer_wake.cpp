#include "platform/print/cups_module/printer_wake.h"

#include <algorithm>

#include "platform/print/cups_module/server_connection.h"

namespace qb::platform::gdi {
namespace {

using Clock = std::chrono::steady_clock;

// How often a wait on a sleeping printer looks at the clock and the
// user's stop.
constexpr double kQuietSpellSeconds = 0.25;
// How long the connection may take: libcups's connect looks at no stop of
// the user's, and a printer that takes none so soon (off, or out of reach
// from here) is left to CUPS, whose making of the queue the stop can end.
constexpr std::chrono::milliseconds kLongestConnect{5000};

struct WakeWait {
  const ServerConnection& server;
  Clock::time_point deadline;
  bool stopped = false;
};

int keepWaiting(http_t* /*http*/, void* wait) {
  auto& self = *static_cast<WakeWait*>(wait);
  if (!self.server.userWaits()) {
    self.stopped = true;
    return 0;
  }
  return Clock::now() < self.deadline ? 1 : 0;
}

int connectMilliseconds(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(
      std::clamp<std::chrono::milliseconds::rep>(left.count(), 1, kLongestConnect.count()));
}

}  // namespace

WakeEnd wakePrinter(cups_dest_t& dest, const ServerConnection& server, Clock::time_point deadline) {
  if (!server.userWaits()) return WakeEnd::Stopped;
  char resource[HTTP_MAX_URI] = "";
  int cancel = 0;
  http_t* http = cupsConnectDest(&dest, CUPS_DEST_FLAGS_DEVICE, connectMilliseconds(deadline), &cancel,
                                 resource, sizeof resource, nullptr, nullptr);
  if (http == nullptr) return Clock::now() < deadline ? WakeEnd::Unreached : WakeEnd::Silent;
  WakeWait wait{server, deadline};
  httpSetTimeout(http, kQuietSpellSeconds, keepWaiting, &wait);
  char uri[HTTP_MAX_URI] = "";
  char host[256] = "";
  httpGetHostname(http, host, sizeof host);
  httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, host,
                  httpAddrPort(httpGetAddress(http)), resource);
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state");
  // Any answer, a refusal too, is a printer awake.
  ipp_t* answer = cupsDoRequest(http, request, resource);
  const bool answered = answer != nullptr;
  ippDelete(answer);
  httpClose(http);
  if (answered) return WakeEnd::Awake;
  if (wait.stopped) return WakeEnd::Stopped;
  // A connection that broke off is no sleeping printer's: CUPS may know better.
  return Clock::now() < deadline ? WakeEnd::Unreached : WakeEnd::Silent;
}

}  // namespace qb::platform::gdi
