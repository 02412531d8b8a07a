#pragma once
// An Excel 97-2003 workbook (BIFF8) of three worksheets, Sheet1 to Sheet3,
// whose first column of Sheet1 holds a header text in its first row and one
// text per row below it; the other sheets hold no cells. Texts are stored
// as Unicode in the workbook's shared string table.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qb::exporting {

// The most rows a worksheet holds.
inline constexpr size_t kXlsMaxRows = 65536;

// The workbook's bytes; nothing when the texts need more rows than a sheet
// has or more bytes than the container holds. Texts are GBK.
std::optional<std::vector<std::uint8_t>> xlsListWorkbook(const std::string& header,
                                                         const std::vector<std::string>& rows);

}  // namespace qb::exporting
