// Any bytes as an install's uninstall.ini: the list is read as the
// uninstaller reads it, with the default-application lines the install
// added, and every path of it is judged: none outside the install folder,
// other than the desktop files the install writes (and folders, removed
// only when empty), may be removed. Nothing is removed here. Nothing
// crashes, reaches undefined behaviour, hangs or takes memory without bound.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "input_file.h"
#include "installer/default_applications.h"
#include "installer/desktop_entries.h"
#include "installer/install_paths.h"
#include "installer/uninstall.h"
#include "platform/ini.h"

namespace fs = std::filesystem;

namespace {

qb::installer::DesktopPlaces placesBelow(const fs::path& home) {
  qb::installer::DesktopPlaces places;
  places.home = home;
  places.optFolder = home / ".local" / "opt";
  places.applications = home / ".local" / "share" / "applications";
  places.mimePackages = home / ".local" / "share" / "mime" / "packages";
  places.mimeDatabase = home / ".local" / "share" / "mime";
  places.icons = home / ".local" / "share" / "icons" / "hicolor";
  places.fonts = home / ".local" / "share" / "fonts";
  places.desktop = home / "Desktop";
  places.config = home / ".config";
  return places;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path home = qb::fuzz::inputFolder().path();
  const fs::path installFolder = home / ".local" / "opt" / "quilbar";
  static const bool made = fs::create_directories(installFolder);
  (void)made;
  const qb::installer::DesktopPlaces places = placesBelow(home);
  {
    std::ofstream out(installFolder / qb::installer::kUninstallListName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  (void)qb::installer::readAddedDefaults(
      qb::platform::ProfileFile(installFolder / qb::installer::kUninstallListName));
  for (const fs::path& path : qb::installer::uninstallPaths(installFolder)) {
    if (!qb::installer::mayUninstall(path, installFolder, places)) continue;
    // Whatever may go lies in the install folder, is a desktop file of the
    // install, or is a folder.
    const bool inside = path == installFolder || qb::installer::isBelow(path, installFolder);
    std::error_code ec;
    if (!inside && !qb::installer::isDesktopFileOfInstall(path, places) &&
        !fs::is_directory(fs::symlink_status(path, ec)))
      __builtin_trap();
  }
  return 0;
}
