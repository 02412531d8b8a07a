#pragma once

#include <cstdint>

namespace qb::document {

// Windows RGB value (0x00BBGGRR) that stands for "no colour": a transparent
// background, a hollow brush, a picture without transparent colour.
inline constexpr std::int32_t kNoColour = static_cast<std::int32_t>(0xFF000000u);

}  // namespace qb::document
