#include "platform/gdi/clip_region.h"

#include <algorithm>
#include <limits>

#include "platform/gdi/raster_mask.h"
#include "platform/gdi/shape_paths.h"

namespace qb::platform::gdi {

namespace {

// The rows [top, bottom) that lie within the limit.
struct Rows {
  int32_t top, bottom;
};
Rows rowsWithin(int32_t top, int32_t bottom, const Rect& within) {
  return {std::max(top, within.top), std::min(bottom, within.bottom)};
}

}  // namespace

ClipRegion ClipRegion::rectangle(Rect r, const Rect& within) {
  r = normalized(r);
  ClipRegion region(within);
  const Rows rows = rowsWithin(r.top, r.bottom, within);
  if (!r.isEmpty())
    for (int32_t y = rows.top; y < rows.bottom; ++y) region.addSpan(y, r.left, r.right);
  region.finish();
  return region;
}

ClipRegion ClipRegion::ellipse(Rect box, const Rect& within) {
  box = normalized(box);
  ClipRegion region(within);
  if (!box.isEmpty()) {
    // The pixels of the ellipse filled without a pen: one pixel in from the
    // right and bottom edges.
    const raster::EllipseCells cells(Rect{box.left, box.top, box.right - 1, box.bottom - 1});
    const Rows rows = rowsWithin(box.top, box.bottom - 1, within);
    for (int32_t y = rows.top; y < rows.bottom; ++y) {
      const auto [from, to] =
          cells.row(y, std::max(box.left, within.left), std::min(box.right - 1, within.right));
      region.addSpan(y, from, to);
    }
  }
  region.finish();
  return region;
}

ClipRegion ClipRegion::roundRect(Rect box, Size corner, const Rect& within) {
  box = normalized(box);
  ClipRegion region(within);
  if (!box.isEmpty()) {
    paths::ShapeSpec spec;
    spec.kind = paths::Kind::RoundRect;
    spec.corner = QPointF(magnitude(corner.cx), magnitude(corner.cy));
    // As the shape filled without a pen: the edge box one pixel smaller.
    const paths::Box edge{double(box.left), double(box.top), box.right - 1.0, box.bottom - 1.0};
    const Rows rows = rowsWithin(box.top, box.bottom, within);
    raster::ringSpans({paths::shapePath(spec, edge, 0)}, rows.top, rows.bottom,
                      [&](int32_t y, int32_t x0, int32_t x1) { region.addSpan(y, x0, x1); });
  }
  region.finish();
  return region;
}

ClipRegion ClipRegion::polygon(std::span<const Point> points, const Rect& within) {
  ClipRegion region(within);
  if (points.size() >= 3) {
    std::vector<QPointF> ring;
    ring.reserve(points.size());
    for (const Point& p : points) ring.emplace_back(p.x, p.y);
    const Rect box = raster::boundsOf(ring, 0);
    const Rows rows = rowsWithin(box.top, box.bottom, within);
    raster::ringSpans({ring}, rows.top, rows.bottom,
                      [&](int32_t y, int32_t x0, int32_t x1) { region.addSpan(y, x0, x1); });
  }
  region.finish();
  return region;
}

void ClipRegion::addSpan(int32_t y, int32_t from, int32_t to) {
  from = std::max(from, within_.left);
  to = std::min(to, within_.right);
  if (from >= to || y < within_.top || y >= within_.bottom) return;
  if (!spans_.empty() && spanRows_.back() == y && spans_.back().to >= from) {
    spans_.back().to = std::max(spans_.back().to, to);
    return;
  }
  spans_.push_back({from, to});
  spanRows_.push_back(y);
}

void ClipRegion::finish() {
  rowStarts_.clear();
  if (spans_.empty()) {
    bounds_ = Rect{};
    spanRows_.clear();
    return;
  }
  bounds_ = Rect{std::numeric_limits<int32_t>::max(), spanRows_.front(), std::numeric_limits<int32_t>::min(),
                 saturate(int64_t{spanRows_.back()} + 1)};
  for (const Span& s : spans_) {
    bounds_.left = std::min(bounds_.left, s.from);
    bounds_.right = std::max(bounds_.right, s.to);
  }
  rowStarts_.assign(static_cast<size_t>(bounds_.height()) + 1, 0);
  // Counts per row, then running sums: the runs of row r are
  // [rowStarts_[r], rowStarts_[r + 1]).
  for (int32_t y : spanRows_) ++rowStarts_[static_cast<size_t>(y - bounds_.top) + 1];
  for (size_t r = 1; r < rowStarts_.size(); ++r) rowStarts_[r] += rowStarts_[r - 1];
  spanRows_.clear();
  spanRows_.shrink_to_fit();
}

std::span<const ClipRegion::Span> ClipRegion::rowSpans(int32_t y) const {
  if (spans_.empty() || y < bounds_.top || y >= bounds_.bottom) return {};
  const size_t r = static_cast<size_t>(y - bounds_.top);
  return std::span<const Span>(spans_).subspan(rowStarts_[r], rowStarts_[r + 1] - rowStarts_[r]);
}

bool ClipRegion::contains(int32_t x, int32_t y) const {
  for (const Span& s : rowSpans(y))
    if (x >= s.from && x < s.to) return true;
  return false;
}

void ClipRegion::forEachSpan(int32_t y, int32_t x0, int32_t x1, const SpanFn& f) const {
  for (const Span& s : rowSpans(y)) {
    const int32_t from = std::max(s.from, x0), to = std::min(s.to, x1);
    if (from < to) f(y, from, to);
  }
}

std::vector<Rect> ClipRegion::rectangles() const {
  std::vector<Rect> out;
  auto same = [](std::span<const Span> a, std::span<const Span> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Span& p, const Span& q) { return p.from == q.from && p.to == q.to; });
  };
  int32_t y = bounds_.top;
  while (y < bounds_.bottom) {
    const std::span<const Span> band = rowSpans(y);
    int32_t end = y + 1;
    while (end < bounds_.bottom && same(band, rowSpans(end))) ++end;
    for (const Span& s : band) out.push_back(Rect{s.from, y, s.to, end});
    y = end;
  }
  return out;
}

}  // namespace qb::platform::gdi
