// Read-outs of the raster surface's pixels, transfers between surfaces and
// contexts, and the surface as BMP data.

#include <cstring>

#include "platform/gdi/objects/rop.h"
#include "platform/gdi/pictures/picture.h"
#include "render/bmp_data.h"
#include "render/raster_surface_base.h"

namespace qb::render {

using namespace platform::gdi;

namespace {

struct Transfer {
  bool transparent = false;
  Rgb key = 0;
  uint32_t rop = rop3::kSrcCopy;
};

Transfer transferOf(std::optional<int64_t> code) {
  Transfer t;
  if (!code || *code == 1) return t;
  if (*code <= 0) {
    t.transparent = true;
    t.key = static_cast<Rgb>(-*code) & 0xFFFFFF;
  } else if (*code == 2) {
    t.rop = rop3::kNotSrcCopy;
  } else if (*code == 4) {
    t.rop = rop3::kSrcPaint;
  } else if (*code == 5) {
    t.rop = rop3::kSrcAnd;
  } else {
    t.rop = static_cast<uint32_t>(*code);
  }
  return t;
}

void put32(Bytes& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// The surface's bitmap at the requested size, or nothing when both sizes
// are given as 0.
std::optional<Dib> sizedCopy(const Dib& dib, std::optional<int32_t> width, std::optional<int32_t> height) {
  std::optional<PixelSize> size = requestedSize(width, height, dib);
  if (!size) return std::nullopt;
  return resizedDib(dib, size->width, size->height);
}

}  // namespace

int32_t RasterSurfaceBase::toBitmapFile(Bytes& out, std::optional<int32_t> width,
                                        std::optional<int32_t> height) const {
  return bitmapFileOf(out, width, height);
}

int32_t RasterSurfaceBase::bitmapFileOf(Bytes& out, std::optional<int32_t> width,
                                        std::optional<int32_t> height, const Dib* bitmap) const {
  if (!bitmap) bitmap = bitmapHandle();
  if (!bitmap) return 0;
  std::optional<Dib> sized = sizedCopy(*bitmap, width, height);
  if (!sized) return 0;
  out = bmpFileBytes(*sized, bitmap->xPelsPerMeter(), bitmap->yPelsPerMeter());
  return sized->height();
}

int32_t RasterSurfaceBase::readPixels(Bytes& out, std::optional<int32_t> width,
                                      std::optional<int32_t> height) const {
  const Dib* bitmap = bitmapHandle();
  if (!bitmap) return 0;
  std::optional<Dib> sized = sizedCopy(*bitmap, width, height);
  if (!sized) return 0;
  out = sized->bytes();
  return sized->height();
}

int32_t RasterSurfaceBase::readPixels32(Bytes& out, std::optional<int32_t> width,
                                        std::optional<int32_t> height) const {
  const Dib* bitmap = bitmapHandle();
  if (!bitmap) return 0;
  std::optional<Dib> sized = sizedCopy(*bitmap, width, height);
  if (!sized) return 0;
  out = sized->rows32();
  return sized->height();
}

void RasterSurfaceBase::greyBitmapFile(const std::string& pictureBytes, Bytes& out) const {
  const Picture picture =
      loadPicture(std::span(reinterpret_cast<const uint8_t*>(pictureBytes.data()), pictureBytes.size()));
  const int32_t width = picture.isEmpty() ? 0 : picture.image.width();
  const int32_t height = picture.isEmpty() ? 0 : picture.image.height();
  const size_t imageBytes = static_cast<size_t>(width) * height * 4;
  out.assign(54 + imageBytes, 0);
  out[0] = 'B';
  out[1] = 'M';
  put32(out, 2, static_cast<uint32_t>(54 + imageBytes));
  put32(out, 10, 54);
  put32(out, 14, 40);
  put32(out, 18, static_cast<uint32_t>(width));
  put32(out, 22, static_cast<uint32_t>(height));
  out[26] = 1;
  out[28] = 32;
  if (!dc() || picture.isEmpty()) return;
  std::optional<Dib> dib = Dib::fromImage(picture.image, {32, 0, 0});
  if (!dib) return;
  const std::vector<uint8_t> rows = dib->rows32();
  std::memcpy(out.data() + 54, rows.data(), std::min(rows.size(), imageBytes));
  for (size_t at = 54; at + 3 < out.size(); at += 4) {
    const auto grey = static_cast<uint8_t>((out[at] + out[at + 1] + out[at + 2]) / 3);
    out[at] = out[at + 1] = out[at + 2] = grey;
  }
}

void RasterSurfaceBase::applyCodeTransfer(DeviceContext& target, const BlitRect& to, const BlitRect& from,
                                          std::optional<int64_t> code, bool stretch) {
  const Transfer t = transferOf(code);
  const BlitRect source = stretch ? from : BlitRect{from.x, from.y, to.width, to.height};
  if (t.transparent) {
    target.transparentBlt(to, *dc(), source, t.key);
  } else {
    target.stretchBlt(to, dc(), source, t.rop);
  }
}

void RasterSurfaceBase::copyTo(int32_t x, int32_t y, std::optional<int32_t> width,
                               std::optional<int32_t> height, RasterSurfaceBase* target, int32_t sourceX,
                               int32_t sourceY, std::optional<int64_t> code) {
  DeviceContext* to = target ? target->dc() : dc();
  if (!dc() || !to) return;
  const BlitRect rect{x, y, width.value_or(dc()->dib().width()), height.value_or(dc()->dib().height())};
  applyCodeTransfer(*to, rect, {sourceX, sourceY, rect.width, rect.height}, code, false);
}

void RasterSurfaceBase::blitSurface(const BlitRect& to, RasterSurfaceBase* target, const BlitRect& from,
                                    std::optional<int64_t> code) {
  blitToDc(to, target ? static_cast<DeviceContext*>(target->dc()) : nullptr, from, code);
}

void RasterSurfaceBase::blitToDc(const BlitRect& to, DeviceContext* target, const BlitRect& from,
                                 std::optional<int64_t> code) {
  if (!target) target = dc();
  if (!dc() || !target) return;
  applyCodeTransfer(*target, to, from, code, true);
}

void RasterSurfaceBase::drawBitmap(Dib bitmap, int32_t x, int32_t y, std::optional<int32_t> width,
                                   std::optional<int32_t> height, std::optional<int64_t> code,
                                   int32_t sourceX, int32_t sourceY, std::optional<bool> stretch) {
  RasterDc* context = dc();
  if (!context) return;
  const Mapping& map = context->mapping();
  const int32_t w = width.value_or(map.lengthXToLogical(bitmap.width()));
  const int32_t h = height.value_or(std::abs(map.lengthYToLogical(bitmap.height())));
  const BlitRect to{x, yOf(y), w, yOf(h)};
  const Transfer t = transferOf(code.value_or(1));
  BlitRect from{sourceX, sourceY, bitmap.width(), bitmap.height()};
  if (t.transparent) {
    context->transparentDib(to, bitmap, from, t.key);
  } else {
    if (stretch && !*stretch) {
      from.width = std::abs(map.lengthXToDevice(w));
      from.height = std::abs(map.lengthYToDevice(h));
    }
    context->stretchDib(to, bitmap, from, t.rop);
  }
}

int32_t RasterSurfaceBase::encodeBmp(Bytes& out, const BmpRequest& request) const {
  const Dib* bitmap = bitmapHandle();
  if (!bitmap) return 0;
  std::optional<Dib> sized = sizedCopy(*bitmap, request.width, request.height);
  if (!sized) return 0;
  out = bmpFileBytes(*sized, pelsPerMeter(request.dpiX.value_or(0)), pelsPerMeter(request.dpiY.value_or(0)));
  return sized->height();
}

void RasterSurfaceBase::pixelsAsImage(QImage& into, const BmpRequest& request) const {
  const Dib* bitmap = bitmapHandle();
  if (!bitmap) {
    into = QImage();
    return;
  }
  // The bitmap itself at its own size; a copy only to size it.
  const auto own = [](std::optional<int32_t> asked, int32_t size) { return !asked || *asked == size; };
  const bool asIs = own(request.width, bitmap->width()) && own(request.height, bitmap->height());
  std::optional<Dib> sized;
  if (!asIs) sized = sizedCopy(*bitmap, request.width, request.height);
  if (!asIs && !sized) {
    into = QImage();
    return;
  }
  (sized ? *sized : *bitmap).toRgbImage(into);
  if (request.dpiX) into.setDotsPerMeterX(pelsPerMeter(*request.dpiX));
  if (request.dpiY) into.setDotsPerMeterY(pelsPerMeter(*request.dpiY));
}

int64_t RasterSurfaceBase::encodeBmpToMemory(std::unique_ptr<uint8_t[]>& out,
                                             const BmpRequest& request) const {
  if (request.width && request.height && *request.width == 0 && *request.height == 0) return -1;
  Bytes file;
  encodeBmp(file, request);
  out = std::make_unique<uint8_t[]>(file.size());
  std::memcpy(out.get(), file.data(), file.size());
  return static_cast<int64_t>(file.size());
}

}  // namespace qb::render
