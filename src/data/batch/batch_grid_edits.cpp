#include "data/batch/batch_grid_edits.h"

namespace qb::data {

namespace {

bool isDataColumn(const BatchGrid& grid, int column) {
  return column >= kBatchFirstDataColumn && column < grid.columnCount();
}

}  // namespace

void fillBatchGrid(BatchGrid& grid, const std::vector<std::string>& values, BatchCursor cursor,
                   const BatchHeaderWords& words) {
  if (grid.columnCount() < kBatchResetColumns) {
    grid.setColumnCount(kBatchResetColumns);
    grid.writeHeader(words);
  }
  const int n = static_cast<int>(values.size());
  if (!isDataColumn(grid, cursor.column) || grid.recordCount() == 0) {
    grid.setRowCount(n + 1);
    for (int row = 1; row <= n; ++row) {
      grid.setEnabled(row, true);
      grid.setText(row, kBatchCopiesColumn, kBatchOneCopy);
      grid.setText(row, kBatchFirstDataColumn, values[static_cast<std::size_t>(row - 1)]);
    }
  } else {
    if (grid.recordCount() < n) grid.setRowCount(n + 1);
    for (int row = 1; row <= n; ++row)
      grid.setText(row, cursor.column, values[static_cast<std::size_t>(row - 1)]);
  }
  grid.writeHeader(words);
}

BatchCursor addBatchRow(BatchGrid& grid, BatchCursor cursor) {
  if (grid.columnCount() <= 1) return cursor;
  const bool inRecord = cursor.row >= 1 && cursor.row < grid.rowCount();
  const int row = inRecord ? cursor.row + 1 : grid.rowCount();
  grid.insertRow(row);
  return {row, cursor.column >= 0 ? cursor.column : kBatchEnabledColumn};
}

bool deleteBatchRow(BatchGrid& grid, BatchCursor cursor) {
  if (grid.recordCount() == 0) return false;
  const bool inRecord = cursor.row >= 1 && cursor.row < grid.rowCount();
  grid.removeRow(inRecord ? cursor.row : grid.rowCount() - 1);
  return true;
}

void addBatchColumn(BatchGrid& grid, BatchCursor cursor, const BatchHeaderWords& words) {
  if (cursor.column <= kBatchEnabledColumn || cursor.column >= grid.columnCount())
    grid.setColumnCount(grid.columnCount() + 1);
  else
    grid.insertColumn(cursor.column + 1);
  grid.writeHeader(words);
}

bool deleteBatchColumn(BatchGrid& grid, BatchCursor cursor, const BatchHeaderWords& words) {
  if (!isDataColumn(grid, cursor.column)) return false;
  grid.removeColumn(cursor.column);
  grid.writeHeader(words);
  return true;
}

void setBatchChecks(BatchGrid& grid, BatchCheck check) {
  for (int row = 1; row < grid.rowCount(); ++row) {
    switch (check) {
      case BatchCheck::All:
        grid.setEnabled(row, true);
        break;
      case BatchCheck::Invert:
        grid.setEnabled(row, !grid.enabled(row));
        break;
      case BatchCheck::None:
        grid.setEnabled(row, false);
        break;
    }
  }
}

}  // namespace qb::data
