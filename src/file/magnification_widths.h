#pragma once

#include <array>
#include <cstddef>

namespace qb::file {

inline constexpr std::size_t kMagnificationCount = 14;

// Module widths in mils of the magnification indices 1..14, in index order.
const std::array<float, kMagnificationCount>& magnificationWidths();

}  // namespace qb::file
