#include "installer/uninstall.h"

#include <algorithm>
#include <iterator>
#include <system_error>

#include "installer/default_applications.h"
#include "installer/desktop_entries.h"
#include "installer/install_paths.h"
#include "platform/ini.h"

namespace fs = std::filesystem;

namespace qb::installer {

namespace {

constexpr const char* kMissing = "\x01";

}  // namespace

namespace {

// The folder that holds `path` is where its name says, below `root`: no
// link on the way (one a list's author made in the install folder) leads
// out of it.
bool reachedBelow(const fs::path& path, const fs::path& root) {
  std::error_code ec;
  const fs::path folder = fs::weakly_canonical(path.parent_path(), ec);
  if (ec) return false;
  const fs::path top = fs::weakly_canonical(root, ec);
  return !ec && (folder == top || isBelow(folder, top));
}

// An install folder that holds the user's own files (the root, the home or
// a folder above it) is no folder of an install: nothing of its list goes.
bool isInstallFolderOfItsOwn(const fs::path& installFolder, const DesktopPlaces& places) {
  return installFolder.has_relative_path() && installFolder != places.home &&
         !isBelow(places.home, installFolder);
}

}  // namespace

bool mayUninstall(const fs::path& path, const fs::path& installFolder, const DesktopPlaces& places) {
  if (!path.is_absolute() || path.lexically_normal() != path) return false;
  if (!isInstallFolderOfItsOwn(installFolder, places)) return false;
  if (path == installFolder) return true;
  if (isBelow(path, installFolder)) return reachedBelow(path, installFolder);
  // A path that cannot be looked at (a name longer than a file system
  // holds) is none the install made.
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) return false;
  const bool folder = fs::is_directory(status);
  // Outside the install folder only the desktop files the install writes,
  // by their places and names: never another file of those folders, which
  // hold the user's own (the desktop, other programs' menu entries, fonts).
  if (!folder) return isDesktopFileOfInstall(path, places);
  // Folders go only when empty: below a desktop folder, or made on the way
  // to one or to the install folder.
  for (const auto& root :
       {places.applications, places.mimePackages, places.icons, places.fonts, places.desktop})
    if (isBelow(path, root) || isBelow(root, path)) return true;
  // The settings folder holds the user's own files: only the folders the
  // install made on the way to mimeapps.list.
  return isBelow(installFolder, path) || isBelow(places.config, path);
}

namespace {

std::size_t depth(const fs::path& path) {
  return static_cast<std::size_t>(std::distance(path.begin(), path.end()));
}

}  // namespace

std::vector<fs::path> uninstallPaths(const fs::path& installFolder) {
  platform::ProfileFile list(installFolder / kUninstallListName);
  std::vector<fs::path> paths;
  for (int key = 1;; ++key) {
    std::string value = list.readString("uninstall", std::to_string(key), kMissing);
    if (value == kMissing) break;
    paths.emplace_back(value);
  }
  return paths;
}

namespace {

bool isEmptyFolder(const fs::path& dir) {
  std::error_code ec;
  return !fs::exists(dir, ec) || fs::is_empty(dir, ec);
}

// The desktop's caches in a folder the install made: what the cache tools
// wrote there goes with the folder once nothing else is left in it.
void removeCachesOf(const fs::path& dir, const DesktopPlaces& places) {
  std::error_code ec;
  // The walks go on past an entry that does not read, never throwing.
  if (dir == places.applications) {
    bool onlyCache = true;
    for (fs::directory_iterator e(dir, ec), end; !ec && e != end; e.increment(ec))
      onlyCache = onlyCache && e->path().filename() == "mimeinfo.cache";
    if (onlyCache && !ec) fs::remove(dir / "mimeinfo.cache", ec);
  } else if (dir == places.mimeDatabase && isEmptyFolder(places.mimePackages)) {
    // Without a package the whole folder is update-mime-database's output.
    std::error_code removing;
    for (fs::directory_iterator e(dir, ec), end; !ec && e != end; e.increment(ec))
      fs::remove_all(e->path(), removing);
  }
}

}  // namespace

UninstallResult runUninstall(const fs::path& folder, const DesktopPlaces& places) {
  UninstallResult result;
  std::error_code ec;
  const fs::path installFolder = fs::absolute(folder, ec).lexically_normal();
  result.listFound = fs::is_regular_file(installFolder / kUninstallListName, ec);
  if (!result.listFound) return result;
  // Read before the list itself goes with the files.
  const AddedDefaults added = readAddedDefaults(platform::ProfileFile(installFolder / kUninstallListName));
  std::vector<fs::path> folders;
  bool fonts = false;
  // Files and links first; folders once the caches no longer name what was in them.
  for (const auto& path : uninstallPaths(installFolder)) {
    if (!mayUninstall(path, installFolder, places)) {
      result.refused.push_back(path);
      continue;
    }
    auto type = fs::symlink_status(path, ec).type();
    if (type == fs::file_type::not_found) continue;
    if (type == fs::file_type::directory) {
      folders.push_back(path);
    } else if (fs::remove(path, ec)) {
      ++result.removed;
      fonts = fonts || isBelow(path, places.fonts);
    } else {
      result.kept.push_back(path);
    }
  }
  removeAddedDefaults(added, places);
  refreshDesktopCaches(places, false, fonts);
  // Deepest first, whatever order the installs over one another listed them in.
  std::stable_sort(folders.begin(), folders.end(),
                   [](const fs::path& a, const fs::path& b) { return depth(a) > depth(b); });
  for (const auto& dir : folders) {
    removeCachesOf(dir, places);
    if (fs::remove(dir, ec))
      ++result.removed;  // only when empty
    else
      result.kept.push_back(dir);
  }
  return result;
}

}  // namespace qb::installer
