#include "platform/gdi/pdf_module_mask.h"

#include <cmath>
#include <numeric>

namespace qb::platform::gdi {
namespace {

// Fewer rectangles than this are written as they are.
constexpr size_t kMinRects = 12;
// A mask may hold at most this many modules per rectangle it replaces: a
// sparse grid is cheaper as rectangles.
constexpr int64_t kMaxModulesPerRect = 64;
constexpr int kMaxSide = 4096;

bool wholePixels(const QRectF& r, QRect& out) {
  const double v[4] = {r.left(), r.top(), r.width(), r.height()};
  for (double x : v)
    if (x != std::floor(x) || std::fabs(x) > 1e7) return false;
  if (v[2] <= 0 || v[3] <= 0) return false;
  out = QRect(int(v[0]), int(v[1]), int(v[2]), int(v[3]));
  return true;
}

}  // namespace

std::optional<ModuleMask> moduleMaskOf(std::span<const QRectF> rects) {
  if (rects.size() < kMinRects) return std::nullopt;
  std::vector<QRect> cells;
  cells.reserve(rects.size());
  QRect area;
  for (const QRectF& r : rects) {
    QRect whole;
    if (!wholePixels(r, whole)) return std::nullopt;
    cells.push_back(whole);
    area = area.isNull() ? whole : area.united(whole);
  }
  int gx = 0, gy = 0;
  for (const QRect& c : cells) {
    gx = std::gcd(gx, std::gcd(c.left() - area.left(), c.width()));
    gy = std::gcd(gy, std::gcd(c.top() - area.top(), c.height()));
  }
  if (gx != gy || gx < 2) return std::nullopt;
  ModuleMask mask;
  mask.area = area;
  mask.module = gx;
  mask.columns = area.width() / gx;
  mask.rows = area.height() / gx;
  if (mask.columns > kMaxSide || mask.rows > kMaxSide ||
      int64_t{mask.columns} * mask.rows > kMaxModulesPerRect * static_cast<int64_t>(rects.size()))
    return std::nullopt;
  const int stride = (mask.columns + 7) / 8;
  mask.bits.assign(static_cast<size_t>(stride) * static_cast<size_t>(mask.rows), 0);
  for (const QRect& c : cells) {
    const int x0 = (c.left() - area.left()) / gx, y0 = (c.top() - area.top()) / gx;
    const int x1 = x0 + c.width() / gx, y1 = y0 + c.height() / gx;
    for (int y = y0; y < y1; ++y) {
      uint8_t* row = mask.bits.data() + static_cast<size_t>(y) * static_cast<size_t>(stride);
      for (int x = x0; x < x1; ++x) row[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
    }
  }
  return mask;
}

}  // namespace qb::platform::gdi
