// Transfers into the raster device: nearest-pixel stretching (rows and
// columns dropped or repeated, never blended), ternary raster operations,
// colour-keyed and parallelogram copies.

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "platform/gdi/pictures/dib_spans.h"
#include "platform/gdi/raster/raster_dc.h"

namespace qb::platform::gdi {
namespace {

// Maps source pixels to destination values, once per distinct colour.
class ValueMapper {
 public:
  ValueMapper(const Dib& from, const Dib& to)
      : from_(from),
        to_(to),
        same_(from.bitsPerPixel() == to.bitsPerPixel() && from.palette() == to.palette()) {}
  uint32_t operator()(int32_t x, int32_t y) { return (*this)(from_.value(x, y)); }
  uint32_t operator()(uint32_t v) {
    if (same_) return v;
    if (v < kTableSize) {
      if (!known_[v]) {
        table_[v] = to_.valueOf(from_.colorOf(v));
        known_[v] = true;
      }
      return table_[v];
    }
    auto it = cache_.find(v);
    if (it == cache_.end()) it = cache_.emplace(v, to_.valueOf(from_.colorOf(v))).first;
    return it->second;
  }

 private:
  const Dib& from_;
  const Dib& to_;
  bool same_;
  // Table indexes (and the darkest colours) without a hash look-up.
  static constexpr uint32_t kTableSize = 256;
  std::array<uint32_t, kTableSize> table_{};
  std::array<bool, kTableSize> known_{};
  std::unordered_map<uint32_t, uint32_t> cache_;
};

// The source pixel of destination pixel i of a span from `origin` of
// `length` (either may run backwards) onto a source span.
int32_t nearest(int32_t i, int32_t origin, int32_t length, int32_t srcOrigin, int32_t srcLength) {
  const double t = (i + 0.5 - double(origin)) / length;
  const double at = srcOrigin + std::floor(t * srcLength);
  return at < INT32_MIN ? INT32_MIN : (at > INT32_MAX ? INT32_MAX : static_cast<int32_t>(at));
}

struct Span {
  int32_t from, to;  // [from, to)
};
Span spanOf(int32_t origin, int32_t length) {
  const int32_t end = saturate(int64_t{origin} + length);
  return length >= 0 ? Span{origin, end} : Span{end, origin};
}

// Whether rows copy as whole bytes: one byte-sized format on both sides.
bool rowsCopyable(const Dib& to, const Dib& from) {
  return to.bitsPerPixel() == from.bitsPerPixel() && to.bitsPerPixel() >= 8 && to.palette() == from.palette();
}

// Whole bytes of rows, for unscaled copies between bitmaps of one
// byte-sized format.
void copyRowsBetween(Dib& to, const Dib& from, const Rect& area, int32_t dx, int32_t dy) {
  const Rect source = intersected(Rect{area.left - dx, area.top - dy, area.right - dx, area.bottom - dy},
                                  Rect{0, 0, from.width(), from.height()});
  const size_t bytesPerPixel = static_cast<size_t>(to.bitsPerPixel() / 8);
  for (int32_t y = source.top; y < source.bottom; ++y) {
    const uint8_t* in = from.bits() + static_cast<size_t>(from.height() - 1 - y) * from.stride() +
                        source.left * bytesPerPixel;
    uint8_t* out = to.bits() + static_cast<size_t>(to.height() - 1 - (y + dy)) * to.stride() +
                   (source.left + dx) * bytesPerPixel;
    std::memmove(out, in, static_cast<size_t>(source.width()) * bytesPerPixel);
  }
}

}  // namespace

bool RasterDc::copyRows(const Rect& area, const BlitRect& d, const BlitRect& src, const Dib& from) {
  if (d.width != src.width || d.height != src.height || d.width < 0 || d.height < 0) return false;
  if (!rowsCopyable(dib_, from)) return false;
  forEachDrawableSpan(area, [&](int32_t y, int32_t x0, int32_t x1) {
    copyRowsBetween(dib_, from, Rect{x0, y, x1, y + 1}, d.x - src.x, d.y - src.y);
  });
  return true;
}

// A plain copy between bitmaps of one colour depth (whole pixels, no
// table): each destination pixel's bytes taken from its nearest source
// column, a row of the source at a time, the values the general way writes.
void RasterDc::stretchPixels(const Rect& area, const BlitRect& d, const BlitRect& src, const Dib& from,
                             const std::vector<int32_t>& columns) {
  const size_t bytes = static_cast<size_t>(dib_.bitsPerPixel() / 8);
  // A row taken from the same source bytes over the same columns as the
  // row written just before it is those bytes again: an enlarged row, or
  // the next row of a bar code's bars.
  const size_t sourceBytes = static_cast<size_t>(from.width()) * bytes;
  struct Written {
    int32_t sy = -1, x0 = 0, x1 = 0;
    const uint8_t* in = nullptr;
    const uint8_t* out = nullptr;
  } last;
  eachDrawableSpan(area, [&](int32_t y, int32_t x0, int32_t x1) {
    const int32_t sy = nearest(y, d.y, d.height, src.y, src.height);
    if (sy < 0 || sy >= from.height()) return;
    const uint8_t* in = from.bits() + static_cast<size_t>(from.height() - 1 - sy) * from.stride();
    uint8_t* out = dib_.bits() + static_cast<size_t>(dib_.height() - 1 - y) * dib_.stride() + x0 * bytes;
    const bool again = last.out && last.x0 == x0 && last.x1 == x1 &&
                       (last.sy == sy || std::memcmp(last.in, in, sourceBytes) == 0);
    if (again) {
      std::memcpy(out, last.out, static_cast<size_t>(x1 - x0) * bytes);
      return;
    }
    last = {sy, x0, x1, in, out};
    const int32_t* column = columns.data() + (x0 - area.left);
    for (int32_t x = x0; x < x1; ++x, out += bytes, ++column) {
      const uint8_t* pixel = in + static_cast<size_t>(*column) * bytes;
      out[0] = pixel[0];
      out[1] = pixel[1];
      out[2] = pixel[2];
      if (bytes == 4) out[3] = 0;
    }
  });
}

bool RasterDc::stretchDib(const BlitRect& dstLogical, const Dib& source, const BlitRect& src, uint32_t rop) {
  const BlitRect d = toDevice(dstLogical);
  if (d.width == 0 || d.height == 0) return false;
  const bool usesSource = rop3UsesSource(rop);
  if (usesSource && (src.width == 0 || src.height == 0)) return false;
  // A copy when the source is this very bitmap, so overlapping areas read
  // what was there before the transfer.
  std::optional<Dib> own;
  if (&source == &dib_) own = dib_;
  const Dib& from = own ? *own : source;
  ValueMapper map(from, dib_);
  const Span xs = spanOf(d.x, d.width), ys = spanOf(d.y, d.height);
  const Rect area = intersected(deviceClip(deviceExtent()), Rect{xs.from, ys.from, xs.to, ys.to});
  const uint8_t index = rop3Index(rop);
  if (index == 0xCC && copyRows(area, d, src, from)) return true;
  const bool usesPattern = rop3UsesPattern(rop);
  const uint32_t bits = dib_.valueMask();
  const Brush& brush = state().brush;
  // The source column of every destination column (-1 outside the source),
  // and the mapped values of one source row at a time over the columns read.
  const int32_t width = area.width();
  if (width <= 0) return true;
  std::vector<int32_t> columns(static_cast<size_t>(width), 0);
  int32_t firstColumn = INT32_MAX, lastColumn = INT32_MIN;
  if (usesSource) {
    for (int32_t i = 0; i < width; ++i) {
      const int32_t sx = nearest(area.left + i, d.x, d.width, src.x, src.width);
      const bool inside = sx >= 0 && sx < from.width();
      columns[static_cast<size_t>(i)] = inside ? sx : -1;
      if (inside) firstColumn = std::min(firstColumn, sx), lastColumn = std::max(lastColumn, sx);
    }
    if (firstColumn > lastColumn) return true;
  }
  const bool wholeSource =
      usesSource && std::none_of(columns.begin(), columns.end(), [](int32_t c) { return c < 0; });
  if (index == 0xCC && wholeSource && from.bitsPerPixel() == dib_.bitsPerPixel() &&
      dib_.bitsPerPixel() >= 24) {
    stretchPixels(area, d, src, from, columns);
    return true;
  }
  std::vector<uint32_t> sourceRow(usesSource ? static_cast<size_t>(lastColumn - firstColumn + 1) : 0);
  std::vector<uint32_t> s(static_cast<size_t>(width), 0), p(usesPattern ? static_cast<size_t>(width) : 0, 0),
      dst(static_cast<size_t>(width)), before(static_cast<size_t>(width));
  int32_t loadedRow = INT32_MIN;
  forEachDrawableSpan(area, [&](int32_t y, int32_t x0, int32_t x1) {
    const int32_t n = x1 - x0, at = x0 - area.left;
    if (usesSource) {
      const int32_t sy = nearest(y, d.y, d.height, src.y, src.height);
      if (sy < 0 || sy >= from.height()) return;
      if (sy != loadedRow) {
        readValues(from, sy, firstColumn, lastColumn + 1, sourceRow.data());
        for (uint32_t& v : sourceRow) v = map(v);
        loadedRow = sy;
      }
      for (int32_t i = 0; i < n; ++i) {
        const int32_t sx = columns[static_cast<size_t>(at + i)];
        s[static_cast<size_t>(i)] = sx < 0 ? 0 : sourceRow[static_cast<size_t>(sx - firstColumn)];
      }
    }
    if (usesPattern)
      for (int32_t i = 0; i < n; ++i)
        if (!brushValue(brush, x0 + i, y, p[static_cast<size_t>(i)])) p[static_cast<size_t>(i)] = 0;
    if (index == 0xCC && wholeSource) {
      // A plain copy from inside the source never reads what was there.
      writeValues(dib_, y, x0, x1, s.data());
      return;
    }
    readValues(dib_, y, x0, x1, dst.data());
    std::copy(dst.begin(), dst.begin() + n, before.begin());
    applyRop3Run(index, usesPattern ? p.data() : nullptr, s.data(), dst.data(), n, bits);
    // Columns outside the source keep their pixels.
    if (usesSource)
      for (int32_t i = 0; i < n; ++i)
        if (columns[static_cast<size_t>(at + i)] < 0)
          dst[static_cast<size_t>(i)] = before[static_cast<size_t>(i)];
    writeValues(dib_, y, x0, x1, dst.data());
  });
  return true;
}

bool RasterDc::transparentDib(const BlitRect& dstLogical, const Dib& source, const BlitRect& src, Rgb key) {
  const BlitRect d = toDevice(dstLogical);
  if (d.width <= 0 || d.height <= 0 || src.width <= 0 || src.height <= 0) return false;
  std::optional<Dib> own;
  if (&source == &dib_) own = dib_;
  const Dib& from = own ? *own : source;
  ValueMapper map(from, dib_);
  key &= 0xFFFFFF;
  const Rect area = intersected(deviceClip(deviceExtent()), Rect{d.x, d.y, saturate(int64_t{d.x} + d.width),
                                                                 saturate(int64_t{d.y} + d.height)});
  forEachDrawableSpan(area, [&](int32_t y, int32_t x0, int32_t x1) {
    int32_t sy = nearest(y, d.y, d.height, src.y, src.height);
    for (int32_t x = x0; x < x1; ++x) {
      int32_t sx = nearest(x, d.x, d.width, src.x, src.width);
      if (!from.contains(sx, sy) || from.colorAt(sx, sy) == key) continue;
      dib_.setValue(x, y, map(sx, sy));
    }
  });
  return true;
}

bool RasterDc::plgBlt(const std::array<Point, 3>& dstLogical, const DeviceContext& sourceDc,
                      const BlitRect& srcLogical) {
  const Dib* source = sourceDc.bitmap();
  if (!source) return false;
  Point a = sourceDc.lpToDp({srcLogical.x, srcLogical.y});
  Point b = sourceDc.lpToDp({saturate(int64_t{srcLogical.x} + srcLogical.width),
                             saturate(int64_t{srcLogical.y} + srcLogical.height)});
  const BlitRect src{a.x, a.y, saturate(int64_t{b.x} - a.x), saturate(int64_t{b.y} - a.y)};
  if (src.width == 0 || src.height == 0) return false;
  std::optional<Dib> own;
  if (source == &dib_) own = dib_;
  const Dib& from = own ? *own : *source;
  ValueMapper map(from, dib_);
  const Point p0 = lpToDp(dstLogical[0]), p1 = lpToDp(dstLogical[1]), p2 = lpToDp(dstLogical[2]);
  // Destination q = p0 + u (p1 - p0) + v (p2 - p0); solve for u and v.
  const double ux = double(p1.x) - p0.x, uy = double(p1.y) - p0.y, vx = double(p2.x) - p0.x,
               vy = double(p2.y) - p0.y;
  const double det = ux * vy - uy * vx;
  if (std::fabs(det) < 1e-12) return false;
  const int32_t p3x = saturate(int64_t{p1.x} + p2.x - p0.x), p3y = saturate(int64_t{p1.y} + p2.y - p0.y);
  Rect box{std::min({p0.x, p1.x, p2.x, p3x}), std::min({p0.y, p1.y, p2.y, p3y}),
           std::max({p0.x, p1.x, p2.x, p3x}), std::max({p0.y, p1.y, p2.y, p3y})};
  const Rect area = intersected(deviceClip(deviceExtent()), box);
  forEachDrawableSpan(area, [&](int32_t y, int32_t x0, int32_t x1) {
    for (int32_t x = x0; x < x1; ++x) {
      double qx = x + 0.5 - double(p0.x), qy = y + 0.5 - double(p0.y);
      double u = (qx * vy - qy * vx) / det, v = (ux * qy - uy * qx) / det;
      if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
      int32_t sx = saturate(int64_t{src.x} + static_cast<int64_t>(std::floor(u * src.width)));
      int32_t sy = saturate(int64_t{src.y} + static_cast<int64_t>(std::floor(v * src.height)));
      if (!from.contains(sx, sy)) continue;
      dib_.setValue(x, y, map(sx, sy));
    }
  });
  return true;
}

}  // namespace qb::platform::gdi
