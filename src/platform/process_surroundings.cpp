#include "platform/process_surroundings.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace qb::platform {

namespace {

bool descriptorClosed(int fd) { return ::fcntl(fd, F_GETFD) == -1 && errno == EBADF; }

std::optional<std::filesystem::path> absoluteFolder(const char* text) {
  if (text == nullptr || *text == '\0') return std::nullopt;
  std::filesystem::path folder(text);
  if (!folder.is_absolute()) return std::nullopt;
  return folder;
}

std::optional<std::filesystem::path> accountHomeFolder() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
         buffer.size() < (std::size_t{1} << 20))
    buffer.resize(buffer.size() * 2);
  return found ? absoluteFolder(found->pw_dir) : std::nullopt;
}

}  // namespace

void openClosedStandardStreams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (!descriptorClosed(fd)) continue;
    const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    // The lowest free number is the closed stream's own; anything else is
    // moved onto it.
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

std::optional<std::filesystem::path> userHomeFolder() {
  if (std::optional<std::filesystem::path> home = absoluteFolder(std::getenv("HOME"))) return home;
  return accountHomeFolder();
}

void settleHomeFolder() {
  if (absoluteFolder(std::getenv("HOME"))) return;
  if (const std::optional<std::filesystem::path> home = accountHomeFolder())
    ::setenv("HOME", home->c_str(), 1);
}

}  // namespace qb::platform
