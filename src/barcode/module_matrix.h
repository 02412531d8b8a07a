#pragma once
// The module grid that the two-dimensional encoders hand to the drawers.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qb::barcode {

// Row-major bytes from the top-left module, 1 = dark, 0 = light, no quiet
// zone. A square symbol holds side x side bytes; a rectangular one (GS1 Data
// Matrix) width x rows. The side or the width and rows travel beside it. An
// empty matrix means that no symbol was built.
using ModuleMatrix = std::vector<uint8_t>;

inline bool isDarkModule(const ModuleMatrix& matrix, int width, int column, int row) {
  return matrix[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)] != 0;
}

}  // namespace qb::barcode
