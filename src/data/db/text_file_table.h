#pragma once
// A delimited text or CSV file read as a table of lines: every line is one
// record, the whole line its one field, and the program cuts it by the
// source's separator itself. The file is read once when the table opens, in
// the encoding its byte-order mark names; each line is converted to GBK when
// it is read, so that the table holds the file's bytes once and a sparse
// index of its lines, whatever its size. A line longer than the line bound
// refuses the whole file, with a message that says which line. Nothing is
// written beside the file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::data::db {

// The longest line a text source may hold, in bytes of the file:
// `[Database] TextLineLimit` in kilobytes (default 1024; 0 or less takes
// the default).
std::size_t textLineLimit();

class TextFileTable {
 public:
  // Reads the file (a model path, already resolved); false when it cannot
  // be read or a line passes the line bound (boundRefusal says which). An
  // open table is closed first.
  bool open(std::string_view path);
  void close();
  bool isConnected() const { return open_; }

  // Every line counts, a title line included; a last line break ends the
  // last line and starts no record.
  std::int32_t countRows() const { return count_; }
  // Line n (from 1) as GBK without its line break; nothing beyond the last line.
  std::optional<std::string> readRow(std::int32_t n);
  std::int32_t currentRow() const { return currentRow_; }

  const std::string& codePage() const { return codePage_; }
  const std::string& fileName() const { return fileName_; }
  const std::string& folder() const { return folder_; }
  // Why the last open refused a file it could read (GBK, in the UI
  // language); "" when it did not.
  const std::string& boundRefusal() const { return boundRefusal_; }

 private:
  // Where line n (from 1) starts in the bytes.
  std::size_t lineStart(std::int32_t n);
  std::size_t lineEnd(std::size_t start) const;
  std::size_t withoutCarriageReturn(std::size_t start, std::size_t end) const;
  bool indexLines();

  bool open_ = false;
  std::string bytes_;     // the file as it is, its byte-order mark included
  std::size_t unit_ = 1;  // bytes of one code unit: 2 for UTF-16
  bool bigEndian_ = false;
  std::size_t textStart_ = 0;             // after the byte-order mark
  std::vector<std::size_t> checkpoints_;  // the start of every kStride-th line, from line 1
  std::int32_t count_ = 0;
  std::int32_t cursorRow_ = 0;  // the line read last, whose end is cursorNext_
  std::size_t cursorNext_ = 0;
  std::string codePage_;
  std::string fileName_;
  std::string folder_;
  std::string boundRefusal_;
  std::int32_t currentRow_ = 0;
};

}  // namespace qb::data::db
