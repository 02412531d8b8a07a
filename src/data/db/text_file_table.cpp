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

// Every kStride-th record start is kept: a jump to any record scans at
// most that many records, and the index takes a few bytes per kStride.
constexpr std::int32_t kStride = 256;
constexpr std::size_t kDefaultLineLimitKb = 1024;

// Why a file is not read as records (UTF-8 pieces, each translated; the
// file's name and the numbers between them).
constexpr const char* kFileWord = "文本文件“";
constexpr const char* kLineWord = "”第 ";
constexpr const char* kLongRecord = " 行超过 ";
constexpr const char* kOpenQuote = " 行的引号到文件末尾也没有结束，文件没有读入";
constexpr const char* kNotText = "”含有空字节，又不是 UTF-16 文本，文件没有读入";

std::string piece(const char* utf8) { return text::translated(platform::gbk(utf8)); }

std::string lineRefusal(const std::string& fileName, std::int64_t line, const std::string& what) {
  return piece(kFileWord) + fileName + piece(kLineWord) + std::to_string(line) + what;
}

}  // namespace

std::size_t textLineLimit() {
  const double kilobytes = platform::settingNumber(platform::setting::kTextLineLimit);
  const bool usable = kilobytes > 0 && kilobytes < (1 << 20);
  return static_cast<std::size_t>(usable ? kilobytes : kDefaultLineLimitKb) * 1024;
}

bool TextFileTable::open(std::string_view path, const TextCut& cut) {
  close();
  boundRefusal_.clear();
  cut_ = cut;
  fileName_ = fileNameOfPath(path);
  folder_ = std::string(path.substr(0, path.size() - fileName_.size()));
  std::optional<std::string> bytes = platform::readWholeFile(platform::toNativePath(path));
  if (!bytes) {
    codePage_ = "936";
    return false;
  }
  bytes_ = std::move(*bytes);
  codePage_ = detectCodePage(bytes_);
  textStart_ = byteOrderMarkLength(bytes_, codePage_);
  if (!readsAsText(bytes_, codePage_)) {
    boundRefusal_ = piece(kFileWord) + fileName_ + piece(kNotText);
    close();
    return false;
  }
  if (!indexRecords()) {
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
  cursorStart_ = 0;
  cursorNext_ = 0;
  currentRow_ = 0;
}

bool TextFileTable::indexRecords() {
  const std::size_t limit = textLineLimit();
  const TextRecordScanner records = scanner();
  std::size_t start = textStart_;
  std::int64_t count = 0;
  std::int64_t line = 1;  // the line the record starts on
  while (records.startsRecord(start)) {
    const TextRecordScanner::Record record = records.scan(start);
    if (count % kStride == 0) checkpoints_.push_back(start);
    ++count;
    // A quote left open is told as such whatever follows it: the records
    // after it are not the file's.
    if (record.openQuote) {
      boundRefusal_ = lineRefusal(fileName_, line + record.openQuoteBreaks, piece(kOpenQuote));
      return false;
    }
    if (record.end - start > limit) {
      boundRefusal_ = lineRefusal(fileName_, line, piece(kLongRecord) + std::to_string(limit / 1024) + " KB");
      return false;
    }
    if (count > INT32_MAX) break;  // a record number is 32 bits
    line += 1 + record.breaks;
    start = record.next;
  }
  count_ = static_cast<std::int32_t>(count);
  return true;
}

std::size_t TextFileTable::recordStart(std::int32_t n) {
  if (n == cursorRow_ + 1 && cursorRow_ > 0) return cursorNext_;
  if (n == cursorRow_) return cursorStart_;  // the same record again (its text, then its fields)
  const std::int32_t checkpoint = (n - 1) / kStride;
  std::size_t start = checkpoints_[static_cast<std::size_t>(checkpoint)];
  const TextRecordScanner records = scanner();
  for (std::int32_t record = checkpoint * kStride + 1; record < n; ++record) start = records.scan(start).next;
  return start;
}

TextRecordScanner::Record TextFileTable::scanRecord(std::int32_t n, std::size_t& start,
                                                    std::vector<std::string>* fields) {
  start = recordStart(n);
  const TextRecordScanner::Record record = scanner().scan(start, fields);
  cursorRow_ = n;
  cursorStart_ = start;
  cursorNext_ = record.next;
  return record;
}

std::optional<std::string> TextFileTable::readRow(std::int32_t n) {
  currentRow_ = n;
  if (n < 1 || n > countRows()) return std::nullopt;
  std::size_t start = 0;
  const TextRecordScanner::Record record = scanRecord(n, start, nullptr);
  return scanner().decoded(start, record.end);
}

std::optional<std::vector<std::string>> TextFileTable::readFields(std::int32_t n) {
  currentRow_ = n;
  if (n < 1 || n > countRows()) return std::nullopt;
  std::vector<std::string> fields;
  std::size_t start = 0;
  scanRecord(n, start, &fields);
  return fields;
}

}  // namespace qb::data::db
