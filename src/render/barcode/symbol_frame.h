#pragma once
// The frame of a symbol in its box: s runs along the reading direction from
// the symbol's start end, t across the bars from the edge the bars grow from.
// Clockwise rotations 0, 90, 180 and 270 (any other value acts as 270).

#include "render/barcode/linear_symbol.h"

namespace qb::render {

struct FramePoint {
  double x = 0;
  double y = 0;
};

inline FramePoint framePoint(const SymbolBox& b, int rotation, double s, double t) {
  switch (rotation) {
    case 0:
      return {b.x1 + s, b.y1 + t};
    case 90:
      return {b.x2 - t, b.y1 + s};
    case 180:
      return {b.x2 - s, b.y2 - t};
    default:
      return {b.x1 + t, b.y2 - s};
  }
}

// Text escapement (tenths of a degree, counter-clockwise) of a rotation.
inline int escapementFor(int rotation) {
  switch (rotation) {
    case 0:
      return 0;
    case 90:
      return 2700;
    case 180:
      return 1800;
    default:
      return 900;
  }
}

// Moves (x, y) by d along the reading direction of a text of `escapement`.
inline void moveAlong(int escapement, double d, double& x, double& y) {
  switch (escapement) {
    case 0:
      x += d;
      break;
    case 1800:
      x -= d;
      break;
    case 900:
      y -= d;
      break;
    default:
      y += d;
      break;
  }
}

// Moves (x, y) by d toward the top of the glyphs of a text of `escapement`.
inline void moveUp(int escapement, double d, double& x, double& y) {
  switch (escapement) {
    case 0:
      y -= d;
      break;
    case 1800:
      y += d;
      break;
    case 900:
      x -= d;
      break;
    default:
      x += d;
      break;
  }
}

}  // namespace qb::render
