#pragma once
// The grids the sheets of an Excel 97-2003 workbook claim, read from the
// file's own structure (the compound file's Workbook stream, its BIFF
// records) before FreeXL reads it. FreeXL holds every cell of a sheet's
// claimed grid, 16 bytes each, empty or not, and a sheet's DIMENSIONS
// record may claim 65,536 x 256 cells (or, overflowing FreeXL's own
// arithmetic, 2^32 rows) in a file of a few kilobytes. A DIMENSIONS record
// shorter than its fields claims what FreeXL reads there: the bytes an
// earlier, longer record left in its buffer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qb::data::db {

// The largest grid (rows x columns; a grid of no columns counts its rows) a
// DIMENSIONS record of the workbook's stream claims; 0 when it has none;
// nothing when the compound file's structure does not read (such a file is
// refused: FreeXL would read whatever its own arithmetic finds there).
std::optional<std::uint64_t> largestClaimedGrid(std::string_view file);

// The cells a sheet may claim in a file of `fileBytes`: one a byte of the
// file (a cell record takes several), and never fewer than a small sheet's.
std::uint64_t cellsTheFileCanHold(std::uint64_t fileBytes);

// The workbook's BIFF record stream, as the claims above read it: the
// compound file's Workbook (or "Book") stream, or the file itself for an
// early BIFF file that is its stream; nothing when the structure does not
// read.
std::optional<std::string> xlsRecordStream(std::string_view file);

}  // namespace qb::data::db
