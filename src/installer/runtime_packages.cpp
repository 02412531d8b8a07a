#include "installer/runtime_packages.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <string_view>

namespace qb::installer {

namespace {

// Debian 12's packages behind the libraries of scripts/install-deps.sh
// that the designer uses when it runs.
constexpr const char* kRuntimePackages[] = {
    // Qt, its platform plugins, SVG pictures and Chinese dialogs
    "libqt6core6",
    "libqt6gui6",
    "libqt6widgets6",
    "libqt6printsupport6",
    "libqt6network6",
    "libqt6svg6",
    "qt6-qpa-plugins",
    "qt6-translations-l10n",
    // pictures, files, text
    "zlib1g",
    "libpng16-16",
    "libjpeg62-turbo",
    "libtiff6",
    "libdeflate0",
    "libicu72",
    "libopencc1.1",
    "libglib2.0-0",
    "libboost-regex1.74.0",
    "libdmtx0b",
    "libnettle8",
    // printing
    "libcups2",
    // data sources
    "libsqlite3-0",
    "libmariadb3",
    "libodbc2",
    "libmdb3",
    "libfreexl1",
    "libzip4",
    "libexpat1",
    "libxlsxwriter4",
    "libshp2",
    // fonts and icons
    "fonts-noto-cjk",
    "fonts-liberation2",
    "fonts-dejavu-core",
    "adwaita-icon-theme",
};

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

// The installed packages of a dpkg status file: each paragraph's Package
// whose Status ends in "installed" ("install ok installed").
std::optional<std::set<std::string>> installedPackages(const std::filesystem::path& status) {
  std::ifstream in(status);
  if (!in) return std::nullopt;
  std::set<std::string> installed;
  std::string line, package;
  bool isInstalled = false;
  const auto endParagraph = [&] {
    if (!package.empty() && isInstalled) installed.insert(package);
    package.clear();
    isInstalled = false;
  };
  while (std::getline(in, line)) {
    const std::string_view l = line;
    if (trimmed(l).empty()) {
      endParagraph();
    } else if (l.starts_with("Package:")) {
      package = std::string(trimmed(l.substr(8)));
    } else if (l.starts_with("Status:")) {
      isInstalled = trimmed(l.substr(7)) == "install ok installed";
    }
  }
  endParagraph();
  return installed;
}

}  // namespace

std::span<const char* const> designerRuntimePackages() { return kRuntimePackages; }

std::vector<std::string> missingPackages(std::span<const char* const> wanted,
                                         const std::filesystem::path& status) {
  const std::optional<std::set<std::string>> installed = installedPackages(status);
  std::vector<std::string> missing;
  if (!installed) return missing;
  for (const char* package : wanted)
    if (!installed->contains(package)) missing.emplace_back(package);
  return missing;
}

std::string missingPackagesNotice(const std::vector<std::string>& missing) {
  if (missing.empty()) return {};
  std::string names;
  for (const std::string& package : missing) names += (names.empty() ? "" : " ") + package;
  return "运行 Quilbar 还需要以下软件包：" + names +
         "\n以管理员身份运行以下命令安装：\nsudo apt-get install " + names;
}

}  // namespace qb::installer
