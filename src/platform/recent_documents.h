#pragma once
// The desktop's list of recently used files (the freedesktop.org
// recently-used.xbel of the user's data folder, which the file dialogs, the
// file managers and the docks of GNOME and KDE read), kept with GLib's
// bookmark files as GTK keeps it.
#include <filesystem>
#include <string_view>

namespace qb::platform {

// The list's file: $XDG_DATA_HOME/recently-used.xbel, else
// ~/.local/share/recently-used.xbel.
std::filesystem::path desktopRecentListPath();

// Adds `file` (or marks it used again now) with its MIME type and this
// program as the application that opened it; false when the list cannot be
// written (the program goes on without it).
bool addToDesktopRecentList(const std::filesystem::path& file, std::string_view mimeType);

}  // namespace qb::platform
