#include "data/db/text_file_table.h"

#include "data/db/text_encoding.h"
#include "data/sources/kind_table.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings_table.h"
#include "platform/text.h"
#include "text/translation_hook.h"

namespace qb::data::db {

namespace {

// Every kStride-th line start is kept: a jump to any line scans at most
// that many lines, and the index takes a few bytes per kStride lines.
constexpr std::int32_t kStride = 256;
constexpr std::size_t kDefaultLineLimitKb = 1024;

}  // namespace

std::size_t textLineLimit() {
  const double kilobytes = platform::settingNumber(platform::setting::kTextLineLimit);
  const bool usable = kilobytes > 0 && kilobytes < (1 << 20);
  return static_cast<std::size_t>(usable ? kilobytes : kDefaultLineLimitKb) * 1024;
}

bool TextFileTable::open(std::string_view path) {
  close();
  fileName_ = fileNameOfPath(path);
  folder_ = std::string(path.substr(0, path.size() - fileName_.size()));
  std::optional<std::string> bytes = platform::readWholeFile(platform::toNativePath(path));
  if (!bytes) {
    codePage_ = "936";
    return false;
  }
  bytes_ = std::move(*bytes);
  codePage_ = detectCodePage(bytes_);
  unit_ = codePage_ == "1200" || codePage_ == "1201" ? 2 : 1;
  bigEndian_ = codePage_ == "1201";
  textStart_ = byteOrderMarkLength(bytes_, codePage_);
  if (!indexLines()) {
    close();
    return false;
  }
  open_ = true;
  return true;
}

void TextFileTable::close() {
  open_ = false;
  std::string().swap(bytes_);
  std::vector<std::size_t>().swap(checkpoints_);
  count_ = 0;
  cursorRow_ = 0;
  cursorNext_ = 0;
  currentRow_ = 0;
}

// The end of the line starting at `start`: the offset of its line feed, or
// of the end of the text (a lone last byte of a UTF-16 file included).
std::size_t TextFileTable::lineEnd(std::size_t start) const {
  if (unit_ == 1) {
    const std::size_t feed = bytes_.find('\n', start);
    return feed == std::string::npos ? bytes_.size() : feed;
  }
  const char first = bigEndian_ ? '\0' : '\n';
  const char second = bigEndian_ ? '\n' : '\0';
  for (std::size_t at = start; at + 1 < bytes_.size(); at += 2)
    if (bytes_[at] == first && bytes_[at + 1] == second) return at;
  return bytes_.size();
}

// A line that ends in a carriage return keeps it out of the record.
std::size_t TextFileTable::withoutCarriageReturn(std::size_t start, std::size_t end) const {
  if (end - start < unit_) return end;
  const std::size_t last = end - unit_;
  const bool carriageReturn =
      unit_ == 1 ? bytes_[last] == '\r'
                 : bytes_[last + (bigEndian_ ? 1 : 0)] == '\r' && bytes_[last + (bigEndian_ ? 0 : 1)] == '\0';
  return carriageReturn ? last : end;
}

bool TextFileTable::indexLines() {
  boundRefusal_.clear();
  const std::size_t limit = textLineLimit();
  std::size_t start = textStart_;
  std::int64_t lines = 0;
  while (start + unit_ <= bytes_.size()) {
    const std::size_t end = lineEnd(start);
    if (lines % kStride == 0) checkpoints_.push_back(start);
    ++lines;
    if (withoutCarriageReturn(start, end) - start > limit) {
      boundRefusal_ = text::translated(platform::gbk("文本文件“")) + fileName_ +
                      text::translated(platform::gbk("”第 ")) + std::to_string(lines) +
                      text::translated(platform::gbk(" 行超过 ")) + std::to_string(limit / 1024) + " KB";
      return false;
    }
    if (lines > INT32_MAX) break;  // a record number is 32 bits
    start = end + unit_;
  }
  count_ = static_cast<std::int32_t>(lines);
  return true;
}

std::size_t TextFileTable::lineStart(std::int32_t n) {
  if (n == cursorRow_ + 1 && cursorRow_ > 0) return cursorNext_;
  const std::int32_t checkpoint = (n - 1) / kStride;
  std::size_t start = checkpoints_[static_cast<std::size_t>(checkpoint)];
  for (std::int32_t line = checkpoint * kStride + 1; line < n; ++line) start = lineEnd(start) + unit_;
  return start;
}

std::optional<std::string> TextFileTable::readRow(std::int32_t n) {
  currentRow_ = n;
  if (n < 1 || n > countRows()) return std::nullopt;
  const std::size_t start = lineStart(n);
  const std::size_t end = lineEnd(start);
  cursorRow_ = n;
  cursorNext_ = end + unit_;
  const std::size_t content = withoutCarriageReturn(start, end);
  return decodeUnmarkedToGbk(std::string_view(bytes_).substr(start, content - start), codePage_);
}

}  // namespace qb::data::db
