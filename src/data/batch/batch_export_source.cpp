/*
 * Describes a freshly exported file as a data source, taking field names from the grid's header
 * and samples from its first record. The text and workbook variants fill different parts of the
 * definition but share the helper that lists one field per data column. The enabled and copies
 * columns are left out. The files themselves are not opened, so the caller passes in the number of
 * records written.
 */
#include "data/batch/batch_export_source.h"

#include "data/sources/kind_table.h"

namespace qb::data {

namespace {

constexpr const char* kExcelFirstSheet = "Sheet1$";

std::string sample(const BatchGrid& grid, int column) {
  // Row 0 is the header, so the first record is row 1; a grid without records gives empty samples.
  return grid.rowCount() > 1 ? grid.text(1, column) : std::string();
}

// One field per data column: its header and row 1's text.
void namedFields(const BatchGrid& grid, document::DataSourceDef& def) {
  def.fieldNames.clear();
  def.sampleValues.clear();
  for (int column = kBatchFirstDataColumn; column < grid.columnCount(); ++column) {
    def.fieldNames.push_back(grid.header(column));
    def.sampleValues.push_back(sample(grid, column));
  }
}

}  // namespace

document::DataSourceDef batchTextSource(const BatchGrid& grid, std::string_view path,
                                        std::string_view separator, std::int32_t separatorCode,
                                        std::int32_t recordsWritten) {
  document::DataSourceDef def;
  def.kind = std::int32_t(document::DataSourceKind::TextFile);
  def.textFile.path = std::string(path);
  def.textFile.separator = std::string(separator);
  def.textFile.separatorCode = separatorCode;
  def.recordCount = recordsWritten;
  // With a line break or nothing between the texts, a line cannot be split back into columns. It
  // becomes one field named after the first data column, and samples "A1" and "B2" join to "A1B2".
  if (separator == "\r\n" || separator.empty()) {
    std::string joined;
    for (int column = kBatchFirstDataColumn; column < grid.columnCount(); ++column)
      joined += sample(grid, column);
    // A grid without data columns still gets its one field, with an empty name.
    def.fieldNames = {grid.columnCount() > kBatchFirstDataColumn ? grid.header(kBatchFirstDataColumn)
                                                                 : std::string()};
    def.sampleValues = {joined};
  } else {
    namedFields(grid, def);
  }
  return def;
}

document::DataSourceDef batchExcelSource(const BatchGrid& grid, std::string_view path,
                                         std::int32_t recordsWritten) {
  document::DataSourceDef def;
  def.kind = std::int32_t(document::DataSourceKind::Excel);
  def.excel.path = std::string(path);
  def.excel.sheetNumber = "1";
  def.excel.sheet = kExcelFirstSheet;
  def.excel.fieldNumbers.clear();
  std::string names;
  for (int column = kBatchFirstDataColumn; column < grid.columnCount(); ++column) {
    // Field numbers count from 1, so the first data column is field 1 whatever its place in the
    // grid.
    def.excel.fieldNumbers.push_back(column - kBatchFirstDataColumn + 1);
    // The separator goes before each name but the first, so the list does not end in one.
    if (column > kBatchFirstDataColumn) names += kExcelFieldNameSeparator;
    names += grid.header(column);
  }
  def.excel.allFieldNames = names;
  def.excel.totalRecords = recordsWritten;
  def.recordCount = recordsWritten;
  namedFields(grid, def);
  return def;
}

}  // namespace qb::data
