#pragma once
// A network label printer that sleeps while idle takes a connection at once
// but answers its first request only once it has woken, seconds later. CUPS
// gives up making the queue of such a printer on a wait of its own, shorter
// than the job's on some systems, and keeps the queue it half made, not
// accepting jobs, for a minute. So before CUPS is asked, the printer itself
// is woken and waited for within the job's deadline: asked over a
// connection of the job's (libcups's own way to the destination's device,
// through DNS-SD), it is given the job's deadline to answer, while the
// user's stop can end the wait. A printer that takes no connection within
// a few seconds is left to CUPS.

#include <cups/cups.h>

#include <chrono>

namespace qb::platform::gdi {

class ServerConnection;

enum class WakeEnd {
  Awake,      // the printer answered: CUPS will reach it
  Silent,     // it took the connection and did not answer by the deadline
  Unreached,  // no connection could be made from here: it is left to CUPS
  Stopped     // the user stopped the job while it waited
};

// Asks the destination's printer (its device, not the server) and waits
// for its answer until `deadline`.
WakeEnd wakePrinter(cups_dest_t& dest, const ServerConnection& server,
                    std::chrono::steady_clock::time_point deadline);

}  // namespace qb::platform::gdi
