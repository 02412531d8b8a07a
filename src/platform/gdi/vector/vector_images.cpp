// Transfers into the vector device: the source pixels as a lossless image
// at their own resolution, stretched by the page; colour-keyed copies leave
// their key transparent. Raster operations that read the page, and
// parallelogram transfers, go to a raster band.

#include <QImage>

#include "platform/gdi/pictures/dib.h"
#include "platform/gdi/raster/raster_dc.h"
#include "platform/gdi/vector/vector_dc.h"

namespace qb::platform::gdi {
namespace {

struct Placement {
  QRectF target;
  Rect area;  // device pixels the transfer may change
  bool mirrorX = false, mirrorY = false;
};

Placement placementOf(const BlitRect& d, const BlitRect& src) {
  const Rect area =
      normalized(Rect{d.x, d.y, saturate(int64_t{d.x} + d.width), saturate(int64_t{d.y} + d.height)});
  return Placement{QRectF(area.left, area.top, area.width(), area.height()), area,
                   (d.width < 0) != (src.width < 0), (d.height < 0) != (src.height < 0)};
}

// The source rectangle's pixels, when it lies inside the bitmap.
std::optional<QImage> sourceImage(const Dib& bitmap, const BlitRect& src, const Placement& place) {
  const Rect s = normalized(
      Rect{src.x, src.y, saturate(int64_t{src.x} + src.width), saturate(int64_t{src.y} + src.height)});
  if (s.isEmpty() || s.left < 0 || s.top < 0 || s.right > bitmap.width() || s.bottom > bitmap.height())
    return std::nullopt;
  QImage image = bitmap.toImage();
  if (s != Rect{0, 0, bitmap.width(), bitmap.height()})
    image = image.copy(s.left, s.top, s.width(), s.height());
  if (place.mirrorX || place.mirrorY) image = image.mirrored(place.mirrorX, place.mirrorY);
  return image;
}

}  // namespace

bool VectorDc::stretchDib(const BlitRect& dstLogical, const Dib& bitmap, const BlitRect& src, uint32_t rop) {
  const BlitRect d = toDevice(dstLogical);
  if (d.width == 0 || d.height == 0) return false;
  auto copy = std::make_shared<const Dib>(bitmap);
  Call call = [dstLogical, copy, src, rop](DeviceContext& dc) {
    return dc.stretchDib(dstLogical, *copy, src, rop);
  };
  const Placement place = placementOf(d, src);
  const uint8_t index = rop3Index(rop);
  std::optional<QImage> image;
  if (index == 0xCC || index == 0x33) image = sourceImage(*copy, src, place);
  if (!image) return band(call, place.area);
  keep(std::move(call), copy->imageByteSize());
  if (index == 0x33) image->invertPixels();
  drawImage(place.target, *image);
  return true;
}

bool VectorDc::transparentDib(const BlitRect& dstLogical, const Dib& bitmap, const BlitRect& src, Rgb key) {
  const BlitRect d = toDevice(dstLogical);
  if (d.width <= 0 || d.height <= 0 || src.width <= 0 || src.height <= 0) return false;
  auto copy = std::make_shared<const Dib>(bitmap);
  key &= 0xFFFFFF;
  Call call = [dstLogical, copy, src, key](DeviceContext& dc) {
    return dc.transparentDib(dstLogical, *copy, src, key);
  };
  const Placement place = placementOf(d, src);
  std::optional<QImage> image = sourceImage(*copy, src, place);
  if (!image) return band(call, place.area);
  keep(std::move(call), copy->imageByteSize());
  QImage keyed = image->convertToFormat(QImage::Format_ARGB32);
  const QRgb transparent = toQRgb(key) & 0xFFFFFF;
  for (int y = 0; y < keyed.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x)
      if ((line[x] & 0xFFFFFF) == transparent) line[x] = 0;
  }
  drawImage(place.target, keyed);
  return true;
}

bool VectorDc::plgBlt(const std::array<Point, 3>& dst, const DeviceContext& source, const BlitRect& src) {
  const Dib* bitmap = source.bitmap();
  if (!bitmap) return false;
  // The source rectangle in the bitmap's pixels, for a context of its own.
  const Point a = source.lpToDp({src.x, src.y});
  const Point b =
      source.lpToDp({saturate(int64_t{src.x} + src.width), saturate(int64_t{src.y} + src.height)});
  const BlitRect pixels{a.x, a.y, saturate(int64_t{b.x} - a.x), saturate(int64_t{b.y} - a.y)};
  auto copy = std::make_shared<const Dib>(*bitmap);
  Call call = [dst, copy, pixels](DeviceContext& dc) {
    RasterDc from(*copy);
    return dc.plgBlt(dst, from, pixels);
  };
  const Point p0 = lpToDp(dst[0]), p1 = lpToDp(dst[1]), p2 = lpToDp(dst[2]);
  const Point p3{saturate(int64_t{p1.x} + p2.x - p0.x), saturate(int64_t{p1.y} + p2.y - p0.y)};
  const Rect area{std::min({p0.x, p1.x, p2.x, p3.x}), std::min({p0.y, p1.y, p2.y, p3.y}),
                  std::max({p0.x, p1.x, p2.x, p3.x}) + 1, std::max({p0.y, p1.y, p2.y, p3.y}) + 1};
  return band(call, area);
}

}  // namespace qb::platform::gdi
