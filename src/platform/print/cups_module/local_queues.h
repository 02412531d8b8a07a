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

#include <cups/cups.h>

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

}  // namespace qb::platform::gdi
