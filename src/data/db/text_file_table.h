#pragma once
// A delimited text or CSV file read as a table of lines: every line is one
// record, the whole line its one field, and the program cuts it by the
// source's separator itself. The file is read once when the table opens and
// converted to GBK from the encoding its byte-order mark names; nothing is
// written beside it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::data::db {

class TextFileTable {
 public:
  // Reads the file (a model path, already resolved); false when it cannot
  // be read. An open table is closed first.
  bool open(std::string_view path);
  void close();
  bool isConnected() const { return open_; }

  // Every line counts, a title line included; a last line break ends the
  // last line and starts no record.
  std::int32_t countRows() const { return static_cast<std::int32_t>(lines_.size()); }
  // Line n (from 1) without its line break; nothing beyond the last line.
  std::optional<std::string> readRow(std::int32_t n);
  std::int32_t currentRow() const { return currentRow_; }

  const std::string& codePage() const { return codePage_; }
  const std::string& fileName() const { return fileName_; }
  const std::string& folder() const { return folder_; }

 private:
  bool open_ = false;
  std::vector<std::string> lines_;
  std::string codePage_;
  std::string fileName_;
  std::string folder_;
  std::int32_t currentRow_ = 0;
};

}  // namespace qb::data::db
