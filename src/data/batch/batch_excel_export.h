#pragma once
// The batch grid exported to an Excel 2007 workbook (".xlsx"): Sheet1 holds
// the column names "字段1" … "字段n" in its first row and one row per
// exported record below, every cell a text; Sheet2 and Sheet3 are empty.
// The workbook is made in a temporary file and put in place only when it
// is whole, so that a failed export leaves any old file as it was.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/batch/batch_grid.h"
#include "data/batch/batch_progress.h"

namespace qb::data {

// What one cell of a sheet holds, in characters; its rows and columns are
// bounded as the workbook readers bound them (data/db/sheet_table.h).
inline constexpr int kXlsxTextLimit = 32767;

enum class BatchExcelResult { Written, TooLarge, NotWritten, Cancelled };

// `fieldWord` is "字段" in the UI language (GBK).
BatchExcelResult exportBatchExcel(const BatchGrid& grid, std::string_view path, std::string_view fieldWord,
                                  const BatchProgress& progress = {});

}  // namespace qb::data
