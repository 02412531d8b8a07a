#pragma once
// Whether a CUPS scheduler could answer: the server the CUPS client would
// ask (CUPS_SERVER, else the ServerName of client.conf, else the local
// socket and then localhost:631), looked at without the client library. A
// machine without a scheduler has no CUPS queue to print to, so the
// printers module (the CUPS client and the libraries it brings) need not be
// loaded to learn that.

namespace qb::platform::gdi {

// False only when the server named is this machine's and nothing listens
// there (a socket file that is not there, a port that refuses); a server
// on another host counts as there.
bool cupsServerMayAnswer();

}  // namespace qb::platform::gdi
