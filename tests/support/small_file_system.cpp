/*
 * Makes a temporary folder, mounts a size-limited tmpfs on it and takes both away again in the
 * destructor. A refused step in the constructor throws nothing: it leaves the reason in refusal_
 * and mounted_ false. fillLeaving does not look at mounted_, so a caller checks mounted() first.
 */
#include "support/small_file_system.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace qb::test {

namespace {

std::filesystem::path freshFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "qb-small-fs-XXXXXX").string();
  std::vector<char> buffer(name.begin(), name.end());
  // mkdtemp writes the chosen name over the X's, so it needs a writable, null-terminated copy. An
  // empty path tells the constructor that it failed.
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) == nullptr) return {};
  return std::filesystem::path(buffer.data());
}

}  // namespace

SmallFileSystem::SmallFileSystem(std::uintmax_t bytes) : root_(freshFolder()) {
  if (root_.empty()) {
    refusal_ = std::string("no temporary folder to mount on: ") + std::strerror(errno);
    return;
  }
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  if (::mount("tmpfs", root_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    refusal_ = std::string("mounting a small tmpfs is refused here (it needs root): ") + std::strerror(errno);
    return;
  }
  mounted_ = true;
}

SmallFileSystem::~SmallFileSystem() {
  // MNT_DETACH unmounts even while a file inside is still open. This has to come before the remove
  // below, which deletes only an empty folder.
  if (mounted_) ::umount2(root_.c_str(), MNT_DETACH);
  std::error_code ignored;
  if (!root_.empty()) std::filesystem::remove(root_, ignored);
}

bool SmallFileSystem::fillLeaving(std::uintmax_t free) {
  const std::filesystem::path filler = root_ / "filler";
  const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const std::vector<char> block(4096, 'f');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  const off_t size = ::lseek(fd, 0, SEEK_END);
  // With 1,048,576 bytes written and 8,192 to leave free, the filler is cut to 1,040,384. A filler
  // no larger than the room asked for is cut to nothing.
  const off_t keep = size > static_cast<off_t>(free) ? size - static_cast<off_t>(free) : 0;
  const bool cut = ::ftruncate(fd, keep) == 0;
  // close stands first so that the descriptor is released even when the cut failed.
  return ::close(fd) == 0 && cut;
}

bool SmallFileSystem::makeReadOnly() {
  return mounted_ && ::mount("tmpfs", root_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                             nullptr) == 0;
}

std::uintmax_t SmallFileSystem::freeBytes() const {
  struct statvfs status {};
  if (::statvfs(root_.c_str(), &status) != 0) return 0;
  return static_cast<std::uintmax_t>(status.f_bavail) * status.f_frsize;
}

}  // namespace qb::test
