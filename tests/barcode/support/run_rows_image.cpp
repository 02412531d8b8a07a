/*
 * Expands comma-separated signed runs, positive for dark and negative for light, into rows of
 * flags, which are then rendered and decoded.
 */
#include "support/run_rows_image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace qb::test {

// The row "4,-2,1" is 4 + 2 + 1 = 7 modules wide.
int runRowWidth(const std::string& row) {
  int width = 0;
  std::stringstream items(row);
  std::string item;
  while (std::getline(items, item, ',')) width += std::abs(std::atoi(item.c_str()));
  return width;
}

std::vector<std::vector<bool>> runRowsToModules(const barcode::ModuleRunRows& rows, int rowHeight) {
  std::vector<std::vector<bool>> grid;
  for (const std::string& row : rows) {
    std::vector<bool> line;
    std::stringstream items(row);
    std::string item;
    bool expectDark = true;
    while (std::getline(items, item, ',')) {
      int run = std::atoi(item.c_str());
      // These checks do not stop the expansion, so a grid is returned even for a bad row.
      EXPECT_NE(run, 0) << "row " << row;
      EXPECT_EQ(run > 0, expectDark) << "runs must alternate starting dark: " << row;
      // Follows the run just read, so "2,3,-1" reports only the 3.
      expectDark = run < 0;
      line.insert(line.end(), static_cast<size_t>(std::abs(run)), run > 0);
    }
    for (int k = 0; k < rowHeight; ++k) grid.push_back(line);
  }
  return grid;
}

Decoded decodeRunRows(const barcode::ModuleRunRows& rows, int rowHeight, const DecodeOptions& options,
                      int scale) {
  return decodeImage(renderModules(runRowsToModules(rows, rowHeight), scale, 2), options);
}

}  // namespace qb::test
