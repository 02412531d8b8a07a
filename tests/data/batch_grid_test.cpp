// The batch grid's edits: a generated list written in replace and column
// mode, rows and columns added and deleted at the cursor, and the checks.
#include <gtest/gtest.h>

#include "data/batch/batch_grid_edits.h"
#include "platform/text.h"

namespace qb::data {
namespace {

using platform::gbk;
using Texts = std::vector<std::string>;

const BatchHeaderWords kWords = storedBatchHeaderWords();

Texts headers(const BatchGrid& grid) {
  Texts texts;
  for (int c = 0; c < grid.columnCount(); ++c) texts.push_back(grid.header(c));
  return texts;
}

Texts column(const BatchGrid& grid, int c) {
  Texts texts;
  for (int r = 1; r < grid.rowCount(); ++r)
    texts.push_back(c == 0 ? (grid.enabled(r) ? "1" : "0") : grid.text(r, c));
  return texts;
}

Texts numbered(int from, int to) {
  Texts texts;
  for (int i = from; i <= to; ++i) texts.push_back(std::to_string(i));
  return texts;
}

BatchGrid gridOf(int rows, int columns) {
  BatchGrid grid(kWords);
  grid.setColumnCount(columns);
  grid.writeHeader(kWords);
  fillBatchGrid(grid, numbered(1, rows), {}, kWords);
  for (int r = 1; r <= rows; ++r)
    for (int c = 3; c < columns; ++c) grid.setText(r, c, "c" + std::to_string(c) + "r" + std::to_string(r));
  return grid;
}

TEST(DataBatchGrid, ResetLeavesTheHeaderRowOfThreeColumns) {
  BatchGrid grid = gridOf(4, 5);
  grid.reset(kWords);
  EXPECT_EQ(grid.rowCount(), 1);
  EXPECT_EQ(headers(grid), (Texts{gbk("启用"), gbk("数量"), gbk("字段1")}));
}

TEST(DataBatchGrid, AListReplacesColumnTwoUnlessTheCursorStandsInADataColumn) {
  struct Case {
    int line;
    BatchCursor cursor;
    int values;
    int rowsAfter;
    int column;  // where the values land
  };
  const Case cases[] = {
      {__LINE__, {}, 8, 9, 2},      // no cursor cell: the grid becomes the list
      {__LINE__, {2, 1}, 3, 4, 2},  // the copy column is no data column: shorter list, fewer rows
      {__LINE__, {2, 0}, 3, 4, 2}, {__LINE__, {2, 3}, 8, 9, 3},  // column mode: rows 6 to 8 added
      {__LINE__, {4, 3}, 2, 6, 3},                               // column mode never shrinks the grid
  };
  for (const Case& c : cases) {
    BatchGrid grid = gridOf(5, 5);
    grid.setEnabled(2, false);
    grid.setText(2, kBatchCopiesColumn, "7");
    fillBatchGrid(grid, numbered(100, 99 + c.values), c.cursor, kWords);
    SCOPED_TRACE(c.line);
    ASSERT_EQ(grid.rowCount(), c.rowsAfter);
    Texts expected = column(gridOf(5, 5), c.column);
    const Texts values = numbered(100, 99 + c.values);
    expected.resize(std::max<std::size_t>(expected.size(), values.size()));
    if (c.column == 2) expected = values;
    for (std::size_t i = 0; i < values.size(); ++i) expected[i] = values[i];
    EXPECT_EQ(column(grid, c.column), expected);
    EXPECT_EQ(headers(grid), (Texts{gbk("启用"), gbk("数量"), gbk("字段1"), gbk("字段2"), gbk("字段3")}));
    if (c.column == 2) {
      // The rows the list kept are enabled again with one copy; later columns keep their texts.
      EXPECT_EQ(column(grid, 0), Texts(values.size(), "1"));
      EXPECT_EQ(column(grid, 1), Texts(values.size(), "1"));
      EXPECT_EQ(grid.text(1, 3), "c3r1");
    } else {
      // Existing rows keep their check and copy count; added ones are enabled with one copy.
      EXPECT_FALSE(grid.enabled(2));
      EXPECT_EQ(grid.text(2, kBatchCopiesColumn), "7");
      EXPECT_TRUE(grid.enabled(grid.rowCount() - 1));
      EXPECT_EQ(grid.text(grid.rowCount() - 1, kBatchCopiesColumn), "1");
      EXPECT_EQ(grid.text(1, 2), "1");
    }
  }
}

TEST(DataBatchGrid, AddRowGoesBelowTheCursorOrAtTheEnd) {
  BatchGrid grid = gridOf(5, 3);
  EXPECT_EQ(addBatchRow(grid, {3, 2}).row, 4);
  EXPECT_EQ(column(grid, 2), (Texts{"1", "2", "3", "", "4", "5"}));
  EXPECT_EQ(grid.text(4, kBatchCopiesColumn), "1");
  EXPECT_TRUE(grid.enabled(4));
  const BatchCursor appended = addBatchRow(grid, {});
  EXPECT_EQ(appended.row, 7);
  EXPECT_EQ(appended.column, 0);
  EXPECT_EQ(grid.rowCount(), 8);
}

TEST(DataBatchGrid, DeleteRowTakesTheCursorRowOrTheLastAndNeverTheHeader) {
  BatchGrid grid = gridOf(3, 3);
  EXPECT_TRUE(deleteBatchRow(grid, {2, 2}));
  EXPECT_EQ(column(grid, 2), (Texts{"1", "3"}));
  EXPECT_TRUE(deleteBatchRow(grid, {}));
  EXPECT_EQ(column(grid, 2), (Texts{"1"}));
  EXPECT_TRUE(deleteBatchRow(grid, {}));
  EXPECT_FALSE(deleteBatchRow(grid, {}));
  EXPECT_EQ(grid.rowCount(), 1);
}

TEST(DataBatchGrid, ColumnsComeAndGoRightOfTheCursorAndTheHeaderIsNumberedAgain) {
  BatchGrid grid = gridOf(2, 4);
  const std::vector<std::string> names = {"code", "name"};
  grid.writeHeader(kWords, &names);
  addBatchColumn(grid, {1, 2}, kWords);
  EXPECT_EQ(headers(grid), (Texts{gbk("启用"), gbk("数量"), gbk("字段1"), gbk("字段2"), gbk("字段3")}));
  EXPECT_EQ(grid.text(1, 3), "");
  EXPECT_EQ(grid.text(1, 4), "c3r1");
  addBatchColumn(grid, {}, kWords);
  EXPECT_EQ(grid.columnCount(), 6);
  EXPECT_FALSE(deleteBatchColumn(grid, {1, 1}, kWords));
  EXPECT_FALSE(deleteBatchColumn(grid, {1, 0}, kWords));
  EXPECT_FALSE(deleteBatchColumn(grid, {}, kWords));
  EXPECT_TRUE(deleteBatchColumn(grid, {1, 2}, kWords));
  EXPECT_EQ(grid.columnCount(), 5);
  EXPECT_EQ(grid.text(1, 3), "c3r1");
}

TEST(DataBatchGrid, ChecksAreSetInvertedAndCleared) {
  BatchGrid grid = gridOf(3, 3);
  grid.setEnabled(2, false);
  setBatchChecks(grid, BatchCheck::Invert);
  EXPECT_EQ(column(grid, 0), (Texts{"0", "1", "0"}));
  setBatchChecks(grid, BatchCheck::Invert);
  EXPECT_EQ(column(grid, 0), (Texts{"1", "0", "1"}));
  setBatchChecks(grid, BatchCheck::All);
  EXPECT_EQ(column(grid, 0), (Texts{"1", "1", "1"}));
  setBatchChecks(grid, BatchCheck::None);
  EXPECT_EQ(column(grid, 0), (Texts{"0", "0", "0"}));
}

}  // namespace
}  // namespace qb::data
