#pragma once
// The Debian packages the installed designer needs at run time (its
// libraries, the client libraries it loads when a source of their kind
// connects, Qt's platform plugins and translations, the fonts it relies
// on), and which of them this machine lacks: the install names those with
// the command that installs them, instead of a designer that does not start
// or a source kind that fails later.
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace qb::installer {

std::span<const char* const> designerRuntimePackages();

// Where dpkg keeps what is installed.
inline constexpr const char* kDpkgStatusFile = "/var/lib/dpkg/status";

// The packages of `wanted` that dpkg's status file does not list as
// installed ("install ok installed"), in the order of `wanted`; nothing when
// the file does not read (no Debian system: nothing can be said).
std::vector<std::string> missingPackages(std::span<const char* const> wanted,
                                         const std::filesystem::path& status = kDpkgStatusFile);

// The notice of missing packages (UTF-8), empty when none is missing:
// "运行 Quilbar 还需要以下软件包：a b\n以管理员身份运行以下命令安装：\nsudo apt-get install a b".
std::string missingPackagesNotice(const std::vector<std::string>& missing);

}  // namespace qb::installer
