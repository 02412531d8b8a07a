/*
 * Turns typed names and names from the data file into paths, and works out the folders an install
 * uses. safeRelativeName, and safeComponent on top of it, judge a name by its text alone, while
 * noLinkBelow looks at the disk, so a caller about to write needs both answers. proposedFolder
 * builds on the places that desktopPlaces derives from the scope and the environment.
 */
#include "installer/install_paths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/paths.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace qb::installer {

namespace {

bool isSafePart(const fs::path& part) {
  const std::string s = part.string();
  return !s.empty() && s != "." && s != ".." && s.find(':') == std::string::npos;
}

// A variable that is set but empty counts as unset, so an empty XDG_DATA_HOME still gives the
// folder under home.
std::string envOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}

std::string trimmedOfBlanks(std::string text) {
  auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<fs::path> safeRelativeName(std::string_view gbkName) {
  if (gbkName.empty() || gbkName.find(':') != std::string_view::npos) return std::nullopt;
  fs::path native = platform::toNativePath(gbkName);
  if (native.empty() || native.is_absolute() || native.has_root_name() || native.has_root_directory())
    return std::nullopt;
  fs::path clean;
  // A trailing separator shows up as an empty last part, so "a/" is refused while "a/b" passes.
  for (const auto& part : native) {
    if (!isSafePart(part)) return std::nullopt;
    clean /= part;
  }
  return clean;
}

std::optional<fs::path> safeComponent(std::string_view gbkName) {
  auto rel = safeRelativeName(gbkName);
  if (!rel || std::distance(rel->begin(), rel->end()) != 1) return std::nullopt;
  return rel;
}

bool noLinkBelow(const fs::path& root, const fs::path& relative) {
  fs::path at = root;
  for (const auto& part : relative) {
    at /= part;
    std::error_code ec;
    auto status = fs::symlink_status(at, ec);
    // Nothing can lie below a part that does not exist, so the walk ends there.
    if (ec || status.type() == fs::file_type::not_found) return true;
    if (status.type() == fs::file_type::symlink) return false;
  }
  return true;
}

bool isBelow(const fs::path& path, const fs::path& root) {
  if (root.empty()) return false;
  // Compares whole components: below /opt/app, /opt/app/x gives "x", but /opt/apple gives
  // "../apple" and is refused. Only the root is normalised here, so `path` must already be
  // lexically normal.
  auto rel = path.lexically_relative(root.lexically_normal());
  return !rel.empty() && *rel.begin() != ".." && rel.is_relative();
}

std::string installFolderFromText(std::string text) {
  text = trimmedOfBlanks(std::move(text));
  // Runs before the "~" test, so "~/" becomes "~" and then the home folder; a lone "/" becomes
  // empty.
  if (!text.empty() && (text.back() == '/' || text.back() == '\\')) text.pop_back();
  if (text == "~" || text.rfind("~/", 0) == 0) text = envOr("HOME", "/") + text.substr(1);
  return text;
}

InstallScope currentScope() { return ::geteuid() == 0 ? InstallScope::System : InstallScope::User; }

DesktopPlaces desktopPlaces(InstallScope scope) {
  DesktopPlaces p;
  p.home = envOr("HOME", "/root");
  if (scope == InstallScope::System) {
    p.optFolder = "/opt";
    fs::path share = "/usr/local/share";
    p.applications = share / "applications";
    p.mimePackages = share / "mime" / "packages";
    p.mimeDatabase = share / "mime";
    p.icons = share / "icons" / "hicolor";
    p.fonts = share / "fonts";
  } else {
    p.optFolder = p.home / ".local" / "opt";
    fs::path share = envOr("XDG_DATA_HOME", (p.home / ".local" / "share").string());
    p.applications = share / "applications";
    p.mimePackages = share / "mime" / "packages";
    p.mimeDatabase = share / "mime";
    p.icons = share / "icons" / "hicolor";
    p.fonts = share / "fonts";
  }
  p.desktop = envOr("XDG_DESKTOP_DIR", (p.home / "Desktop").string());
  p.config = envOr("XDG_CONFIG_HOME", (p.home / ".config").string());
  return p;
}

std::string proposedFolder(const std::string& defaultFolder, bool underProgramFiles,
                           const DesktopPlaces& places) {
  // Converted before the separators are changed, because the second byte of a GBK character can
  // have the value of a backslash.
  std::string folder = platform::gbkToUtf8(defaultFolder);
  for (auto& c : folder)
    if (c == '\\') c = '/';
  if (folder.rfind('/', 0) == 0 && !(folder.size() > 1 && folder[1] == '/')) {
    // "/x" is absolute here; "\x" written for a drive root means the user's own root
    if (defaultFolder.rfind('/', 0) == 0) return folder;
    return (places.home / folder.substr(1)).string();
  }
  if (folder.size() >= 2 && folder[1] == ':') {
    // Leading separators must go: joining an absolute path would replace the home folder. "D:\App"
    // becomes "App" below home.
    std::string rest = folder.substr(2);
    while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
    return (places.home / rest).string();
  }
  fs::path base = underProgramFiles ? places.optFolder : places.home;
  return folder.empty() ? base.string() + "/" : (base / folder).string();
}

}  // namespace qb::installer
