#pragma once
// Where the installer puts things. Names taken from the data file are
// outside input: none of them may leave the install folder, whether through
// "..", an absolute path, a drive or a symbolic link on the way.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qb::installer {

// A file-list name ("\" or "/" separators, GBK) as a path below the install
// folder; nothing when it is empty, absolute, names a drive, or holds an
// empty, "." or ".." component.
std::optional<std::filesystem::path> safeRelativeName(std::string_view gbkName);

// A folder-tree name: exactly one safe component.
std::optional<std::filesystem::path> safeComponent(std::string_view gbkName);

// True when no part of `relative` below `root`, the last one included, is a
// symbolic link (parts that do not exist yet are no link).
bool noLinkBelow(const std::filesystem::path& root, const std::filesystem::path& relative);

// True when `path` is `root` or lies below it, compared as written (no link
// is followed); never for an empty root.
bool isBelow(const std::filesystem::path& path, const std::filesystem::path& root);

// The folder typed into the wizard: blanks trimmed, one final separator
// removed; "~" at the start stands for the home folder. Empty when nothing
// is left.
std::string installFolderFromText(std::string text);

// Who installs: a user into the home folder, root for the whole system.
enum class InstallScope { User, System };

InstallScope currentScope();

// The folders the desktop integration writes into.
struct DesktopPlaces {
  std::filesystem::path home;
  std::filesystem::path optFolder;     // where applications are installed
  std::filesystem::path applications;  // .desktop menu entries
  std::filesystem::path mimePackages;  // shared-mime-info sources
  std::filesystem::path mimeDatabase;  // the folder update-mime-database builds
  std::filesystem::path icons;         // the hicolor theme
  std::filesystem::path fonts;
  std::filesystem::path desktop;  // the user's desktop folder
  std::filesystem::path config;   // the user's settings folder, where mimeapps.list lives
};

// From $HOME and the XDG variables for a user; /opt and /usr/local/share for
// root.
DesktopPlaces desktopPlaces(InstallScope scope);

// The proposed install folder. A relative default folder lies under the
// applications folder (~/.local/opt, /opt) when it is to go "under the
// program folder", else under the home folder; an absolute one stays. The
// drive of a folder written for another system ("D:\App") is dropped.
std::string proposedFolder(const std::string& defaultFolder, bool underProgramFiles,
                           const DesktopPlaces& places);

}  // namespace qb::installer
