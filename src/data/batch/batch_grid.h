#pragma once
// The grid of the batch compilation window as data. Row 0 is the header
// row; every further row is one record: column 0 its enabled flag (only
// enabled records are exported), column 1 its copy count as a text, columns
// 2 and up its field texts. The row count includes the header row, so a grid
// without records has one row.

#include <cstdint>
#include <string>
#include <vector>

namespace qb::data {

inline constexpr int kBatchEnabledColumn = 0;
inline constexpr int kBatchCopiesColumn = 1;
inline constexpr int kBatchFirstDataColumn = 2;
inline constexpr int kBatchResetColumns = 3;
// The copy count of every record the window makes.
inline constexpr const char* kBatchOneCopy = "1";

// The header words in the UI language (GBK): the opener translates them.
struct BatchHeaderWords {
  std::string enabled;  // "启用"
  std::string copies;   // "数量"
  std::string field;    // "字段", followed by the column's number from 1
};
// The words as stored (simplified Chinese).
BatchHeaderWords storedBatchHeaderWords();

struct BatchRecord {
  bool enabled = true;
  // Columns 1 to the last: the copy count, then the field texts.
  std::vector<std::string> texts;
};

class BatchGrid {
 public:
  // The grid as resetBatchGrid leaves it (three columns, the header only).
  BatchGrid();
  explicit BatchGrid(const BatchHeaderWords& words);

  int rowCount() const { return static_cast<int>(records_.size()) + 1; }
  int columnCount() const { return static_cast<int>(headers_.size()); }
  int recordCount() const { return static_cast<int>(records_.size()); }

  const std::string& header(int column) const { return headers_.at(static_cast<std::size_t>(column)); }
  void setHeader(int column, std::string text) {
    headers_.at(static_cast<std::size_t>(column)) = std::move(text);
  }

  // Rows from 1. Texts of column 0 do not exist: its cells are check states.
  bool enabled(int row) const { return record(row).enabled; }
  void setEnabled(int row, bool on) { record(row).enabled = on; }
  const std::string& text(int row, int column) const;
  void setText(int row, int column, std::string text);
  const BatchRecord& record(int row) const { return records_.at(static_cast<std::size_t>(row - 1)); }
  BatchRecord& record(int row) { return records_.at(static_cast<std::size_t>(row - 1)); }

  // Empties the grid to three columns, the header row only, headed
  // "启用", "数量", "字段1".
  void reset(const BatchHeaderWords& words);
  // The header row: "启用", "数量", then `names` (one per data column) or,
  // without names, "字段" with 1, 2, … in column order.
  void writeHeader(const BatchHeaderWords& words, const std::vector<std::string>* names = nullptr);

  // More columns are added empty at the end; fewer drop the last ones.
  void setColumnCount(int columns);
  // More rows are added at the end as new records (enabled, copy count
  // "1", empty fields); fewer drop the last records.
  void setRowCount(int rows);
  void reserveRecords(std::size_t records) { records_.reserve(records); }
  // Adds a record at the end; its texts are made to the grid's width.
  void appendRecord(BatchRecord record);
  // A new record (enabled, copy count "1") that becomes row `row`.
  void insertRow(int row);
  void removeRow(int row);
  // A new empty column that becomes column `column` (header text empty).
  void insertColumn(int column);
  void removeColumn(int column);

  // A record with its texts made to the grid's width.
  BatchRecord newRecord() const;

 private:
  std::vector<std::string> headers_;
  std::vector<BatchRecord> records_;
};

}  // namespace qb::data
