/*
 * Keeps the batch table as a header list and a list of records, with grid row 0 being the header
 * and row r being records_[r - 1]. Column 0 is a record's enabled flag, so the text of column c
 * sits at texts[c - 1]. Each change of columns is made to the header and to all records together,
 * which keeps every texts list one shorter than the header. Code that edits either side alone
 * would break the indexing in text() and setText().
 */
#include "data/batch/batch_grid.h"

#include "platform/text.h"

namespace qb::data {

namespace {

// Texts per record for a column count: 4 columns give 3, and 1 column gives none.
std::size_t textsOf(int columns) { return columns > 1 ? static_cast<std::size_t>(columns - 1) : 0; }

// A static string, so that text() can return a reference even for a column that holds no text.
const std::string& emptyText() {
  static const std::string empty;
  return empty;
}

}  // namespace

BatchHeaderWords storedBatchHeaderWords() {
  return {platform::gbk("启用"), platform::gbk("数量"), platform::gbk("字段")};
}

BatchGrid::BatchGrid() : BatchGrid(storedBatchHeaderWords()) {}

BatchGrid::BatchGrid(const BatchHeaderWords& words) { reset(words); }

const std::string& BatchGrid::text(int row, int column) const {
  if (column < 1 || column >= columnCount()) return emptyText();
  return record(row).texts[static_cast<std::size_t>(column - 1)];
}

void BatchGrid::setText(int row, int column, std::string text) {
  if (column < 1 || column >= columnCount()) return;
  record(row).texts[static_cast<std::size_t>(column - 1)] = std::move(text);
}

void BatchGrid::reset(const BatchHeaderWords& words) {
  records_.clear();
  records_.shrink_to_fit();
  headers_.assign(kBatchResetColumns, std::string());
  writeHeader(words);
}

// Given names fill the data columns in order, and columns past the end of the list become empty: 2
// names over 3 data columns leave the third blank. Without names the field word is numbered from
// 1. The size tests let it work on a grid narrower than the fixed columns.
void BatchGrid::writeHeader(const BatchHeaderWords& words, const std::vector<std::string>* names) {
  if (columnCount() > kBatchEnabledColumn) headers_[kBatchEnabledColumn] = words.enabled;
  if (columnCount() > kBatchCopiesColumn) headers_[kBatchCopiesColumn] = words.copies;
  for (int column = kBatchFirstDataColumn; column < columnCount(); ++column) {
    const std::size_t name = static_cast<std::size_t>(column - kBatchFirstDataColumn);
    headers_[static_cast<std::size_t>(column)] =
        names ? (name < names->size() ? (*names)[name] : std::string())
              : words.field + std::to_string(column - kBatchFirstDataColumn + 1);
  }
}

void BatchGrid::setColumnCount(int columns) {
  // At least the enabled column stays. Narrowing drops texts from the right; widening adds empty
  // ones.
  if (columns < 1) columns = 1;
  headers_.resize(static_cast<std::size_t>(columns));
  for (BatchRecord& record : records_) record.texts.resize(textsOf(columns));
}

BatchRecord BatchGrid::newRecord() const {
  BatchRecord record;
  record.texts.resize(textsOf(columnCount()));
  // texts[0] is column 1, the copies, so a new record starts with one copy.
  if (!record.texts.empty()) record.texts[0] = kBatchOneCopy;
  return record;
}

// The count includes the header: 5 rows mean 4 records, and 1 or less means none. Shrinking drops
// the last records; growing appends new ones.
void BatchGrid::setRowCount(int rows) {
  const std::size_t records = rows > 1 ? static_cast<std::size_t>(rows - 1) : 0;
  if (records < records_.size()) {
    records_.resize(records);
    return;
  }
  records_.reserve(records);
  const BatchRecord fresh = newRecord();
  while (records_.size() < records) records_.push_back(fresh);
}

void BatchGrid::appendRecord(BatchRecord record) {
  record.texts.resize(textsOf(columnCount()));
  records_.push_back(std::move(record));
}

// The new record becomes the given row and later ones move down. The row has to lie between 1 and
// rowCount(); rowCount() itself appends.
void BatchGrid::insertRow(int row) { records_.insert(records_.begin() + (row - 1), newRecord()); }

// The row has to be an existing record, from 1 to rowCount() - 1; the header cannot be removed
// this way.
void BatchGrid::removeRow(int row) { records_.erase(records_.begin() + (row - 1)); }

void BatchGrid::insertColumn(int column) {
  // columnCount() is allowed and appends; 0 is refused, so the enabled column stays first.
  // Inserting at 2 puts the header at index 2 and each record's text at index 1.
  if (column < 1 || column > columnCount()) return;
  headers_.insert(headers_.begin() + column, std::string());
  for (BatchRecord& record : records_)
    record.texts.insert(record.texts.begin() + (column - 1), std::string());
}

void BatchGrid::removeColumn(int column) {
  // Unlike inserting, the column must exist, so columnCount() is refused here.
  if (column < 1 || column >= columnCount()) return;
  headers_.erase(headers_.begin() + column);
  for (BatchRecord& record : records_) record.texts.erase(record.texts.begin() + (column - 1));
}

}  // namespace qb::data
