#pragma once
// Multi-stop linear gradients in the nine directions of a filled
// rectangle's gradient record.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gdi/objects/color.h"

namespace qb::render {

// A horizontal gradient strip of length `length` whose stops lie at
// trunc(length × (k − 1) / (n − 1)); colorAt(s) is the colour at position
// s, each band shaded from its first stop to its last in 16-bit channels.
class GradientStrip {
 public:
  GradientStrip(std::span<const platform::gdi::Rgb> stops, double length);
  platform::gdi::Rgb colorAt(double s) const;

 private:
  std::vector<platform::gdi::Rgb> stops_;
  std::vector<double> bounds_;
};

}  // namespace qb::render
