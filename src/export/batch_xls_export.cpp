#include "export/batch_xls_export.h"

#include <string>
#include <vector>

#include "data/batch/batch_records.h"
#include "export/xls_list_workbook.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace qb::exporting {

namespace {

using Table = std::vector<std::vector<std::string>>;

bool fits(const data::BatchGrid& grid, int columns) {
  // The first row holds the column names: the records get one row fewer.
  if (columns < 1 || std::size_t(columns) > kXlsMaxColumns ||
      data::batchOutputRecordCount(grid) >= std::int64_t(kXlsMaxRows))
    return false;
  for (int row = 1; row < grid.rowCount(); ++row)
    for (int column = data::kBatchFirstDataColumn; column < grid.columnCount(); ++column)
      if (platform::gbkToUtf16(grid.text(row, column)).size() > kXlsTextLimit) return false;
  return true;
}

}  // namespace

data::BatchExcelResult exportBatchXls(const data::BatchGrid& grid, std::string_view path,
                                      std::string_view fieldWord, const data::BatchProgress& progress) {
  const int columns = grid.columnCount() - data::kBatchFirstDataColumn;
  if (!fits(grid, columns)) return data::BatchExcelResult::TooLarge;
  Table table(1);
  for (int k = 0; k < columns; ++k) table[0].push_back(std::string(fieldWord) + std::to_string(k + 1));
  data::BatchProgressStep step(progress, grid.recordCount());
  bool stopped = false;
  data::forEachExportedRecord(grid, [&](int gridRow, int copies) {
    if (stopped) return;
    if (!step.step(gridRow)) {
      stopped = true;
      return;
    }
    std::vector<std::string> row;
    for (int k = 0; k < columns; ++k) row.push_back(grid.text(gridRow, k + data::kBatchFirstDataColumn));
    for (int copy = 0; copy < copies; ++copy) table.push_back(row);
  });
  if (stopped) return data::BatchExcelResult::Cancelled;
  const std::optional<std::vector<std::uint8_t>> workbook = xlsTableWorkbook(table);
  if (!workbook) return data::BatchExcelResult::TooLarge;
  const std::string_view bytes(reinterpret_cast<const char*>(workbook->data()), workbook->size());
  return platform::writeWholeFile(platform::toNativePath(path), bytes) ? data::BatchExcelResult::Written
                                                                       : data::BatchExcelResult::NotWritten;
}

}  // namespace qb::exporting
