#include "data/batch/batch_records.h"

#include "platform/numbers.h"

namespace qb::data {

int batchCopyCount(const std::string& text) {
  const std::int32_t count = platform::leadingInteger(text);
  return count > 0 ? count : 0;
}

void forEachExportedRecord(const BatchGrid& grid, const std::function<void(int row, int copies)>& visit) {
  for (int row = 1; row < grid.rowCount(); ++row) {
    if (!grid.enabled(row)) continue;
    const int copies = batchCopyCount(grid.text(row, kBatchCopiesColumn));
    if (copies > 0) visit(row, copies);
  }
}

std::int64_t batchOutputRecordCount(const BatchGrid& grid) {
  std::int64_t count = 0;
  forEachExportedRecord(grid, [&](int, int copies) { count += copies; });
  return count;
}

}  // namespace qb::data
