#pragma once
// A delimited text or CSV file read as a table of records: without a
// separator every line is one record, the whole line its one field; with a
// separator a record is one line as well unless a quoted field holds a line
// break (text_records.h), and the table cuts it into fields by the source's
// cut. The file is read once when the table opens, in the encoding its
// byte-order mark names (or its content tells, text_encoding.h); each
// record is converted to GBK when it is read, so that the table holds the
// file's bytes once and a sparse index of its records, whatever its size.
// A record longer than the line bound, a quote that never closes and NUL
// bytes outside UTF-16 refuse the whole file, with a message that says on
// which line the record or the quote starts. Nothing is written beside the
// file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/text_records.h"

namespace qb::data::db {

// The longest line a text source may hold, in bytes of the file:
// `[Database] TextLineLimit` in kilobytes (default 1024; 0 or less takes
// the default).
std::size_t textLineLimit();

class TextFileTable {
 public:
  // Reads the file (a model path, already resolved) as records of `cut`
  // (whole lines when left out); false when it cannot be read, or is
  // refused (boundRefusal says why). An open table is closed first.
  bool open(std::string_view path, const TextCut& cut = {});
  void close();
  bool isConnected() const { return open_; }

  // Every record counts, a title line included; a last line break ends the
  // last record and starts no other.
  std::int32_t countRows() const { return count_; }
  // Record n (from 1) as GBK without its line break, quotes as written;
  // nothing beyond the last record.
  std::optional<std::string> readRow(std::int32_t n);
  // Record n cut into its fields (GBK); nothing beyond the last record.
  std::optional<std::vector<std::string>> readFields(std::int32_t n);
  std::int32_t currentRow() const { return currentRow_; }

  const std::string& codePage() const { return codePage_; }
  const std::string& fileName() const { return fileName_; }
  const std::string& folder() const { return folder_; }
  // Why the last open refused a file it could read: a record past the line
  // bound, a quote left open (naming the line it opened on), NUL bytes
  // (GBK, in the UI language); "" when it did not.
  const std::string& boundRefusal() const { return boundRefusal_; }

 private:
  TextRecordScanner scanner() const { return TextRecordScanner(bytes_, codePage_, cut_); }
  // Where record n (from 1) starts in the bytes.
  std::size_t recordStart(std::int32_t n);
  // Scans record n from where it starts (into `start`) and moves the
  // cursor past it.
  TextRecordScanner::Record scanRecord(std::int32_t n, std::size_t& start, std::vector<std::string>* fields);
  bool indexRecords();

  bool open_ = false;
  std::string bytes_;  // the file as it is, its byte-order mark included
  TextCut cut_;
  std::size_t textStart_ = 0;             // after the byte-order mark
  std::vector<std::size_t> checkpoints_;  // the start of every kStride-th record, from record 1
  std::int32_t count_ = 0;
  std::int32_t cursorRow_ = 0;  // the record read last, from cursorStart_ to cursorNext_
  std::size_t cursorStart_ = 0;
  std::size_t cursorNext_ = 0;
  std::string codePage_;
  std::string fileName_;
  std::string folder_;
  std::string boundRefusal_;
  std::int32_t currentRow_ = 0;
};

}  // namespace qb::data::db
