#include "platform/print/cups_module/server_connection.h"

#include <algorithm>
#include <string_view>

#include "platform/print/cups_module/local_queues.h"

namespace qb::platform::gdi {
namespace {

using Clock = std::chrono::steady_clock;

// How often a wait on a silent server looks at the clock and the user's
// stop: libcups calls the timeout callback after each such quiet spell.
constexpr std::chrono::milliseconds kQuietSpell{250};

// A server no connection can be made to, at once: a socket below a file.
constexpr char kNoServer[] = "/dev/null/no-print-server";

// The searches a failed look-up of a destination goes on with take
// libcups's default server of this thread (libcups keeps one a thread),
// whose waits have no end: while one lives it is pointed at none, so that
// such a search fails at once; then it is set back to what CUPS_SERVER and
// client.conf name.
struct KeptFromDefaultServer {
  KeptFromDefaultServer() { cupsSetServer(kNoServer); }
  ~KeptFromDefaultServer() { cupsSetServer(nullptr); }
  KeptFromDefaultServer(const KeptFromDefaultServer&) = delete;
  KeptFromDefaultServer& operator=(const KeptFromDefaultServer&) = delete;
};

}  // namespace

ServerConnection::ServerConnection(CupsWait& wait)
    : ServerConnection(wait, cupsServer(), ippPort(), cupsEncryption()) {}

ServerConnection::ServerConnection(CupsWait& wait, const std::string& host, int port,
                                   http_encryption_t encryption)
    : wait_(wait) {
  if (wait_.end != CupsWaitEnd::Answered) return;
  const int connectMs = static_cast<int>(std::clamp(wait_.seconds, 0.1, 86400.0) * 1000);
  http_ = httpConnect2(host.c_str(), port, nullptr, AF_UNSPEC, encryption, 1, connectMs, nullptr);
  if (http_ == nullptr) {
    wait_.end = CupsWaitEnd::Unreachable;
    return;
  }
  httpSetTimeout(http_, std::chrono::duration<double>(kQuietSpell).count(), keepWaiting, this);
}

ServerConnection::~ServerConnection() {
  if (named_ != nullptr) cupsFreeDests(1, named_);
  if (dests_ != nullptr) cupsFreeDests(count_, dests_);
  if (http_ != nullptr) httpClose(http_);
}

// Called by libcups each time a read or write on the connection has waited
// a quiet spell; 0 gives the call up. Calls a spell apart belong to one
// silence; a longer gap means the server answered in between.
int ServerConnection::keepWaiting(http_t* /*http*/, void* connection) {
  ServerConnection& self = *static_cast<ServerConnection*>(connection);
  if (self.wait_.end != CupsWaitEnd::Answered) return 0;
  const Clock::time_point now = Clock::now();
  if (now - self.lastCallback_ > 2 * kQuietSpell) self.silentSince_ = now - kQuietSpell;
  self.lastCallback_ = now;
  if (self.wait_.keepWaiting && !self.wait_.keepWaiting()) {
    self.wait_.end = CupsWaitEnd::Stopped;
    return 0;
  }
  if (now - self.silentSince_ >= std::chrono::duration<double>(self.wait_.seconds)) {
    self.wait_.end = CupsWaitEnd::Silent;
    return 0;
  }
  return 1;
}

int ServerConnection::destinations(cups_dest_t** list) {
  if (count_ < 0 && http_ == nullptr) count_ = 0;
  if (count_ < 0) {
    const KeptFromDefaultServer kept;
    count_ = cupsGetDests2(http_, &dests_);
  }
  *list = dests_;
  return count_;
}

cups_dest_t* ServerConnection::lookUp(const char* name) {
  const KeptFromDefaultServer kept;
  return cupsGetNamedDest(http_, name, nullptr);
}

cups_dest_t* ServerConnection::destination(const std::string& queue, NetworkPrinter network) {
  if (!looked_ && http_ != nullptr) {
    looked_ = true;
    named_ = lookUp(queue.c_str());
    if (named_ != nullptr && network == NetworkPrinter::MadeQueue) {
      if (isTemporaryDestination(*named_))
        refusal_ = makeLocalQueue(*named_, *this);
      else if (isHalfMadeQueue(*named_))
        refusal_ = awaitHalfMadeQueue(named_, *this, [this, &queue] { return lookUp(queue.c_str()); });
    }
  }
  return refusal_.empty() ? named_ : nullptr;
}

cups_dest_t* ServerConnection::defaultDestination() { return http_ == nullptr ? nullptr : lookUp(nullptr); }

cups_dinfo_t* ServerConnection::destinationInfo(cups_dest_t& dest) {
  if (http_ == nullptr) return nullptr;
  // cupsCopyDestInfo asks the printer's own device, not the server, unless
  // the destination's address names the connection's host and port as it
  // spells them: a queue of a server reached as 127.0.0.1 is addressed as
  // localhost. Such an address is given the connection's own spelling.
  char host[256] = "";
  httpGetHostname(http_, host, sizeof host);
  const char* uri = cupsGetOption("printer-uri-supported", dest.num_options, dest.options);
  char scheme[32] = "", user[256] = "", named[256] = "", resource[HTTP_MAX_URI] = "";
  int port = 0;
  if (host[0] != '/' && uri != nullptr &&
      httpSeparateURI(HTTP_URI_CODING_ALL, uri, scheme, sizeof scheme, user, sizeof user, named, sizeof named,
                      &port, resource, sizeof resource) >= HTTP_URI_STATUS_OK &&
      (std::string_view(named) == "localhost" || std::string_view(named) == host)) {
    char own[HTTP_MAX_URI] = "";
    httpAssembleURI(HTTP_URI_CODING_ALL, own, sizeof own, scheme, nullptr, host,
                    httpAddrPort(httpGetAddress(http_)), resource);
    dest.num_options = cupsAddOption("printer-uri-supported", own, dest.num_options, &dest.options);
  }
  return cupsCopyDestInfo(http_, &dest);
}

std::string queueUri(const char* queue) {
  char uri[HTTP_MAX_URI] = "";
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                   "/printers/%s", queue);
  return uri;
}

void ServerConnection::stopped() {
  if (wait_.end == CupsWaitEnd::Answered) wait_.end = CupsWaitEnd::Stopped;
}

bool ServerConnection::serverFailed() {
  // A server that refuses answers in IPP over a sound connection; one that
  // went away leaves the connection's own error.
  if (wait_.end == CupsWaitEnd::Answered && (http_ == nullptr || httpError(http_) != 0))
    wait_.end = CupsWaitEnd::Lost;
  return wait_.end != CupsWaitEnd::Answered;
}

}  // namespace qb::platform::gdi
