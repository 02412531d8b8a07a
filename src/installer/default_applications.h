#pragma once
// The designer as the default application of its file types. xdg-mime
// writes the choice into the user's mimeapps.list; the install notes in
// uninstall.ini exactly what that added (the lines, the section header, the
// file and the folders made for it), so that the uninstaller takes out
// those and leaves every other line, also one the user wrote later.
#include <filesystem>
#include <string>
#include <vector>

#include "installer/install_paths.h"
#include "platform/ini.h"

namespace qb::installer {

// The list file xdg-mime writes for the places' user.
std::filesystem::path mimeAppsList(const DesktopPlaces& places);

// mimeapps.list as it stood before the defaults were set.
struct DefaultsBefore {
  std::filesystem::path file;
  bool existed = false;
  std::vector<std::string> lines;
  std::vector<std::filesystem::path> missingFolders;  // on the way to the file, deepest first
};
DefaultsBefore defaultsBefore(const DesktopPlaces& places);

// What the install added to mimeapps.list, as uninstall.ini notes it.
struct AddedDefaults {
  std::vector<std::string> lines;  // "type=quilbar.desktop" lines
  bool madeSection = false;        // the "[Default Applications]" header
  bool madeFile = false;
};
AddedDefaults readAddedDefaults(const platform::ProfileFile& list);
void writeAddedDefaults(const platform::ProfileFile& list, const AddedDefaults& added);

// Compares the list file with how it stood before and adds what changed to
// what `list` notes already (an install over an earlier one keeps what the
// first one added); the folders made for the file join its [uninstall] list.
void noteAddedDefaults(const platform::ProfileFile& list, const DefaultsBefore& before);

// Takes the noted lines out of the places' mimeapps.list; a section header
// or a file the install made goes when nothing else is left in it.
void removeAddedDefaults(const AddedDefaults& added, const DesktopPlaces& places);

}  // namespace qb::installer
