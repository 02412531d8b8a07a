#pragma once
// Multi-stop linear gradients in the nine directions of a filled
// rectangle's gradient record.

#include <cstdint>
#include <span>

#include "platform/gdi/color.h"

namespace qb::render {

// The colour at position `s` of a strip of length `length` whose stops lie
// at trunc(length × (k − 1) / (n − 1)), each band shaded from its first
// stop to its last in 16-bit channels.
platform::gdi::Rgb stripColor(std::span<const platform::gdi::Rgb> stops, double length, double s);

}  // namespace qb::render
