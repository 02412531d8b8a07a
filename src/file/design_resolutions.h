#pragma once

#include <array>
#include <cstdint>

namespace qb::file {

// The printer resolutions of the print settings, in list order.
const std::array<std::int32_t, 13>& designResolutions();

}  // namespace qb::file
