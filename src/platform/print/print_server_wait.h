#pragma once
// How a print job waits for the print server, and what it says when the
// server did not take the job: a server that stops answering (frozen,
// overloaded, its host gone) ends the job at the deadline, `[Print]
// ServerTimeout` of the settings, instead of holding it for ever.

#include <functional>
#include <string>

#include "platform/print/cups_module.h"

namespace qb::platform::gdi {

// The wait of one job or one listing: the deadline of the settings, and
// `keepWaiting` polled meanwhile (a print window's stop; null: none).
CupsWait printServerWait(std::function<bool()> keepWaiting = {});

// Why a wait that did not end answered ended (GBK): the server named as
// the client asks it.
std::string printServerFailureText(const CupsWait& wait);

}  // namespace qb::platform::gdi
