#pragma once
// The label menu's list of the label files used last: at most eight full
// paths, the most recent first, kept in Qsystem.ini [Recent File List] under
// the keys "1" to "8". The settings file is the master copy: every change is
// written there, and the list in memory and the menu items "Recent1" to
// "Recent8" are read back from it.
#include <string>
#include <vector>

#include "platform/settings_table.h"

namespace qb::app {

class FrameWindow;

inline constexpr int kRecentFileCount = platform::setting::kRecentFileCount;

// The list as the settings file held it at the last loadRecentFiles.
const std::vector<std::string>& recentFiles();

// The list as the settings file holds it: keys 1 to 8 in order, empty
// values left out.
std::vector<std::string> readRecentFiles();
// Empties the eight keys, then writes the first eight entries under them.
void writeRecentFiles(const std::vector<std::string>& files);
// Reads the list from the settings file into memory and shows it in the
// menu of the main window `window` (none: the list is read alone): item n
// captioned "&n" and the file name of entry n without folder and extension,
// the items past the list and (for an empty list) the separator before
// "退出(&Q)" hidden.
void loadRecentFiles(FrameWindow* window);
// Puts `path` first (an equal entry, letter case counting, moves up from
// where it stood), writes the list and shows it in the menu of `window`.
void addRecentFile(const std::string& path, FrameWindow* window);

// Recent1 to Recent8: opens entry n (from 1). The entry of the open label
// does nothing; an entry whose file is gone (or is a folder) is reported and
// dropped; otherwise, once the save question lets the label go, the entry
// moves to the top and its label opens in the main window `window`.
void openRecentFile(FrameWindow* window, int n);

}  // namespace qb::app
