#pragma once
// What the batch compilation window's commands do to its grid: a generated
// list written into it, rows and columns added and deleted, the records'
// checks set, inverted and cleared. The cursor cell is (row, column) of the
// grid, -1 where no cell has it.

#include <string>
#include <vector>

#include "data/batch/batch_grid.h"

namespace qb::data {

struct BatchCursor {
  int row = -1;
  int column = -1;
};

// Writes the values into the grid. With the cursor in a data column and
// records present, into that column, adding records where the list is
// longer (column mode); otherwise into column 2, the grid becoming one
// record per value, later columns of the remaining rows kept (replace
// mode). The header is written afresh either way.
void fillBatchGrid(BatchGrid& grid, const std::vector<std::string>& values, BatchCursor cursor,
                   const BatchHeaderWords& words);

// "添加行": a record below the cursor row (at the end without one); the
// cursor cell afterwards, or the cursor unchanged when the grid takes no row.
BatchCursor addBatchRow(BatchGrid& grid, BatchCursor cursor);
// "删除行": the cursor row, or the last row without one; false when only
// the header row is there.
bool deleteBatchRow(BatchGrid& grid, BatchCursor cursor);
// "添加列": a column at the end (cursor in column 0 or none) or right of
// the cursor column; the data columns are headed "字段" with 1, 2, … again.
void addBatchColumn(BatchGrid& grid, BatchCursor cursor, const BatchHeaderWords& words);
// "删除列": the cursor column when it is a data column; false otherwise.
bool deleteBatchColumn(BatchGrid& grid, BatchCursor cursor, const BatchHeaderWords& words);

enum class BatchCheck { All, Invert, None };
// "全选", "反选", "取消选择" on every record.
void setBatchChecks(BatchGrid& grid, BatchCheck check);

}  // namespace qb::data
