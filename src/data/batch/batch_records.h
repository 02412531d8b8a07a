#pragma once
// The records an export writes: the enabled rows of the grid in order, each
// as many times as its copy count says.

#include <cstdint>
#include <functional>
#include <string>

#include "data/batch/batch_grid.h"

namespace qb::data {

// The most records one export writes, copies included: a copy count typed
// as 999999999 would otherwise fill the disk and the memory.
inline constexpr std::int64_t kBatchExportRecordLimit = 9999999;

// The copy count of a record: the whole number its text starts with
// ("2.9" writes it twice); none for 0, a negative count or no number.
int batchCopyCount(const std::string& text);

// The records written, copies included.
std::int64_t batchOutputRecordCount(const BatchGrid& grid);

// Visits every enabled record with its row and copy count (at least 1).
void forEachExportedRecord(const BatchGrid& grid, const std::function<void(int row, int copies)>& visit);

}  // namespace qb::data
