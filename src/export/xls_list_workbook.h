#pragma once
// Excel 97-2003 workbooks (BIFF8) of three worksheets, Sheet1 to Sheet3,
// whose Sheet1 holds a table of texts (a list: one column under its header)
// and whose other sheets hold no cells. Texts are stored as Unicode in the
// workbook's shared string table.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qb::exporting {

// The most rows and columns a worksheet holds.
inline constexpr size_t kXlsMaxRows = 65536;
inline constexpr size_t kXlsMaxColumns = 256;

// The workbook's bytes; nothing when the texts need more rows than a sheet
// has or more bytes than the container holds. Texts are GBK.
std::optional<std::vector<std::uint8_t>> xlsListWorkbook(const std::string& header,
                                                         const std::vector<std::string>& rows);
// The same for a table: every row holds as many cells as the first (the
// header row); nothing when a row differs or the table is larger than a
// sheet.
std::optional<std::vector<std::uint8_t>> xlsTableWorkbook(const std::vector<std::vector<std::string>>& rows);

}  // namespace qb::exporting
