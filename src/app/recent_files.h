#pragma once
// The label menu's list of the label files used last: at most eight full
// paths, the most recent first, kept in Qsystem.ini [Recent File List] under
// the keys "1" to "8". The settings file is the master copy: every change is
// written there and the list is read back from it.
#include <string>
#include <vector>

namespace qb::app {

inline constexpr int kRecentFileCount = 8;

// The list as the settings file holds it: keys 1 to 8 in order, empty
// values left out.
std::vector<std::string> readRecentFiles();
// Empties the eight keys, then writes the first eight entries under them.
void writeRecentFiles(const std::vector<std::string>& files);
// Puts `path` first (an equal entry, letter case counting, moves up from
// where it stood), writes the list and shows it in the menu.
void addRecentFile(const std::string& path);

}  // namespace qb::app
