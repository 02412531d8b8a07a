#include "installer/uninstall.h"

#include <system_error>

#include "installer/desktop_entries.h"
#include "platform/ini.h"

namespace fs = std::filesystem;

namespace qb::installer {

namespace {

constexpr const char* kMissing = "\x01";

bool isBelow(const fs::path& path, const fs::path& root) {
  if (root.empty()) return false;
  auto rel = path.lexically_relative(root.lexically_normal());
  return !rel.empty() && *rel.begin() != ".." && rel.is_relative();
}

bool allowed(const fs::path& path, const fs::path& installFolder, const DesktopPlaces& places) {
  if (!path.is_absolute() || path.lexically_normal() != path) return false;
  if (path == installFolder || isBelow(path, installFolder)) return true;
  for (const auto& root : {places.applications, places.mimePackages, places.icons, places.fonts, places.desktop})
    if (isBelow(path, root)) return true;
  // The folders the install made for the install folder itself, up from it.
  return isBelow(installFolder, path);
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

UninstallResult runUninstall(const fs::path& folder, const DesktopPlaces& places) {
  UninstallResult result;
  const fs::path installFolder = fs::absolute(folder).lexically_normal();
  std::error_code ec;
  result.listFound = fs::is_regular_file(installFolder / kUninstallListName, ec);
  if (!result.listFound) return result;
  bool fonts = false;
  for (const auto& path : uninstallPaths(installFolder)) {
    if (!allowed(path, installFolder, places)) {
      result.refused.push_back(path);
      continue;
    }
    auto type = fs::symlink_status(path, ec).type();
    if (type == fs::file_type::not_found) continue;
    // remove() takes a link itself and a folder only when it is empty.
    if (fs::remove(path, ec)) {
      ++result.removed;
      fonts = fonts || isBelow(path, places.fonts);
    } else {
      result.kept.push_back(path);
    }
  }
  refreshDesktopCaches(places, false, fonts);
  return result;
}

}  // namespace qb::installer
