#include "platform/gdi/pdf/pdf_output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files.h"
#include "platform/partial_files.h"
#include "platform/text.h"

namespace qb::platform::gdi {
namespace {
constexpr size_t kBufferBytes = size_t{256} << 10;
}  // namespace

std::string fileErrorMessage(int errorNumber, const char* what) {
  return gbk(std::string(what) + "：" + fileErrorText(errorNumber));
}

PdfOutputFile::~PdfOutputFile() {
  if (fd_ >= 0) discard();
}

bool PdfOutputFile::open(const std::filesystem::path& path) {
  path_ = path;
  // The job's partial or spool file was made before the job: a fault on
  // another thread that ended the run in between has removed it, and
  // making it again here would leave it behind when the process ends.
  const int create = isRegisteredPartialFile(path) ? 0 : O_CREAT;
  fd_ = ::open(path.c_str(), O_WRONLY | create | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    failWith(errno, "无法创建 PDF 文件");
    return false;
  }
  // Only a file of our own is removed when the job fails, never a device
  // or whatever else the path names.
  struct stat info {};
  regular_ = ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
  buffer_.reserve(kBufferBytes);
  return true;
}

void PdfOutputFile::failWith(int errorNumber, const char* what) {
  if (error_.empty()) error_ = fileErrorMessage(errorNumber, what);
}

void PdfOutputFile::write(std::string_view bytes) {
  offset_ += bytes.size();
  if (failed() || fd_ < 0) return;
  if (buffer_.size() + bytes.size() > kBufferBytes) flushBuffer();
  if (bytes.size() >= kBufferBytes) {
    // A large stream goes straight to the file.
    buffer_.assign(bytes.begin(), bytes.end());
    flushBuffer();
    buffer_.shrink_to_fit();
    buffer_.reserve(kBufferBytes);
    return;
  }
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

void PdfOutputFile::flushBuffer() {
  const char* data = buffer_.data();
  size_t left = buffer_.size();
  while (left > 0 && !failed()) {
    const ssize_t n = ::write(fd_, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failWith(n < 0 ? errno : ENOSPC, "无法写入 PDF 文件");
      break;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  buffer_.clear();
}

bool PdfOutputFile::close() {
  if (fd_ < 0) return !failed();
  if (!failed()) flushBuffer();
  if (!failed() && ::fsync(fd_) != 0) failWith(errno, "无法把 PDF 文件写到磁盘上");
  if (::close(fd_) != 0) failWith(errno, "无法关闭 PDF 文件");
  fd_ = -1;
  return !failed();
}

void PdfOutputFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!path_.empty() && regular_) {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }
}

}  // namespace qb::platform::gdi
