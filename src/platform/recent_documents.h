#pragma once
// The desktop's list of recently used files (the freedesktop.org
// recently-used.xbel of the user's data folder, which the file dialogs, the
// file managers and the docks of GNOME and KDE read), kept with GLib's
// bookmark files as GTK keeps it.
//
// The list belongs to every program of the desktop: it is read only when it
// is a regular file of at most kRecentListLimit bytes (a named pipe, a
// device or a link to one is never opened to wait on or read without end),
// and written back only when it read whole (UTF-8, the list's form, no
// document type declaration, which GLib would drop) and did not change
// meanwhile; a
// list that does not read is left as it is and this entry skipped. A list
// that is a symbolic link is written through to its target. The work runs
// on a thread of its own, one entry after another, never on the caller's.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace qb::platform {

// The list's file: $XDG_DATA_HOME/recently-used.xbel, else
// ~/.local/share/recently-used.xbel.
std::filesystem::path desktopRecentListPath();

// The largest list read; GTK keeps its own far below this.
inline constexpr std::uintmax_t kRecentListLimit = std::uintmax_t{16} << 20;

enum class RecentListOutcome {
  Added,       // the list holds the entry
  Unreadable,  // the list is no file of the desktop's list form: left as it is
  Changed,     // another program wrote the list meanwhile: left to it
  Failed,      // the list could not be written (the old one stays whole)
};

// Adds `file` (or marks it used again now) with its MIME type and this
// program as the application that opened it, on the calling thread.
RecentListOutcome addToDesktopRecentListNow(const std::filesystem::path& file, std::string_view mimeType);

// The same, queued for the list's own thread; returns at once.
void addToDesktopRecentList(const std::filesystem::path& file, std::string_view mimeType);

// Waits until the entries queued so far are in the list (or skipped), at
// most `limit`; false when some are still waiting.
bool waitForDesktopRecentList(std::chrono::milliseconds limit);

}  // namespace qb::platform
