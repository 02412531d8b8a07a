#pragma once
// The file a PDF is written into: buffered, every write, flush, sync and
// close checked. The first failure is kept with the system's words for it
// and every later write is refused, so that a writer asks once, at the end,
// whether the file is whole.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qb::platform::gdi {

class PdfOutputFile {
 public:
  PdfOutputFile() = default;
  ~PdfOutputFile();
  PdfOutputFile(const PdfOutputFile&) = delete;
  PdfOutputFile& operator=(const PdfOutputFile&) = delete;

  // Creates (or empties) the file; false with error() when it cannot.
  bool open(const std::filesystem::path& path);
  void write(std::string_view bytes);
  // Bytes handed to write() so far: the offset of the next byte.
  uint64_t offset() const { return offset_; }
  // Writes what is buffered, syncs the file to the disk and closes it;
  // false with error() when any of it, or any earlier write, failed.
  bool close();
  // Closes without syncing and removes the file (a failed job).
  void discard();
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  void flushBuffer();
  void failWith(int errorNumber, const char* what);

  std::filesystem::path path_;
  int fd_ = -1;
  bool regular_ = false;
  std::vector<char> buffer_;
  uint64_t offset_ = 0;
  std::string error_;
};

// The message of a failed write (GBK): what failed (UTF-8, "无法写入 PDF
// 文件"), then why, as the program says a full or read-only disk
// (fileErrorText), else in the system's own words.
std::string fileErrorMessage(int errorNumber, const char* what);

}  // namespace qb::platform::gdi
