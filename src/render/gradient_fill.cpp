// The gradient fill of the raster surface. Horizontal and vertical
// gradients go to the platform's gradient fill; diagonal ones are computed
// pixel by pixel as the strip of a horizontal gradient sheared along the
// rectangle's diagonal, without a temporary raster, so that a page-sized
// gradient at printer resolution needs no memory beyond the page.

#include "render/gradient_fill.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi/device/device_context.h"
#include "render/raster_surface_base.h"

namespace qb::render {

using namespace platform::gdi;

namespace {

int channel(int p, int q, double t) { return static_cast<int>((p << 8) + ((q << 8) - (p << 8)) * t) >> 8; }

Rgb mix(Rgb a, Rgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return rgb(channel(redOf(a), redOf(b), t), channel(greenOf(a), greenOf(b), t),
             channel(blueOf(a), blueOf(b), t));
}

// Directions whose colour list runs from its last element, and the
// direction whose geometry they share.
bool isReversed(int direction) { return direction >= 4 && direction <= 7; }
int geometryOf(int direction) {
  switch (direction) {
    case 5:
      return 1;
    case 6:
      return 2;
    case 7:
      return 3;
    case 4:
      return 8;
    default:
      return direction;
  }
}

}  // namespace

GradientStrip::GradientStrip(std::span<const Rgb> stops, double length) : stops_(stops.begin(), stops.end()) {
  const size_t n = stops_.size();
  for (size_t k = 0; k < n; ++k) bounds_.push_back(n > 1 ? std::trunc(length * k / (n - 1)) : 0);
}

Rgb GradientStrip::colorAt(double s) const {
  const size_t n = stops_.size();
  if (n == 0) return 0;
  if (n == 1) return stops_[0];
  size_t k = 0;
  while (k + 2 < n && s >= bounds_[k + 1]) ++k;
  const double from = bounds_[k], to = bounds_[k + 1];
  return mix(stops_[k], stops_[k + 1], to > from ? (s - from) / (to - from) : 0);
}

void RasterSurfaceBase::gradientFill(int32_t x, int32_t y, int32_t width, int32_t height,
                                     std::optional<int> direction, std::span<const Rgb> colours) {
  RasterDc* context = dc();
  const size_t n = colours.size();
  if (!context || n < 2) return;
  int code = direction && *direction >= 1 && *direction <= 8 ? *direction : 2;
  std::vector<Rgb> stops(colours.begin(), colours.end());
  if (isReversed(code)) std::reverse(stops.begin(), stops.end());
  code = geometryOf(code);

  if (code == 1 || code == 2) {
    const bool vertical = code == 1;
    std::vector<GradientVertex> vertices;
    std::vector<GradientMesh> mesh;
    for (size_t k = 0; k < n; ++k) {
      const int32_t along =
          static_cast<int32_t>((vertical ? int64_t{height} : int64_t{width}) * int64_t(k) / int64_t(n - 1));
      const bool odd = k % 2 == 0;  // vertex k + 1 is odd
      Point p = vertical ? Point{odd ? x : x + width, y + along} : Point{x + along, odd ? y : y + height};
      p.y = yOf(p.y);
      vertices.push_back(gradientVertex(p, stops[k]));
      if (k + 1 < n) mesh.push_back({static_cast<uint32_t>(k), static_cast<uint32_t>(k + 1), 0});
    }
    context->gradientFill(vertices, mesh, vertical ? GradientMode::RectV : GradientMode::RectH);
    return;
  }

  // Diagonal: in device pixels, strip position u + v·H/W from the corner of
  // the first colour (top left for 3, bottom left for 8).
  const Point a = context->lpToDp({x, yOf(y)});
  const Point b = context->lpToDp({x + width, yOf(y + height)});
  const Rect area = normalized(Rect{a.x, a.y, b.x, b.y});
  const double w = area.width(), h = area.height();
  if (w <= 0 || h <= 0) return;
  const double length = (w * w + h * h) / w;
  const GradientStrip strip(stops, length);
  Dib& dib = context->dib();
  // Only the pixels the clip leaves open, as for every other drawing.
  context->forEachDrawableSpan(area, [&](int32_t py, int32_t x0, int32_t x1) {
    const double v = py - area.top;
    const double shift = (code == 3 ? v : h - v) * h / w;
    for (int32_t px = x0; px < x1; ++px) {
      const double s = (px - area.left) + shift;
      dib.setValue(px, py, dib.valueOf(strip.colorAt(s)));
    }
  });
}

}  // namespace qb::render
