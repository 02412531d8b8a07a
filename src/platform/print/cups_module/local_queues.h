#pragma once
// A printer CUPS has only met on the network (a temporary destination: found
// by DNS-SD, listed by libcups with its device's address and no queue's
// address) has no PPD until CUPS makes a queue of it, and then it is a
// driverless queue like any other. CUPS makes one on request
// (CUPS-Create-Local-Printer, the way cupsConnectDest does), generating its
// PPD from the printer's own IPP attributes in the background: the queue
// stays stopped until its PPD is there. The module asks over the call's own
// connection and waits within the call's wait, every printer of a listing
// at once.

#include <cups/cups.h>

#include <span>
#include <string>

namespace qb::platform::gdi {

class ServerConnection;

// Whether CUPS has no queue of the destination yet.
bool isTemporaryDestination(const cups_dest_t& dest);

// Has CUPS make a queue of each temporary destination and waits until each
// is ready (or the wait ends): a destination made into a queue then names
// it (printer-uri-supported), as a queue's own does. Returns why the last
// one that could not be made was not, in the module's words (UTF-8); empty
// when every one was made.
std::string makeLocalQueues(std::span<cups_dest_t> dests, ServerConnection& server);

}  // namespace qb::platform::gdi
