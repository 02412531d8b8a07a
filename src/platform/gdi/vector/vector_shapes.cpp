// Shapes of the vector device, as the paths that cover the pixels the
// raster device fills: edges on pixel boundaries, one-pixel pens through
// pixel centres, wide outlines as the ring between two outlines.

#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "platform/gdi/geometry/shape_paths.h"
#include "platform/gdi/vector/vector_dc.h"

namespace qb::platform::gdi {
namespace {

QPainterPath closedPath(const std::vector<QPointF>& points, QPointF offset = {}) {
  QPainterPath path;
  if (points.size() < 2) return path;
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const QPointF& p : points) polygon.append(p + offset);
  path.addPolygon(polygon);
  path.closeSubpath();
  return path;
}

QPainterPath openPath(const std::vector<QPointF>& points, QPointF offset) {
  QPainterPath path;
  if (points.empty()) return path;
  path.moveTo(points.front() + offset);
  for (size_t i = 1; i < points.size(); ++i) path.lineTo(points[i] + offset);
  return path;
}

std::vector<QPointF> toPointsF(const std::vector<Point>& points) {
  std::vector<QPointF> out;
  out.reserve(points.size());
  for (const Point& p : points) out.emplace_back(p.x, p.y);
  return out;
}

// A one-pixel line through pixel centres that leaves out its last pixel
// and holds its first: both ends move half a pixel back along the line.
std::vector<QPointF> thinLineEnds(std::vector<QPointF> points) {
  auto back = [](QPointF from, QPointF to) {
    const QPointF v = to - from;
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v * (0.5 / length) : QPointF();
  };
  const size_t n = points.size();
  if (n < 2) return points;
  points.front() -= back(points[0], points[1]);
  points.back() -= back(points[n - 2], points[n - 1]);
  return points;
}

// The outline of a shape as a path: ellipses and round rectangles as their
// curves (a page holds them in a few numbers), the rest as the raster
// device's point lists.
QPainterPath outlinePath(const paths::ShapeSpec& spec, paths::Box box, double inset) {
  const QRectF r(QPointF(box.x0 + inset, box.y0 + inset), QPointF(box.x1 - inset, box.y1 - inset));
  QPainterPath path;
  if (r.width() < 0 || r.height() < 0) return path;
  if (spec.kind == paths::Kind::Ellipse) {
    path.addEllipse(r);
  } else if (spec.kind == paths::Kind::Rectangle) {
    path.addRect(r);
  } else if (spec.kind == paths::Kind::RoundRect) {
    const double rx = std::clamp(spec.corner.x() / 2 - inset, 0.0, r.width() / 2);
    const double ry = std::clamp(spec.corner.y() / 2 - inset, 0.0, r.height() / 2);
    path.addRoundedRect(r, rx, ry);
  } else {
    return closedPath(paths::shapePath(spec, box, inset));
  }
  return path;
}

Rect grown(Rect r, int32_t by) {
  return Rect{saturate(int64_t{r.left} - by), saturate(int64_t{r.top} - by), saturate(int64_t{r.right} + by),
              saturate(int64_t{r.bottom} + by)};
}

Rect boundsOf(const std::vector<Point>& points) {
  Rect b{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (const Point& p : points) {
    b.left = std::min(b.left, p.x);
    b.top = std::min(b.top, p.y);
    b.right = std::max(b.right, saturate(int64_t{p.x} + 1));
    b.bottom = std::max(b.bottom, saturate(int64_t{p.y} + 1));
  }
  return b;
}

}  // namespace

bool VectorDc::drawShape(Rect logical, const ShapeSpec& spec) {
  const Rect d = toDevice(logical);
  const int32_t w = devicePenWidth();
  if (!shapesAreVectors()) return band(ShapeCall{logical, spec}, grown(d, w + 2));
  keep(ShapeCall{logical, spec});
  if (rop2() == Rop2::Nop) return true;
  const Pen& pen = state().pen;
  const bool fill = spec.kind != Shape::Arc && state().brush.style != BrushStyle::Null;
  const bool noPen = pen.style == PenStyle::Null;
  const QColor penInk = inkOf(pen.color), brushInk = inkOf(state().brush.color);
  const double x0 = d.left, y0 = d.top, x1 = d.right, y1 = d.bottom;

  // Bars and modules: a rectangle without a pen, or with a solid one-pixel
  // pen of the brush's colour, is one run of pixels.
  if (spec.kind == Shape::Rectangle && fill) {
    if (noPen) {
      fillRectF(QRectF(x0, y0, x1 - x0 - 1, y1 - y0 - 1), brushInk);
      return true;
    }
    if (w == 1 && pen.style != PenStyle::InsideFrame && !isStyled(pen.style) && penInk == brushInk) {
      fillRectF(QRectF(x0, y0, x1 - x0, y1 - y0), brushInk);
      return true;
    }
  }

  paths::ShapeSpec path;
  path.kind = static_cast<paths::Kind>(spec.kind);
  path.corner = QPointF(magnitude(mapping().lengthXToDevice(spec.corner.cx)),
                        magnitude(mapping().lengthYToDevice(spec.corner.cy)));
  const Point s = lpToDp(spec.start), e = lpToDp(spec.end);
  path.start = QPointF(s.x, s.y);
  path.end = QPointF(e.x, e.y);
  const bool closed = spec.kind != Shape::Arc;
  const paths::Box lessOne{x0, y0, x1 - 1, y1 - 1};
  const paths::Box centres{x0 + 0.5, y0 + 0.5, x1 - 0.5, y1 - 0.5};
  const QPointF toCentre(0.5, 0.5);

  if (spec.kind == Shape::Ellipse && (w == 1 || noPen)) {
    if (noPen) {
      if (fill) {
        QPainterPath p;
        p.addEllipse(QRectF(x0, y0, x1 - x0 - 1, y1 - y0 - 1));
        fillPath(p, brushInk);
      }
      return true;
    }
    QPainterPath outline;
    outline.addEllipse(QRectF(x0 + 0.5, y0 + 0.5, x1 - x0 - 1, y1 - y0 - 1));
    if (fill) {
      QPainterPath inside;
      inside.addEllipse(QRectF(x0, y0, x1 - x0, y1 - y0));
      fillPath(inside, brushInk);
    }
    strokePath(outline, penInk, 1, false);
  } else if (noPen) {
    if (fill) fillPath(outlinePath(path, lessOne, 0), brushInk);
  } else if (w == 1) {
    if (fill) fillPath(outlinePath(path, centres, 0), brushInk);
    const std::vector<QPointF> outline = paths::shapePath(path, lessOne, 0);
    strokePath(closed ? closedPath(outline, toCentre) : openPath(thinLineEnds(outline), toCentre), penInk, 1,
               false);
  } else if (!closed) {
    const double shift = (w % 2 == 0) ? 0.5 : 0.0;
    strokePath(openPath(paths::shapePath(path, lessOne, 0), toCentre + QPointF(shift, shift)), penInk, w,
               true);
  } else {
    // A wide outline is the ring between two paths: inside the box for an
    // inside-frame pen, centred on the box's edge pixels otherwise.
    const bool inside = pen.style == PenStyle::InsideFrame;
    const paths::Box base = inside ? paths::Box{x0, y0, x1, y1} : centres;
    const QPainterPath outer = outlinePath(path, base, inside ? 0.0 : -w / 2.0);
    const QPainterPath inner = outlinePath(path, base, inside ? w : w / 2.0);
    if (fill && !inner.isEmpty()) fillPath(inner, brushInk);
    QPainterPath ring = outer;
    ring.addPath(inner);
    ring.setFillRule(Qt::OddEvenFill);
    fillPath(ring, penInk);
  }
  return true;
}

bool VectorDc::rectangle(Rect r) { return drawShape(r, {Shape::Rectangle, {}, {}, {}}); }

bool VectorDc::ellipse(Rect r) { return drawShape(r, {Shape::Ellipse, {}, {}, {}}); }

bool VectorDc::roundRect(Rect r, Size corner) { return drawShape(r, {Shape::RoundRect, corner, {}, {}}); }

bool VectorDc::arc(Rect r, Point start, Point end) { return drawShape(r, {Shape::Arc, {}, start, end}); }

bool VectorDc::chord(Rect r, Point start, Point end) { return drawShape(r, {Shape::Chord, {}, start, end}); }

bool VectorDc::pie(Rect r, Point start, Point end) { return drawShape(r, {Shape::Pie, {}, start, end}); }

bool VectorDc::drawPoints(const std::vector<Point>& pts, bool closed, bool fill, Call call) {
  const int32_t w = devicePenWidth();
  if (!shapesAreVectors()) return band(call, grown(boundsOf(pts), w + 2));
  keep(std::move(call));
  if (rop2() == Rop2::Nop) return true;
  const std::vector<QPointF> points = toPointsF(pts);
  if (fill) fillPath(closedPath(points), inkOf(state().brush.color));
  const Pen& pen = state().pen;
  if (pen.style == PenStyle::Null) return true;
  const QColor ink = inkOf(pen.color);
  const QPointF toCentre(0.5, 0.5);
  if (w == 1) {
    strokePath(closed ? closedPath(points, toCentre) : openPath(thinLineEnds(points), toCentre), ink, 1,
               false);
  } else {
    const double shift = (w % 2 == 0) ? 0.5 : 0.0;
    const QPointF offset = toCentre + QPointF(shift, shift);
    strokePath(closed ? closedPath(points, offset) : openPath(points, offset), ink, w, true);
  }
  return true;
}

bool VectorDc::lineTo(Point p) {
  const Point a = lpToDp(currentPosition()), b = lpToDp(p);
  Call call = [p](DeviceContext& dc) { return dc.lineTo(p); };
  const bool done = drawPoints({a, b}, false, false, std::move(call));
  moveTo(p);
  return done;
}

bool VectorDc::polyline(std::span<const Point> points) {
  if (points.size() < 2) return false;
  std::vector<Point> logical(points.begin(), points.end()), pts;
  for (const Point& p : points) pts.push_back(lpToDp(p));
  return drawPoints(pts, false, false, [logical](DeviceContext& dc) { return dc.polyline(logical); });
}

bool VectorDc::polygon(std::span<const Point> points) {
  if (points.size() < 2) return false;
  std::vector<Point> logical(points.begin(), points.end()), pts;
  for (const Point& p : points) pts.push_back(lpToDp(p));
  return drawPoints(pts, true, state().brush.style != BrushStyle::Null,
                    [logical](DeviceContext& dc) { return dc.polygon(logical); });
}

bool VectorDc::fillRect(Rect r, const Brush& brush) {
  if (brush.style == BrushStyle::Null) return true;
  const Rect d = toDevice(r);
  if (brush.style != BrushStyle::Solid) return band(FillCall{r, brush}, d);
  keep(FillCall{r, brush});
  // A pattern copy, whatever the raster operation.
  const Rgb c = brush.color;
  fillRectF(QRectF(d.left, d.top, d.width(), d.height()), QColor(redOf(c), greenOf(c), blueOf(c)));
  return true;
}

bool VectorDc::invertRect(Rect r) {
  return band([r](DeviceContext& dc) { return dc.invertRect(r); }, toDevice(r));
}

Rgb VectorDc::setPixel(Point p, Rgb color) {
  const Point d = lpToDp(p);
  const Rect clip = deviceClip(pageExtent());
  const bool inside = d.x >= clip.left && d.x < clip.right && d.y >= clip.top && d.y < clip.bottom;
  if (!inside || (state().region && !state().region->contains(d.x, d.y))) return kInvalidColor;
  color &= 0xFFFFFF;
  keep([p, color](DeviceContext& dc) { return dc.setPixel(p, color) != kInvalidColor; });
  fillRectF(QRectF(d.x, d.y, 1, 1), QColor(redOf(color), greenOf(color), blueOf(color)));
  return color;
}

Rgb VectorDc::getPixel(Point) const { return kInvalidColor; }

bool VectorDc::gradientFill(std::span<const GradientVertex> vertices, std::span<const GradientMesh> mesh,
                            GradientMode mode) {
  std::vector<GradientVertex> v(vertices.begin(), vertices.end());
  std::vector<GradientMesh> m(mesh.begin(), mesh.end());
  std::vector<Point> corners;
  for (const GradientVertex& g : v) corners.push_back(lpToDp(g.point));
  if (corners.empty()) return false;
  return band([v, m, mode](DeviceContext& dc) { return dc.gradientFill(v, m, mode); },
              grown(boundsOf(corners), 1));
}

}  // namespace qb::platform::gdi
