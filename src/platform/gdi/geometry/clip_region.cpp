#include "platform/gdi/geometry/clip_region.h"

#include <algorithm>
#include <limits>

#include "platform/gdi/geometry/raster_mask.h"
#include "platform/gdi/geometry/shape_paths.h"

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
  if (!r.isEmpty()) region.addRows(rows.top, rows.bottom, r.left, r.right);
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
  if (rowOpen_ && y == openRow_) {
    if (spans_.size() > openFirst_ && spans_.back().to >= from) {
      spans_.back().to = std::max(spans_.back().to, to);
      return;
    }
  } else {
    closeRow();
    rowOpen_ = true;
    openRow_ = y;
    openFirst_ = static_cast<uint32_t>(spans_.size());
  }
  spans_.push_back({from, to});
}

void ClipRegion::addRows(int32_t top, int32_t bottom, int32_t from, int32_t to) {
  top = std::max(top, within_.top);
  bottom = std::min(bottom, within_.bottom);
  from = std::max(from, within_.left);
  to = std::min(to, within_.right);
  if (top >= bottom || from >= to) return;
  addSpan(top, from, to);
  closeRow();
  bands_.back().bottom = bottom;
}

void ClipRegion::closeRow() {
  if (!rowOpen_) return;
  rowOpen_ = false;
  const auto end = static_cast<uint32_t>(spans_.size());
  if (!bands_.empty()) {
    Band& above = bands_.back();
    const std::span<const Span> row = std::span<const Span>(spans_).subspan(openFirst_);
    if (above.bottom == openRow_ && std::ranges::equal(spansOf(above), row)) {
      ++above.bottom;
      spans_.resize(openFirst_);
      return;
    }
  }
  bands_.push_back({openRow_, openRow_ + 1, openFirst_, end});
}

void ClipRegion::finish() {
  closeRow();
  if (bands_.empty()) {
    bounds_ = Rect{};
    spans_.clear();
    return;
  }
  bounds_ = Rect{std::numeric_limits<int32_t>::max(), bands_.front().top, std::numeric_limits<int32_t>::min(),
                 bands_.back().bottom};
  for (const Span& s : spans_) {
    bounds_.left = std::min(bounds_.left, s.from);
    bounds_.right = std::max(bounds_.right, s.to);
  }
  spans_.shrink_to_fit();
  bands_.shrink_to_fit();
}

std::span<const ClipRegion::Span> ClipRegion::spansOf(const Band& band) const {
  return std::span<const Span>(spans_).subspan(band.first, band.end - band.first);
}

std::span<const ClipRegion::Span> ClipRegion::rowSpans(int32_t y) const {
  if (bands_.empty() || y < bounds_.top || y >= bounds_.bottom) return {};
  // The first band that ends below y.
  const auto band = std::upper_bound(bands_.begin(), bands_.end(), y,
                                     [](int32_t row, const Band& b) { return row < b.bottom; });
  if (band == bands_.end() || y < band->top) return {};
  return spansOf(*band);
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
  out.reserve(spans_.size());
  for (const Band& band : bands_)
    for (const Span& s : spansOf(band)) out.push_back(Rect{s.from, band.top, s.to, band.bottom});
  return out;
}

}  // namespace qb::platform::gdi
