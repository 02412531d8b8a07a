#include "data/db/sheet_table.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "data/db/number_format.h"
#include "platform/gbk_chars.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qb::data::db {

namespace {

bool isNumber(const DbValue& value) {
  return value.type == DbType::Double || value.type == DbType::Integer || value.type == DbType::Single;
}

// Calls `each(cell)` for the cells by place, row by row, each place once
// (of two cells at one place the one read last), as `order` gives them
// (SheetGrid::placeOrder).
template <typename Each>
void forEachInPlaceOrder(const SheetGrid& sheet, const std::optional<std::vector<std::uint32_t>>& order,
                         Each&& each) {
  const std::size_t n = order ? order->size() : sheet.size();
  for (std::size_t k = 0; k < n; ++k)
    if (!each(sheet.cell(order ? (*order)[k] : k))) return;
}

}  // namespace

bool sheetHeaderRow(const ConnectionAttributes& attributes) {
  std::string properties = platform::toLowerAscii(attributes.value("Extended Properties"));
  properties.erase(std::remove(properties.begin(), properties.end(), ' '), properties.end());
  return properties.find("hdr=no") == std::string::npos;
}

bool SheetShaper::take(std::size_t row, std::size_t column, const DbValue& value) {
  if (row >= kSheetRowLimit || column >= kSheetColumnLimit) return false;
  inPlaceOrder_ = inPlaceOrder_ && (!any_ || std::pair(lastRow_, lastColumn_) < std::pair(row, column));
  any_ = true;
  lastRow_ = row;
  lastColumn_ = column;
  width_ = std::max(width_, column + 1);
  rowCount_ = std::max(rowCount_, row + 1);
  if (numbers_.size() <= column) {
    numbers_.resize(column + 1);
    texts_.resize(column + 1);
  }
  if (row == 0 && headerRow_) {
    if (headerNames_.size() <= column) headerNames_.resize(column + 1);
    if (value.type != DbType::Null) headerNames_[column] = fieldText(value);
    return true;
  }
  if (isNumber(value)) numbers_[column] = true;
  if (value.type == DbType::Text) texts_[column] = true;
  return true;
}

SheetShape SheetShaper::shape() const {
  SheetShape shape;
  shape.width = width_;
  shape.rowCount = rowCount_;
  // The first row's values with a header row, F1, F2, … where it has none.
  for (std::size_t c = 0; c < width_; ++c) {
    const bool named = c < headerNames_.size() && headerNames_[c];
    shape.names.push_back(named ? *headerNames_[c] : "F" + std::to_string(c + 1));
  }
  shape.mixed.resize(width_);
  for (std::size_t c = 0; c < numbers_.size(); ++c) shape.mixed[c] = numbers_[c] && texts_[c];
  return shape;
}

SheetRowWriter::SheetRowWriter(MemoryTables& tables, const std::string& name, SheetShape shape,
                               bool headerRow)
    : tables_(tables), shape_(std::move(shape)), first_(headerRow ? 1 : 0), current_(first_) {
  ok_ = tables_.addTable(name + "$", shape_.names);
}

// Rows between the cells are the sheet's empty rows; each row is made only
// as long as its last cell.
bool SheetRowWriter::addRowsUpTo(std::size_t end) {
  for (; ok_ && current_ < end; ++current_) {
    ok_ = tables_.addRow(row_);
    row_.clear();
  }
  return ok_;
}

void SheetRowWriter::take(std::size_t row, std::size_t column, DbValue value) {
  if (row < first_ || column >= shape_.width || !addRowsUpTo(row)) return;
  if (row_.size() <= column) row_.resize(column + 1);
  DbValue& kept = row_[column] = std::move(value);
  if (shape_.mixed[column] && isNumber(kept)) kept = DbValue::ofText(fieldText(kept));
}

bool SheetRowWriter::finish() { return addRowsUpTo(shape_.rowCount); }

bool addSheet(const SheetGrid& sheet, bool headerRow, MemoryTables& tables) {
  const std::optional<std::vector<std::uint32_t>> order = sheet.placeOrder();
  SheetShaper shaper(headerRow);
  forEachInPlaceOrder(sheet, order, [&](const SheetCell& cell) {
    shaper.take(cell.row, cell.column, cell.value);
    return true;
  });
  SheetRowWriter writer(tables, sheet.name, shaper.shape(), headerRow);
  forEachInPlaceOrder(sheet, order, [&](SheetCell cell) {
    writer.take(cell.row, cell.column, std::move(cell.value));
    return writer.ok();
  });
  return writer.finish();
}

DbValue formattedSheetNumber(double number, std::string_view code, bool date1904) {
  const std::optional<std::string> shown = formatCellNumber(number, code, date1904);
  if (!shown) {
    // General: the number itself, in the spreadsheet's General text where
    // that is not the number's own (1E+20).
    const DbValue real = DbValue::real(number);
    std::string general = generalCellText(number);
    return general == fieldText(real) ? real : DbValue{DbType::Text, std::move(general), number, true};
  }
  const std::string gbk = platform::utf8ToGbk(*shown);
  if (isDateFormat(code)) return {DbType::Other, gbk, number, false};
  if (platform::wholeDecimalValue(gbk)) return {DbType::Decimal, gbk, number, true};
  return {DbType::Text, gbk, number, true};
}

DbValue sheetTruthValue(bool value) {
  return {DbType::Other, value ? "TRUE" : "FALSE", value ? 1.0 : 0.0, false};
}

DbValue sheetErrorValue(std::string_view text) { return {DbType::Other, std::string(text), 0.0, false}; }

DbValue formattedSheetText(std::string gbk, std::string_view code) {
  const std::optional<std::string> shown = formatCellText(platform::gbkToUtf8(gbk), code);
  return DbValue::ofText(shown ? platform::utf8ToGbk(*shown) : std::move(gbk));
}

}  // namespace qb::data::db
