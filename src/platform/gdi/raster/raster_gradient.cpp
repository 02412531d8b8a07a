// Gradient fills of the raster device: rectangles shaded along x or y and
// triangles shaded by barycentric interpolation, copied opaquely.

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/gdi/geometry/raster_mask.h"
#include "platform/gdi/raster/raster_dc.h"

namespace qb::platform::gdi {
namespace {

Rgb mix(const GradientVertex& a, const GradientVertex& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto channel = [t](uint16_t p, uint16_t q) { return static_cast<int>((p + (q - p) * t)) >> 8; };
  return rgb(channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue));
}

}  // namespace

bool RasterDc::gradientFill(std::span<const GradientVertex> vertices, std::span<const GradientMesh> mesh,
                            GradientMode mode) {
  const Rect clip = deviceClip(deviceExtent());
  // Palette bitmaps look each colour up once.
  std::unordered_map<Rgb, uint32_t> values;
  auto valueOf = [&](Rgb c) {
    auto it = values.find(c);
    if (it == values.end()) it = values.emplace(c, dib_.valueOf(c)).first;
    return it->second;
  };
  auto vertex = [&](uint32_t i, GradientVertex& out) {
    if (i >= vertices.size()) return false;
    out = vertices[i];
    out.point = lpToDp(out.point);
    return true;
  };
  for (const GradientMesh& m : mesh) {
    GradientVertex a, b, c;
    if (!vertex(m[0], a) || !vertex(m[1], b)) return false;
    if (mode != GradientMode::Triangle) {
      const Rect area = intersected(clip, normalized(Rect{a.point.x, a.point.y, b.point.x, b.point.y}));
      const bool horizontal = mode == GradientMode::RectH;
      const double span = horizontal ? double(b.point.x) - a.point.x : double(b.point.y) - a.point.y;
      forEachDrawableSpan(area, [&](int32_t y, int32_t x0, int32_t x1) {
        for (int32_t x = x0; x < x1; ++x) {
          double offset = horizontal ? double(x) - a.point.x : double(y) - a.point.y;
          if (span < 0) offset += 1;  // mirrored rectangles count from their far edge
          dib_.setValue(x, y, valueOf(mix(a, b, span != 0 ? offset / span : 0)));
        }
      });
      continue;
    }
    if (!vertex(m[2], c)) return false;
    std::vector<QPointF> tri = {QPointF(a.point.x, a.point.y), QPointF(b.point.x, b.point.y),
                                QPointF(c.point.x, c.point.y)};
    raster::CoverageMask mask(intersected(clip, raster::boundsOf(tri, 1)));
    raster::fillRings(mask, {tri}, raster::kBrush);
    // In doubles: the differences of far coordinates do not fit 32 bits.
    const double ax = a.point.x, ay = a.point.y, bx = b.point.x, by = b.point.y, cx = c.point.x,
                 cy = c.point.y;
    const double det = (by - cy) * (ax - cx) + (cx - bx) * (ay - cy);
    if (std::fabs(det) < 1e-12) continue;
    forEachDrawableSpan(mask.bounds(), [&](int32_t y, int32_t x0, int32_t x1) {
      for (int32_t x = x0; x < x1; ++x) {
        if (mask.at(x, y) == raster::kNone) continue;
        double px = x + 0.5, py = y + 0.5;
        double wa = ((by - cy) * (px - cx) + (cx - bx) * (py - cy)) / det;
        double wb = ((cy - ay) * (px - cx) + (ax - cx) * (py - cy)) / det;
        double wc = 1 - wa - wb;
        auto channel = [&](uint16_t p, uint16_t q, uint16_t r) {
          return std::clamp(static_cast<int>(p * wa + q * wb + r * wc), 0, 0xFFFF) >> 8;
        };
        Rgb color = rgb(channel(a.red, b.red, c.red), channel(a.green, b.green, c.green),
                        channel(a.blue, b.blue, c.blue));
        dib_.setValue(x, y, valueOf(color));
      }
    });
  }
  return true;
}

}  // namespace qb::platform::gdi
