#pragma once
// The batch grid exported to an Excel 97-2003 workbook (".xls", BIFF8):
// Sheet1 holds the column names "字段1" … "字段n" in its first row and one
// row per exported record below (a record once per copy), every cell a
// text; Sheet2 and Sheet3 are empty. The file is written whole or not at
// all, so that a failed export leaves any old file as it was.
#include <string_view>

#include "data/batch/batch_excel_export.h"
#include "data/batch/batch_grid.h"
#include "data/batch/batch_progress.h"

namespace qb::exporting {

// A cell of a BIFF8 sheet holds at most this many characters.
inline constexpr std::size_t kXlsTextLimit = 32767;

// `fieldWord` is "字段" in the UI language (GBK). TooLarge when the records
// need more rows or columns than a sheet has, or a cell more characters.
data::BatchExcelResult exportBatchXls(const data::BatchGrid& grid, std::string_view path,
                                      std::string_view fieldWord, const data::BatchProgress& progress = {});

}  // namespace qb::exporting
