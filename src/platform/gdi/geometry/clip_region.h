#pragma once
// A clip region in device pixels: the pixels that drawing may change, held
// as runs of whole pixels in bands of rows that have the same runs. The shapes cover the pixels that the
// same shape filled without a pen covers, so that a label's background and
// the objects cut at its outline meet exactly.

#include <climits>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/gdi/geometry/geometry.h"

namespace qb::platform::gdi {

class ClipRegion {
 public:
  // Runs [x0, x1) of one row.
  using SpanFn = std::function<void(int32_t y, int32_t x0, int32_t x1)>;

  static constexpr Rect kEverywhere{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};

  // The empty region: nothing is drawn through it.
  ClipRegion() = default;
  // Each shape keeps only its pixels inside `within` (a device's extent),
  // so that a shape far larger than the device costs no more than it.
  // Corners in either order; right and bottom are left out.
  static ClipRegion rectangle(Rect r, const Rect& within = kEverywhere);
  // The ellipse inscribed in the box.
  static ClipRegion ellipse(Rect box, const Rect& within = kEverywhere);
  // A rectangle whose corners are quarters of a corner.cx × corner.cy
  // ellipse (clamped to the box); a zero corner keeps the corners square.
  static ClipRegion roundRect(Rect box, Size corner, const Rect& within = kEverywhere);
  // A closed polygon, alternate (even-odd) filling; fewer than three
  // points make the empty region.
  static ClipRegion polygon(std::span<const Point> points, const Rect& within = kEverywhere);

  // The smallest rectangle holding every pixel; empty for the empty region.
  const Rect& bounds() const { return bounds_; }
  bool isEmpty() const { return bands_.empty(); }
  bool contains(int32_t x, int32_t y) const;
  // The region's runs of row y that lie in [x0, x1), left to right.
  void forEachSpan(int32_t y, int32_t x0, int32_t x1, const SpanFn& f) const;
  // The region as rectangles, top to bottom, each band of equal rows once.
  std::vector<Rect> rectangles() const;

 private:
  struct Span {
    int32_t from, to;
    friend bool operator==(const Span&, const Span&) = default;
  };
  // Rows [top, bottom) with the runs [first, end) of spans_.
  struct Band {
    int32_t top, bottom;
    uint32_t first, end;
  };
  explicit ClipRegion(const Rect& within) : within_(within) {}
  // Rows are added top to bottom, runs left to right; cut to within_.
  void addSpan(int32_t y, int32_t from, int32_t to);
  // Rows [top, bottom) of one run, below every row added so far.
  void addRows(int32_t top, int32_t bottom, int32_t from, int32_t to);
  // Ends the row being added: it joins the band above when it has its runs.
  void closeRow();
  void finish();
  std::span<const Span> spansOf(const Band& band) const;
  std::span<const Span> rowSpans(int32_t y) const;

  Rect within_ = kEverywhere;
  Rect bounds_{};
  std::vector<Band> bands_;  // top to bottom
  std::vector<Span> spans_;
  int32_t openRow_ = 0;  // the row being added, whose runs start at openFirst_
  uint32_t openFirst_ = 0;
  bool rowOpen_ = false;
};

}  // namespace qb::platform::gdi
