#pragma once
// A printer CUPS has only met on the network (a temporary destination: found
// by DNS-SD, listed by libcups with its device's address and no queue's
// address) has no PPD until CUPS makes a queue of it, and then it is a
// driverless queue like any other. Listing printers leaves it as it is:
// only a job that goes to it has its queue made, the way the standard
// client lp's job has it made, by libcups's own destination calls
// (cupsCopyDestInfo asks CUPS for the queue and waits until its PPD is
// there). libcups bounds that wait by nothing of the job's, so it runs on a
// thread of its own, which the job's thread waits for within the job's
// deadline and the user's stop.

//
// A printer asleep is woken first and waited for within the job's deadline
// (printer_wake.h), before CUPS is asked. A queue CUPS began to make and has
// not finished, or gave up on (temporary, not accepting jobs, kept so for a
// minute), is waited for in the same way: until it is made, or until CUPS
// drops it and it is made anew; what the user is told at the deadline is
// that the printer did not answer in time, and when to try again.

#include <cups/cups.h>

#include <functional>
#include <string>

namespace qb::platform::gdi {

class ServerConnection;

// Whether CUPS has no queue of the destination yet.
bool isTemporaryDestination(const cups_dest_t& dest);

// Has libcups make the temporary destination's queue and waits for it
// within the connection's wait: the destination then names the queue
// (printer-uri-supported), as a queue's own does. Why it was not made, in
// the module's words (UTF-8); empty when it was. A queue still being made
// when the wait ends is left to CUPS.
std::string makeLocalQueue(cups_dest_t& dest, ServerConnection& server);

// Whether the destination is a queue CUPS is making of a network printer,
// or failed to make: temporary and not accepting jobs.
bool isHalfMadeQueue(const cups_dest_t& dest);

// Waits within the connection's wait until the half-made queue `dest` is
// made (`lookUp` asks the server for the destination again), or, once CUPS
// dropped it, has it made anew; `dest` is then the made queue's (the
// caller's to free, as before). Why it was not made, in the module's words
// (UTF-8); empty when it was.
std::string awaitHalfMadeQueue(cups_dest_t*& dest, ServerConnection& server,
                               const std::function<cups_dest_t*()>& lookUp);

}  // namespace qb::platform::gdi
