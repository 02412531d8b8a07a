#include "platform/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/partial_files.h"
#include "platform/paths.h"

namespace qb::platform {

namespace {

// A file descriptor closed when it goes out of scope, unless taken.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  FileHandle(FileHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  FileHandle& operator=(FileHandle&&) = delete;
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now; false when the close reports an error (a write that failed late).
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Opens a regular file for reading. The open does not wait on a named pipe
// or a device, and anything but a regular file is refused; `size` is the
// file's size at the time of opening.
FileHandle openRegularFile(const std::filesystem::path& path, std::uintmax_t& size) {
  FileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat status {};
  if (!file.valid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return FileHandle(-1);
  size = static_cast<std::uintmax_t>(status.st_size);
  return file;
}

// Up to `limit` bytes from the file's current position; nothing on a read
// error. When `refuseLonger`, the reads ask for one byte beyond `limit` and
// no more: that byte tells a file longer than it claims (one that grew, or
// a special file such as /proc/self/pagemap that says it is empty and reads
// without end), which is refused.
std::optional<std::string> readUpTo(int fd, std::uintmax_t limit, bool refuseLonger) {
  std::string bytes(static_cast<size_t>(limit) + (refuseLonger ? 1 : 0), '\0');
  size_t have = 0;
  while (have < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    have += static_cast<size_t>(got);
  }
  if (have > limit) return std::nullopt;
  bytes.resize(have);
  return bytes;
}

// A new, empty file beside `target` whose name no other file has, created
// with the permissions a new file gets; `name` receives its path.
FileHandle createSibling(const std::filesystem::path& target, std::filesystem::path& name) {
  static std::atomic<unsigned> counter{0};
  const auto stamp =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  // However long the target's name, the sibling's fits the file system.
  const std::filesystem::path base =
      target.parent_path() / cutNativeName(target.filename().string(), NAME_MAX - kUniqueNameBytes);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = base;
    name += "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
            std::to_string(stamp % 1000000007ULL) + ".part";
    // Known before it exists: a process ended between the creation and the
    // registration would leave it behind. The name holds this process's
    // number, so a file already there under it is one a dead process left.
    registerPartialFile(name);
    FileHandle file(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
    if (file.valid()) return file;
    const int error = errno;
    forgetPartialFile(name);
    errno = error;
    if (error != EEXIST) return file;
  }
  return FileHandle(-1);
}

// The file a write to `path` replaces: a link is followed to its target.
std::filesystem::path replacedFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
  return error ? path : resolved;
}

// Makes the rename itself durable; a folder that cannot be synced (some file
// systems refuse it) leaves the file replaced all the same.
void syncFolder(const std::filesystem::path& folder) {
  FileHandle dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

}  // namespace

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(put));
  }
  return true;
}

std::filesystem::path programFolderPath() {
  if (const char* home = std::getenv("QUILBAR_HOME"); home != nullptr && *home != '\0') {
    std::filesystem::path folder(home);
    // "dir/" and "dir" name the same folder; keep the form without separator.
    return folder.has_filename() ? folder : folder.parent_path();
  }
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path(error);
  return executable.parent_path();
}

std::string programFolder() { return fromNativePath(programFolderPath()); }

std::filesystem::path userDataFolderPath() {
  return std::filesystem::path(
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::uintmax_t limit) {
  std::uintmax_t size = 0;
  FileHandle file = openRegularFile(path, size);
  if (!file.valid() || size > limit) return std::nullopt;
  // The size fstat gave is all a whole-file read takes.
  return readUpTo(file.get(), size, true);
}

std::optional<std::string> readFileStart(const std::filesystem::path& path, std::size_t count) {
  std::uintmax_t size = 0;
  FileHandle file = openRegularFile(path, size);
  if (!file.valid()) return std::nullopt;
  return readUpTo(file.get(), std::min<std::uintmax_t>(size, count), false);
}

bool isRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool writeWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path target = replacedFile(path);
  // What an earlier write of this file left when its process was killed.
  clearStalePartialFiles(target.parent_path(), target.filename().string() + ".");
  std::filesystem::path temporary;
  FileHandle file = createSibling(target, temporary);
  if (!file.valid()) return false;
  struct stat old {};
  bool ok = true;
  if (::stat(target.c_str(), &old) == 0) ok = ::fchmod(file.get(), old.st_mode & 07777) == 0;
  // Every step is checked: a full disk may show only at the sync or the close.
  ok = ok && writeAll(file.get(), bytes) && ::fsync(file.get()) == 0;
  ok = file.close() && ok;
  ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    const int error = errno;
    ::unlink(temporary.c_str());
    forgetPartialFile(temporary);
    errno = error;
    return false;
  }
  forgetPartialFile(temporary);
  syncFolder(target.parent_path());
  return true;
}

std::string fileErrorText(int errorNumber) {
  switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
      return "磁盘空间不足";
    case EACCES:
    case EPERM:
      return "没有写入该位置的权限";
    case EROFS:
      return "磁盘是只读的";
    case ENOENT:
    case ENOTDIR:
      return "文件夹不存在";
    case EISDIR:
      return "该名称已是一个文件夹";
    case ENAMETOOLONG:
      return "文件名太长";
    case EFBIG:
      return "文件太大，磁盘放不下";
    case EIO:
      return "磁盘读写错误";
    default:
      return std::strerror(errorNumber);
  }
}

bool folderAcceptsNewFiles(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return false;
  std::filesystem::path probe;
  FileHandle file = createSibling(folder / ".qb-probe", probe);
  if (!file.valid()) return false;
  file.close();
  ::unlink(probe.c_str());
  forgetPartialFile(probe);
  return true;
}

bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: a second link fails when
  // the name is taken, whoever takes it at the same time; a folder or a file
  // system without links looks first, then renames.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return true;
  }
  if (errno == EEXIST) return false;
  std::error_code error;
  if (std::filesystem::exists(std::filesystem::symlink_status(to, error))) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

std::optional<std::filesystem::path> createUniqueFile(const std::filesystem::path& target) {
  std::filesystem::path name;
  FileHandle file = createSibling(target, name);
  if (!file.valid()) return std::nullopt;
  return name;
}

namespace {

// Removes what the folder holds, going on past what refuses to go.
void removeFolderContent(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind;
    if (it->is_directory(kind) && !it->is_symlink(kind)) removeFolderContent(it->path());
    std::error_code removal;
    std::filesystem::remove(it->path(), removal);
  }
}

}  // namespace

bool removeFolderTree(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(folder, error);
  if (error || !std::filesystem::is_directory(status)) return false;
  if (folder.empty() || folder == folder.root_path()) return false;
  removeFolderContent(folder);
  return std::filesystem::remove(folder, error) && !error;
}

}  // namespace qb::platform
