#include "data/db/connect_sockets.h"

#include <sys/socket.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <system_error>

namespace qb::data::db {

namespace {

// Calls visit(descriptor, inode) for every socket the process holds.
void forEachSocket(const std::function<void(int, ino_t)>& visit) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    char* end = nullptr;
    const std::string name = entry.path().filename().string();
    const long descriptor = std::strtol(name.c_str(), &end, 10);
    if (end == name.c_str() || *end != '\0') continue;
    struct stat status {};
    if (fstat(static_cast<int>(descriptor), &status) == 0 && S_ISSOCK(status.st_mode))
      visit(static_cast<int>(descriptor), status.st_ino);
  }
}

}  // namespace

SocketSnapshot::SocketSnapshot() {
  forEachSocket([this](int, ino_t inode) { sockets_.insert(inode); });
}

void SocketSnapshot::shutDownNewSockets() const {
  forEachSocket([this](int descriptor, ino_t inode) {
    if (!sockets_.contains(inode)) shutdown(descriptor, SHUT_RDWR);
  });
}

}  // namespace qb::data::db
