#include "data/db/text_file_table.h"

#include "data/db/text_encoding.h"
#include "data/sources/kind_table.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace qb::data::db {

namespace {

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos) end = text.size();
    if (end > start && text[end - 1] == '\r') --end;
    lines.emplace_back(text, start, end - start);
    start = next;
  }
  return lines;
}

}  // namespace

bool TextFileTable::open(std::string_view path) {
  close();
  fileName_ = fileNameOfPath(path);
  folder_ = std::string(path.substr(0, path.size() - fileName_.size()));
  const std::optional<std::string> bytes = platform::readWholeFile(platform::toNativePath(path));
  if (!bytes) {
    codePage_ = "936";
    return false;
  }
  codePage_ = detectCodePage(*bytes);
  lines_ = splitLines(decodeToGbk(*bytes, codePage_));
  open_ = true;
  return true;
}

void TextFileTable::close() {
  open_ = false;
  lines_.clear();
  currentRow_ = 0;
}

std::optional<std::string> TextFileTable::readRow(std::int32_t n) {
  currentRow_ = n;
  if (n < 1 || n > countRows()) return std::nullopt;
  return lines_[static_cast<std::size_t>(n - 1)];
}

}  // namespace qb::data::db
