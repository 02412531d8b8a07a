#include "render/bmp_data.h"

#include "platform/gdi/objects/rop.h"
#include "platform/gdi/raster/raster_dc.h"

namespace qb::render {

using namespace platform::gdi;

namespace {

void put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

std::optional<Dib> resizedDib(const Dib& dib, int32_t width, int32_t height) {
  if (width == dib.width() && height == dib.height()) return dib;
  const int depth = dib.isGrey() ? kDepthGrey : dib.bitsPerPixel();
  std::optional<Dib> out = Dib::create(width, height, {depth, 0, 0});
  if (!out) return std::nullopt;
  RasterDc target(std::move(*out));
  target.stretchDib({0, 0, width, height}, dib, {0, 0, dib.width(), dib.height()}, rop3::kSrcCopy);
  Dib result = target.dib();
  return result;
}

std::vector<uint8_t> bmpFileBytes(const Dib& dib, int32_t xPelsPerMeter, int32_t yPelsPerMeter) {
  std::vector<uint8_t> file = dib.bmpFile();
  put32(file, 14 + 24, static_cast<uint32_t>(xPelsPerMeter));
  put32(file, 14 + 28, static_cast<uint32_t>(yPelsPerMeter));
  return file;
}

std::optional<PixelSize> requestedSize(std::optional<int32_t> width, std::optional<int32_t> height,
                                       const Dib& dib) {
  if (width && height && *width == 0 && *height == 0) return std::nullopt;
  PixelSize size;
  size.width = width && *width != 0 ? *width : dib.width();
  size.height = height && *height != 0 ? *height : dib.height();
  return size;
}

}  // namespace qb::render
