/*
 * Converts each path to its native form and passes whole-file work on to the platform layer.
 */
#include "file/file_access.h"

#include <cerrno>
#include <system_error>

#include "platform/files.h"
#include "platform/paths.h"

namespace qb::file {

std::optional<std::string> readWholeFile(const std::string& path) {
  return platform::readWholeFile(platform::toNativePath(path));
}

bool fileExists(const std::string& path) {
  // With an error code given, is_regular_file answers false instead of throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(platform::toNativePath(path), error);
}

bool writeFileReplacing(const std::string& path, const std::string& bytes) {
  if (path.empty()) {
    // errno is set here because no system call is made that would set it.
    errno = ENOENT;
    return false;
  }
  return platform::writeWholeFile(platform::toNativePath(path), bytes);
}

bool copyFileReplacing(const std::string& source, const std::string& target) {
  // The source is read in full first, so an unreadable one leaves the target untouched.
  const auto bytes = readWholeFile(source);
  return bytes && writeFileReplacing(target, *bytes);
}

}  // namespace qb::file
