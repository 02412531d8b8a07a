// Shapes of the raster device.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "platform/gdi/geometry/raster_mask.h"
#include "platform/gdi/geometry/shape_paths.h"
#include "platform/gdi/pictures/dib_spans.h"
#include "platform/gdi/raster/raster_dc.h"

namespace qb::platform::gdi {

using raster::CoverageMask;

RasterDc::RasterDc(Dib dib, const DeviceCaps& caps) : DeviceContext(caps), dib_(std::move(dib)) {}

RasterDc referenceScreenDc() { return RasterDc(*Dib::create(1, 1, DibOptions{32, 96, 96})); }

namespace {

// The end of the run of cells like cells[from], at most `to`: a shape's
// mask is mostly long runs (inside, outside), compared eight cells at a time.
int32_t runEnd(const uint8_t* cells, int32_t from, int32_t to) {
  const uint8_t kind = cells[from];
  const uint64_t eight = uint64_t{0x0101010101010101} * kind;
  int32_t end = from + 1;
  for (uint64_t word = 0; end + 8 <= to; end += 8) {
    std::memcpy(&word, cells + end, sizeof word);
    if (word != eight) break;
  }
  while (end < to && cells[end] == kind) ++end;
  return end;
}

// Halves round toward the centre, so that curves come out symmetric.
int32_t roundTowards(double v, double centre) {
  return static_cast<int32_t>(v < centre ? std::floor(v + 0.5) : std::ceil(v - 0.5));
}

std::vector<Point> roundedPoints(const std::vector<QPointF>& points, QPointF centre) {
  std::vector<Point> out;
  out.reserve(points.size());
  for (const QPointF& p : points) {
    Point q{roundTowards(p.x(), centre.x()), roundTowards(p.y(), centre.y())};
    if (out.empty() || !(out.back() == q)) out.push_back(q);
  }
  if (out.size() > 1 && out.front() == out.back()) out.pop_back();
  return out;
}

std::vector<QPointF> toPointsF(const std::vector<Point>& points) {
  std::vector<QPointF> out;
  out.reserve(points.size());
  for (const Point& p : points) out.emplace_back(p.x, p.y);
  return out;
}

// Whether pixel (x, y) is on a line of a hatch laid from `origin`.
bool hatchBitAt(const HatchRows& rows, Point origin, int32_t x, int32_t y) {
  return (rows[(int64_t{y} - origin.y) & 7] >> (7 - ((int64_t{x} - origin.x) & 7))) & 1;
}

// The colour a pattern bitmap tiled from `origin` gives pixel (x, y).
Rgb patternColorAt(const Dib& pattern, Point origin, int32_t x, int32_t y) {
  int32_t px = static_cast<int32_t>((int64_t{x} - origin.x) % pattern.width());
  int32_t py = static_cast<int32_t>((int64_t{y} - origin.y) % pattern.height());
  return pattern.colorAt(px < 0 ? px + pattern.width() : px, py < 0 ? py + pattern.height() : py);
}

// Ellipses drawn with a thin pen or none: the pixels whose centres lie in
// the ellipse inscribed in the box, the outline being those with a
// neighbour outside. Symmetric in both axes and the diagonal by
// construction; a styled pen runs its dashes counter-clockwise from the
// right.
void thinEllipse(raster::CoverageMask& mask, Rect box, PenStyle style, bool fill) {
  const raster::EllipseCells cells(box);
  const double cx = cells.centreX(), cy = cells.centreY();
  const double ra = cells.radiusX(), rb = cells.radiusY();
  auto inside = [&](int32_t x, int32_t y) { return cells.inside(x, y); };
  const Rect area = intersected(mask.bounds(), box);
  std::vector<Point> outline;
  for (int32_t y = area.top; y < area.bottom; ++y) {
    for (int32_t x = area.left; x < area.right; ++x) {
      if (!inside(x, y)) continue;
      const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
      if (edge && style != PenStyle::Null)
        outline.push_back({x, y});
      else if (fill && !edge)
        mask.mark(x, y, raster::kBrush);
      else if (fill && style == PenStyle::Null)
        mask.mark(x, y, raster::kBrush);
    }
  }
  if (isStyled(style)) {
    auto angle = [&](const Point& p) {
      double a = std::atan2(-(p.y - cy) / rb, (p.x - cx) / ra);
      return a < 0 ? a + 2 * 3.14159265358979323846 : a;
    };
    std::sort(outline.begin(), outline.end(),
              [&](const Point& p, const Point& q) { return angle(p) < angle(q); });
  }
  raster::DashState dash = raster::startDash(style);
  for (const Point& p : outline) mask.mark(p.x, p.y, dash.next());
}

Rect grown(Rect r, int32_t by) {
  return Rect{saturate(int64_t{r.left} - by), saturate(int64_t{r.top} - by), saturate(int64_t{r.right} + by),
              saturate(int64_t{r.bottom} + by)};
}

}  // namespace

bool RasterDc::thinSolidRectangle(Rect d) {
  const Pen& pen = state().pen;
  const Brush& brush = state().brush;
  const bool fill = brush.style == BrushStyle::Solid;
  if ((pen.style != PenStyle::Solid && pen.style != PenStyle::InsideFrame) || devicePenWidth() != 1 ||
      (!fill && brush.style != BrushStyle::Null) || d.width() < 2 || d.height() < 2)
    return false;
  // The outline is the ring of the box's edge pixels, the brush everything
  // inside it: the pixels the general path covers, without a coverage mask.
  const uint32_t bits = dib_.valueMask();
  const SpanOp penOp = spanOp(rop2(), dib_.valueOf(pen.color), bits);
  const SpanOp brushOp = spanOp(rop2(), dib_.valueOf(brush.color), bits);
  const int32_t lastColumn = d.right - 1;
  eachDrawableSpan(d, [&](int32_t y, int32_t x0, int32_t x1) {
    if (y == d.top || y == d.bottom - 1) return applySpan(dib_, y, x0, x1, penOp);
    if (x0 == d.left) applySpan(dib_, y, x0, x0 + 1, penOp);
    if (fill && std::max(x0, d.left + 1) < std::min(x1, lastColumn))
      applySpan(dib_, y, std::max(x0, d.left + 1), std::min(x1, lastColumn), brushOp);
    if (x1 == d.right) applySpan(dib_, y, lastColumn, d.right, penOp);
  });
  return true;
}

bool RasterDc::drawShape(Rect logical, const ShapeSpec& spec) {
  const Rect d = toDevice(logical);
  // Rectangles with a one-pixel pen (the designer's handle squares come by
  // the tens of thousands) are rows of runs.
  if (spec.kind == Shape::Rectangle && thinSolidRectangle(d)) return true;
  const Pen& pen = state().pen;
  const bool fill = spec.kind != Shape::Arc && state().brush.style != BrushStyle::Null;
  const int32_t w = devicePenWidth();
  CoverageMask mask(intersected(deviceClip(deviceExtent()), grown(d, w + 2)));
  if (mask.bounds().isEmpty()) return true;

  paths::ShapeSpec path;
  path.kind = static_cast<paths::Kind>(spec.kind);
  path.corner = QPointF(magnitude(mapping().lengthXToDevice(spec.corner.cx)),
                        magnitude(mapping().lengthYToDevice(spec.corner.cy)));
  Point s = lpToDp(spec.start), e = lpToDp(spec.end);
  path.start = QPointF(s.x, s.y);
  path.end = QPointF(e.x, e.y);
  const bool closed = spec.kind != Shape::Arc;
  const paths::Box edge{double(d.left), double(d.top), double(d.right), double(d.bottom)};
  const paths::Box centres{d.left + 0.5, d.top + 0.5, d.right - 0.5, d.bottom - 0.5};

  if (spec.kind == Shape::Ellipse && (w == 1 || pen.style == PenStyle::Null)) {
    // Without a pen the filled area is one pixel smaller each way.
    const bool noPen = pen.style == PenStyle::Null;
    thinEllipse(mask, noPen ? Rect{d.left, d.top, d.right - 1, d.bottom - 1} : d, pen.style, fill);
  } else if (pen.style == PenStyle::Null) {
    // Without a pen the filled area is one pixel smaller each way.
    if (fill)
      raster::fillRings(mask, {paths::shapePath(path, {edge.x0, edge.y0, edge.x1 - 1, edge.y1 - 1}, 0)},
                        raster::kBrush);
  } else if (w == 1) {
    const paths::Box pixels{double(d.left), double(d.top), d.right - 1.0, d.bottom - 1.0};
    raster::DashState dash = raster::startDash(pen.style);
    const QPointF centre((pixels.x0 + pixels.x1) / 2, (pixels.y0 + pixels.y1) / 2);
    raster::strokeThinPolyline(mask, roundedPoints(paths::shapePath(path, pixels, 0), centre), closed, dash);
    if (fill) raster::fillRings(mask, {paths::shapePath(path, centres, 0)}, raster::kBrush);
  } else if (!closed) {
    raster::strokeWidePolyline(mask, paths::shapePath(path, {edge.x0, edge.y0, edge.x1 - 1, edge.y1 - 1}, 0),
                               false, w);
  } else {
    // A wide outline is the ring between two paths: inside the box for an
    // inside-frame pen, centred on the box's edge pixels otherwise.
    const bool inside = pen.style == PenStyle::InsideFrame;
    const paths::Box base = inside ? edge : centres;
    const double outerInset = inside ? 0.0 : -w / 2.0;
    const double innerInset = inside ? w : w / 2.0;
    std::vector<QPointF> outer = paths::shapePath(path, base, outerInset);
    std::vector<QPointF> inner = paths::shapePath(path, base, innerInset);
    raster::fillRings(mask, {outer, inner}, raster::kPen);
    if (fill && !inner.empty()) raster::fillRings(mask, {inner}, raster::kBrush);
  }
  paint(mask, state().brush);
  return true;
}

bool RasterDc::rectangle(Rect r) { return drawShape(r, {Shape::Rectangle, {}, {}, {}}); }
bool RasterDc::ellipse(Rect r) { return drawShape(r, {Shape::Ellipse, {}, {}, {}}); }
bool RasterDc::roundRect(Rect r, Size corner) { return drawShape(r, {Shape::RoundRect, corner, {}, {}}); }
bool RasterDc::arc(Rect r, Point start, Point end) { return drawShape(r, {Shape::Arc, {}, start, end}); }
bool RasterDc::chord(Rect r, Point start, Point end) { return drawShape(r, {Shape::Chord, {}, start, end}); }
bool RasterDc::pie(Rect r, Point start, Point end) { return drawShape(r, {Shape::Pie, {}, start, end}); }

bool RasterDc::strokeOpen(const std::vector<Point>& pts, bool closed, bool fill) {
  const Pen& pen = state().pen;
  const int32_t w = devicePenWidth();
  std::vector<QPointF> ptsF = toPointsF(pts);
  CoverageMask mask(intersected(deviceClip(deviceExtent()), grown(raster::boundsOf(ptsF, 0), w + 2)));
  if (mask.bounds().isEmpty()) return true;
  if (pen.style != PenStyle::Null) {
    if (w == 1) {
      raster::DashState dash = raster::startDash(pen.style);
      raster::strokeThinPolyline(mask, pts, closed, dash);
    } else {
      raster::strokeWidePolyline(mask, ptsF, closed, w);
    }
  }
  if (fill) raster::fillRings(mask, {ptsF}, raster::kBrush);
  paint(mask, state().brush);
  return true;
}

bool RasterDc::lineTo(Point p) {
  Point a = lpToDp(currentPosition()), b = lpToDp(p);
  moveTo(p);
  return strokeOpen({a, b}, false, false);
}

bool RasterDc::polyline(std::span<const Point> points) {
  if (points.size() < 2) return false;
  std::vector<Point> pts;
  for (const Point& p : points) pts.push_back(lpToDp(p));
  return strokeOpen(pts, false, false);
}

bool RasterDc::polygon(std::span<const Point> points) {
  if (points.size() < 2) return false;
  std::vector<Point> pts;
  for (const Point& p : points) pts.push_back(lpToDp(p));
  return strokeOpen(pts, true, state().brush.style != BrushStyle::Null);
}

bool RasterDc::fillRect(Rect r, const Brush& brush) {
  if (brush.style == BrushStyle::Null) return true;
  Rect d = toDevice(r);
  if (brush.style == BrushStyle::Solid) {
    // One colour copied over every drawable pixel: no coverage to work out.
    const SpanOp fill = copySpan(dib_.valueOf(brush.color));
    forEachDrawableSpan(d, [&](int32_t y, int32_t x0, int32_t x1) { applySpan(dib_, y, x0, x1, fill); });
    return true;
  }
  CoverageMask mask(intersected(deviceClip(deviceExtent()), d));
  for (int32_t y = mask.bounds().top; y < mask.bounds().bottom; ++y)
    mask.markSpan(y, mask.bounds().left, mask.bounds().right, raster::kBrush);
  // fillRect copies whatever the raster operation (it is a pattern copy).
  Rop2 rop = rop2();
  DeviceContext::setRop2(Rop2::CopyPen);
  paint(mask, brush);
  DeviceContext::setRop2(rop);
  return true;
}

bool RasterDc::invertRect(Rect r) {
  const SpanOp invert{~0u, dib_.valueMask()};
  forEachDrawableSpan(toDevice(r),
                      [&](int32_t y, int32_t x0, int32_t x1) { applySpan(dib_, y, x0, x1, invert); });
  return true;
}

Rgb RasterDc::setPixel(Point p, Rgb color) {
  Point d = lpToDp(p);
  if (!drawable(d.x, d.y)) return kInvalidColor;
  uint32_t v = dib_.valueOf(color & 0xFFFFFF);
  dib_.setValue(d.x, d.y, v);
  return dib_.colorOf(v);
}

Rgb RasterDc::getPixel(Point p) const {
  Point d = lpToDp(p);
  if (!dib_.contains(d.x, d.y)) return kInvalidColor;
  return dib_.colorAt(d.x, d.y);
}

bool RasterDc::brushValue(const Brush& brush, int32_t x, int32_t y, uint32_t& value) const {
  switch (brush.style) {
    case BrushStyle::Solid:
      value = dib_.valueOf(brush.color);
      return true;
    case BrushStyle::Hatched: {
      const HatchRows* rows = hatchRows(brush.hatch);
      if (rows && hatchBitAt(*rows, brushOrg(), x, y)) {
        value = dib_.valueOf(brush.color);
        return true;
      }
      if (bkMode() != BkMode::Opaque) return false;
      value = dib_.valueOf(bkColor());
      return true;
    }
    case BrushStyle::Pattern:
      value = dib_.valueOf(patternColorAt(*brush.pattern, brushOrg(), x, y));
      return true;
    default:
      return false;
  }
}

void RasterDc::paint(const CoverageMask& mask, const Brush& brush) {
  const Rect& b = mask.bounds();
  const uint32_t bits = dib_.valueMask();
  const Rop2 rop = rop2();
  const auto opOf = [&](Rgb color) { return spanOp(rop, dib_.valueOf(color), bits); };
  const bool gapsPainted = bkMode() == BkMode::Opaque;
  const SpanOp penOp = opOf(pen().color);
  const SpanOp gapOp = opOf(bkColor());
  const SpanOp brushOp = brush.style == BrushStyle::Solid || brush.style == BrushStyle::Hatched
                             ? opOf(brush.color)
                             : SpanOp{~0u, 0};
  const HatchRows* hatch = brush.style == BrushStyle::Hatched ? hatchRows(brush.hatch) : nullptr;
  const Dib* pattern = brush.style == BrushStyle::Pattern ? brush.pattern.get() : nullptr;
  std::unordered_map<Rgb, SpanOp> patternOps;
  const auto brushRun = [&](int32_t y, int32_t x0, int32_t x1) {
    if (brush.style == BrushStyle::Solid) return applySpan(dib_, y, x0, x1, brushOp);
    if (hatch) {
      // Runs of equal hatch bits: the line colour, or the gaps when opaque.
      for (int32_t x = x0; x < x1;) {
        const bool on = hatchBitAt(*hatch, brushOrg(), x, y);
        int32_t end = x + 1;
        while (end < x1 && hatchBitAt(*hatch, brushOrg(), end, y) == on) ++end;
        if (on || gapsPainted) applySpan(dib_, y, x, end, on ? brushOp : gapOp);
        x = end;
      }
      return;
    }
    for (int32_t x = x0; x < x1; ++x) {
      uint32_t value = 0;
      if (pattern) {
        const Rgb c = patternColorAt(*pattern, brushOrg(), x, y);
        auto it = patternOps.find(c);
        if (it == patternOps.end()) it = patternOps.emplace(c, opOf(c)).first;
        applySpan(dib_, y, x, x + 1, it->second);
      } else if (brushValue(brush, x, y, value)) {
        applySpan(dib_, y, x, x + 1, spanOp(rop, value, bits));
      }
    }
  };
  eachDrawableSpan(b, [&](int32_t y, int32_t x0, int32_t x1) {
    const uint8_t* cells = mask.row(y);
    for (int32_t x = x0; x < x1;) {
      const uint8_t kind = cells[x - b.left];
      const int32_t end = b.left + runEnd(cells, x - b.left, x1 - b.left);
      if (kind == raster::kPen)
        applySpan(dib_, y, x, end, penOp);
      else if (kind == raster::kPenGap && gapsPainted)
        applySpan(dib_, y, x, end, gapOp);
      else if (kind == raster::kBrush)
        brushRun(y, x, end);
      x = end;
    }
  });
}

}  // namespace qb::platform::gdi
