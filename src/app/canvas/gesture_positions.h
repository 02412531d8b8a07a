#pragma once
// What the canvas's gestures compare positions by: two coordinates of the
// pointer (pixels, as floats) differ beyond rounding noise.
#include <cmath>

namespace qb::app {

inline bool differs(float a, float b) { return std::fabs(a - b) > 1e-7; }

}  // namespace qb::app
