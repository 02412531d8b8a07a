#pragma once
// The designer's place on the Linux desktop: menu entries (.desktop files)
// with the open command and the quick-print action, the label, print and
// batch data file types (shared-mime-info), the hicolor icons and the fonts
// the product ships. Everything written is returned, in the order the
// uninstaller is to remove it.
#include <filesystem>
#include <string>
#include <vector>

#include "installer/data_file.h"
#include "installer/install_paths.h"

namespace qb::installer {

// The MIME types of the product's files, in the order they are registered.
struct FileTypeRow {
  const char* extension;
  const char* mimeType;
  const char* comment;
  const char* iconName;
  bool openedByDesigner;
};
const std::vector<FileTypeRow>& fileTypeRows();

// The desktop file of the designer's menu entry; xdg-mime names it as the
// default application of the label and batch data types.
inline constexpr const char* kDesignerDesktopFile = "quilbar.desktop";
inline constexpr const char* kUninstallDesktopFile = "quilbar-uninstall.desktop";
// The uninstaller installed beside the designer (the installer itself).
inline constexpr const char* kUninstallerName = "uninstall";
inline constexpr const char* kUninstallListName = "uninstall.ini";
// The row name that stands for the uninstall shortcut (GBK " 卸载文件 ").
extern const char* const kUninstallRowName;

// True when `path` (absolute, lexically normal) is one of the files
// writeDesktopEntries writes into the desktop's places: by its folder and
// its name alone, whatever a list says it is.
bool isDesktopFileOfInstall(const std::filesystem::path& path, const DesktopPlaces& places);

struct DesktopRequest {
  const SetupHeader* header = nullptr;
  std::filesystem::path installFolder;
  std::filesystem::path mainProgram;  // empty when the data file has none
  DesktopPlaces places;
  bool programGroup = false;    // menu entries of the shortcut rows
  bool desktopLink = false;     // a launcher on the user's desktop
  bool uninstallEntry = false;  // a menu entry that runs the uninstaller
};

struct DesktopResult {
  std::vector<std::filesystem::path> written;  // files, then the folders made for them
  bool uninstallShortcutMade = false;
  std::filesystem::path uninstallEntry;  // empty when none was made
  std::filesystem::path desktopLink;     // the launcher on the desktop; empty when none was made
  bool fontAdded = false;
};

// Writes every entry the request asks for; a write that fails is passed over.
DesktopResult writeDesktopEntries(const DesktopRequest& request);

// A desktop-entry string value: control characters dropped (a line break
// would start a new key).
std::string desktopValue(const std::string& utf8);
// A program path quoted for a desktop entry's Exec key.
std::string execQuoted(const std::string& path);

// The caches the desktop reads: the MIME database, the menu's file-type
// index, the default application of the label types, the font cache. Tools
// that are missing are passed over.
void refreshDesktopCaches(const DesktopPlaces& places, bool setDefaults, bool fontsChanged);

}  // namespace qb::installer
