#pragma once
// What the CUPS client's environment and files say, read as libcups reads
// them but without it (a run that never reaches a server need not load the
// client library): the server it asks, and the printer the user named for
// their jobs.

#include <optional>
#include <string>

namespace qb::platform::gdi {

// The socket the CUPS client of Debian asks when nothing names a server.
inline constexpr char kDefaultCupsSocket[] = "/run/cups/cups.sock";

// The server named for the client: CUPS_SERVER, else the ServerName of the
// user's client.conf (~/.cups/client.conf), else the system's
// (/etc/cups/client.conf); nothing when none names one.
std::optional<std::string> namedCupsServer();

// The server the client asks, as a message names it: the one named, else
// the default socket when it is there, else localhost:631.
std::string askedCupsServer();

// The printer the user named: LPDEST, else PRINTER (unless it is "lp",
// which shells set for no printer in particular), else the Default line of
// the user's lpoptions (~/.cups/lpoptions, which `lpoptions -d` writes),
// else that of the system's ($CUPS_SERVERROOT or /etc/cups, lpoptions). As
// the standard client lp does, a job for a printer so named that cannot
// be had goes nowhere else.
struct UserDestination {
  std::string name;     // UTF-8, without its instance ("Zebra" of "Zebra/wide")
  std::string namedBy;  // "LPDEST", "PRINTER", or the lpoptions file
};
std::optional<UserDestination> userDestination();

}  // namespace qb::platform::gdi
