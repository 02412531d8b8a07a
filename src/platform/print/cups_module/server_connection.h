#pragma once
// The print server as one call of the printers module talks to it: over a
// connection of the call's own, every wait on it bounded by the job's wait
// (libcups's timeout callback), never over libcups's shared default
// connection, whose reads wait for as long as a silent server keeps them
// waiting. A look-up of a destination by its name (cupsGetNamedDest, and
// cupsCreateJob and cupsPrintFile through it) searches again over that
// default connection when the server does not answer: the module looks
// destinations up itself, with the search kept from the silent server, and
// starts jobs on the destination it found.

#include <cups/cups.h>

#include <chrono>
#include <string>

#include "platform/print/cups_module.h"

namespace qb::platform::gdi {

class ServerConnection {
 public:
  // Connects within the wait's deadline; no connection when the wait was
  // given up by an earlier call or the server cannot be reached.
  explicit ServerConnection(CupsWait& wait);
  // The same to another IPP server: a queue's printer itself, at `host`
  // and `port`, encrypted as `encryption` says.
  ServerConnection(CupsWait& wait, const std::string& host, int port, http_encryption_t encryption);
  ~ServerConnection();
  ServerConnection(const ServerConnection&) = delete;
  ServerConnection& operator=(const ServerConnection&) = delete;

  http_t* http() const { return http_; }
  // How long the server may be silent, in seconds.
  double seconds() const { return wait_.seconds; }
  const CupsWait& wait() const { return wait_; }
  // Whether the user still waits for the job (the wait's keepWaiting): a
  // call that does not wait on the server asks it between its requests.
  bool userWaits() const { return !wait_.keepWaiting || wait_.keepWaiting(); }
  // The server's destinations with the user's own options for them
  // (lpoptions), asked once; none when it has none or does not answer. A
  // printer CUPS has only met on the network is listed as libcups found it:
  // a listing makes no queue.
  int destinations(cups_dest_t** list);
  // How a look-up treats a printer CUPS has only met on the network: as
  // found (a window that describes the printers), or made a queue of (a
  // job that goes to it, local_queues.h).
  enum class NetworkPrinter { AsFound, MadeQueue };
  // The queue of that name (as CUPS compares names: case aside) with the
  // user's own options for it, asked once; null when the server does not
  // have it, does not answer or could not make the network printer's queue
  // (`refusal` says why).
  cups_dest_t* destination(const std::string& queue, NetworkPrinter network = NetworkPrinter::MadeQueue);
  // Why `destination` found no queue though the server answered, in the
  // module's words (UTF-8); empty when libcups's last error says it.
  const std::string& refusal() const { return refusal_; }
  // The user's default destination as the standard client lp finds it
  // (LPDEST, PRINTER, lpoptions, the server's default), the caller's to
  // free (cupsFreeDests); null when there is none or the server does not
  // answer.
  cups_dest_t* defaultDestination();
  // What the server says the destination supports (cupsCopyDestInfo),
  // asked of the server this connection reaches; null when it does not
  // answer.
  cups_dinfo_t* destinationInfo(cups_dest_t& dest);
  // After a call failed: whether the server failed it (no connection, a
  // wait given up, a connection that broke off) rather than refused it in
  // its own words; the wait says how.
  bool serverFailed();
  // The user stopped the job while a call waited on something else than
  // the server: the wait is given up as stopped.
  void stopped();

 private:
  static int keepWaiting(http_t* http, void* connection);
  cups_dest_t* lookUp(const char* name);

  CupsWait& wait_;
  http_t* http_ = nullptr;
  std::chrono::steady_clock::time_point silentSince_{};
  std::chrono::steady_clock::time_point lastCallback_{};
  int count_ = -1;
  cups_dest_t* dests_ = nullptr;
  bool looked_ = false;
  cups_dest_t* named_ = nullptr;
  std::string refusal_;
};

// The address of a queue of the server a connection reaches, as its
// requests name it (ipp://localhost/printers/NAME; a class too).
std::string queueUri(const char* queue);

}  // namespace qb::platform::gdi
