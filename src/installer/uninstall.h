#pragma once
// The uninstaller: removes what uninstall.ini lists, in its order, and
// nothing else. Files and links are removed (a link, never what it points
// to); a folder only when it is empty. A listed path outside the install
// folder and the desktop folders the installer writes into is refused, so
// that an edited list cannot make it remove the user's other files.
#include <filesystem>
#include <string>
#include <vector>

#include "installer/install_paths.h"

namespace qb::installer {

struct UninstallResult {
  bool listFound = false;
  int removed = 0;
  std::vector<std::filesystem::path> kept;     // listed but still there
  std::vector<std::filesystem::path> refused;  // outside the allowed folders
};

// True when the uninstaller may remove `path` of the list of `installFolder`:
// below the install folder (reached without a link that leads out of it),
// one of the desktop files the install writes (isDesktopFileOfInstall), or
// a folder (removed only when empty) below a desktop folder the installer
// writes into or on the way to one of them. Nothing, when the install
// folder is the root, the home or a folder above it.
bool mayUninstall(const std::filesystem::path& path, const std::filesystem::path& installFolder,
                  const DesktopPlaces& places);

// The [uninstall] paths of an install folder's list, in key order.
std::vector<std::filesystem::path> uninstallPaths(const std::filesystem::path& installFolder);

UninstallResult runUninstall(const std::filesystem::path& installFolder, const DesktopPlaces& places);

}  // namespace qb::installer
