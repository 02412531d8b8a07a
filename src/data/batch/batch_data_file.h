#pragma once
// Batch data files (".xdb"): the batch compilation window's grid saved
// whole, as the program's files are written (little-endian int32 counts and
// lengths, texts as their GBK bytes):
//
//   "QXDB" version(int32 = 1) rows(int32) columns(int32)
//   rows x columns cells, row by row; a cell is its kind byte, then
//     kind 1 (text):    length(int32) bytes
//     kind 5 (logical): one byte, 0 or 1
//
// Row 0 (the header) holds texts only; every record row holds a logical in
// column 0 and texts in the other columns. The file ends with its last
// cell. Reading is bounded by the file: every count and length is checked
// against the bytes that remain before anything is made, and any file that
// is not exactly such a grid is refused whole.

#include <optional>
#include <string>
#include <string_view>

#include "data/batch/batch_grid.h"

namespace qb::data {

inline constexpr char kBatchFileTag[4] = {'Q', 'X', 'D', 'B'};
inline constexpr std::int32_t kBatchFileVersion = 1;

enum class BatchCellKind : std::uint8_t { Text = 1, Logical = 5 };

std::string writeBatchData(const BatchGrid& grid);
// The grid the bytes hold; nothing when they are no batch data file.
std::optional<BatchGrid> readBatchData(std::string_view bytes);

}  // namespace qb::data
