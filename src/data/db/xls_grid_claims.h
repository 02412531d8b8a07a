#pragma once
// The grids the sheets of an Excel 97-2003 workbook claim, read from the
// file's own structure (the compound file's Workbook stream, its BIFF
// records) before FreeXL reads it. FreeXL holds every cell of a sheet's
// claimed grid, 16 bytes each, empty or not, and a sheet's DIMENSIONS
// record may claim 65,536 x 256 cells (or, overflowing FreeXL's own
// arithmetic, 2^32 rows) in a file of a few kilobytes.

#include <cstdint>
#include <optional>
#include <string_view>

namespace qb::data::db {

// The largest grid (rows x columns) a DIMENSIONS record of the workbook's
// stream claims; 0 when it has none; nothing when the file's structure does
// not read (FreeXL then judges the file as it is).
std::optional<std::uint64_t> largestClaimedGrid(std::string_view file);

// The cells a sheet may claim in a file of `fileBytes`: one a byte of the
// file (a cell record takes several), and never fewer than a small sheet's.
std::uint64_t cellsTheFileCanHold(std::uint64_t fileBytes);

}  // namespace qb::data::db
