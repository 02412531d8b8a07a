#pragma once
// Outlines of the closed and curved shapes as point lists in device space.

#include <QPointF>
#include <vector>

namespace qb::platform::gdi::paths {

enum class Kind { Rectangle, Ellipse, RoundRect, Arc, Chord, Pie };

struct Box {
  double x0, y0, x1, y1;
};

struct ShapeSpec {
  Kind kind = Kind::Rectangle;
  QPointF corner;  // round rectangle: corner ellipse width and height
  QPointF start;   // arcs: points on the start and end rays
  QPointF end;
};

// The outline of the shape in `box` shrunk by `inset` on every side
// (negative grows it); arcs run counter-clockwise as seen on the device
// from the start ray to the end ray. Empty when the inset swallows the box.
std::vector<QPointF> shapePath(const ShapeSpec& spec, Box box, double inset);

}  // namespace qb::platform::gdi::paths
