#include "render/bitmap_conversions.h"

#include <cmath>

#include "platform/gdi/pictures/picture.h"
#include "platform/gdi/raster/raster_dc.h"
#include "platform/numbers.h"
#include "render/device_text.h"
#include "render/text_metrics.h"

namespace qb::render {

using namespace platform::gdi;
using platform::truncToInt;

namespace {

// Rows of a bitmap from the top row of the image down.
std::span<const uint8_t> imageRow(const Dib& dib, int32_t y) {
  const size_t stored = static_cast<size_t>(dib.height() - 1 - y);
  return {dib.bits() + stored * dib.stride(), static_cast<size_t>(dib.stride())};
}

using GreyReader = int32_t (*)(std::span<const uint8_t>, int, int32_t);

std::vector<int32_t> greyRow(const Dib& dib, int32_t y, GreyReader read, size_t spare) {
  std::vector<int32_t> row(static_cast<size_t>(dib.width()) + spare + 1, 0);
  const auto bytes = imageRow(dib, y);
  for (int32_t x = 0; x < dib.width(); ++x) row[x + 1] = read(bytes, dib.bitsPerPixel(), x);
  return row;
}

void addError(std::vector<int32_t>& row, size_t at, double error) {
  row[at] = clampToRange(0, truncToInt(row[at] + error), 255);
}

struct Diffusion {
  GreyReader read;
  size_t spare;
  // Decides column x (1-based) of thisRow and spreads the error.
  void (*spread)(std::vector<int32_t>& thisRow, std::vector<int32_t>& nextRow, size_t x, double e, int mode);
};

void spreadThree(std::vector<int32_t>& thisRow, std::vector<int32_t>& nextRow, size_t x, double e, int mode) {
  addError(thisRow, x + 1, e * mode / 16);
  addError(nextRow, x, e * mode / 16);
  addError(nextRow, x + 1, e * mode / 16);
}

void spreadBurkes(std::vector<int32_t>& thisRow, std::vector<int32_t>& nextRow, size_t x, double e, int) {
  addError(thisRow, x + 1, e / 4);
  addError(thisRow, x + 2, e / 8);
  if (x > 2) addError(nextRow, x - 2, e / 16);
  if (x > 1) addError(nextRow, x - 1, e / 8);
  addError(nextRow, x, e / 4);
  addError(nextRow, x + 1, e / 8);
  addError(nextRow, x + 2, e / 16);
}

bool isWhite(int32_t v, int mode) { return mode < 0 ? v - std::abs(mode) > 1e-7 : v >= 128; }

std::optional<Dib> blackAndWhite(const Dib& source, int mode, const Diffusion& d) {
  if (source.bitsPerPixel() == 1) return source;
  std::optional<Dib> out = Dib::create(source.width(), source.height(), {kDepthGrey, 0, 0});
  if (!out) return std::nullopt;
  const int32_t w = source.width(), h = source.height();
  std::vector<int32_t> nextRow = greyRow(source, 0, d.read, d.spare);
  for (int32_t y = 0; y + 1 < h; ++y) {
    std::vector<int32_t> thisRow = nextRow;
    nextRow = greyRow(source, y + 1, d.read, d.spare);
    for (int32_t x = 1; x <= w; ++x) {
      const int32_t v = thisRow[x];
      const bool white = isWhite(v, mode);
      if (white) out->setValue(x - 1, y, 255);
      if (mode > 0) d.spread(thisRow, nextRow, x, white ? v - 255 : v, mode);
    }
  }
  for (int32_t x = 1; x <= w; ++x)
    if (isWhite(nextRow[x], mode)) out->setValue(x - 1, h - 1, 255);
  return out;
}

}  // namespace

int32_t clampToRange(int32_t low, int32_t value, int32_t high) {
  return value < low ? low : (value > high ? high : value);
}

int32_t pixelGrayAverage(std::span<const uint8_t> row, int bitsPerPixel, int32_t x) {
  if (bitsPerPixel == 8) return row[x];
  if (bitsPerPixel != 24 && bitsPerPixel != 32) return 0;
  const size_t at = static_cast<size_t>(x) * (bitsPerPixel / 8);
  return (row[at + 2] + 2 * row[at + 1] + row[at]) / 4;
}

int32_t pixelLuminance(std::span<const uint8_t> row, int bitsPerPixel, int32_t x) {
  if (bitsPerPixel == 8) return row[x];
  if (bitsPerPixel != 24 && bitsPerPixel != 32) return 0;
  const size_t at = static_cast<size_t>(x) * (bitsPerPixel / 8);
  return static_cast<int32_t>((row[at + 2] * 19595u + row[at + 1] * 38469u + row[at] * 7472u) >> 16);
}

Dib convertBitmapToGray(Dib& bitmap) {
  const int32_t h = bitmap.height();
  if (h == 0) return bitmap;
  const size_t rowSize = bitmap.imageByteSize() / h;
  uint8_t* data = bitmap.bits();
  for (int32_t r = 0; r < h; ++r) {
    for (int32_t x = 0; x < bitmap.width(); ++x) {
      const size_t at = r * rowSize + 3 * static_cast<size_t>(x);
      if (at + 2 >= bitmap.imageByteSize()) break;
      const auto grey = static_cast<uint8_t>((data[at] + data[at + 1] + data[at + 2]) / 3);
      data[at] = data[at + 1] = data[at + 2] = grey;
    }
  }
  return bitmap;
}

std::optional<Dib> convertBitmapToMonochrome(const Dib& bitmap, int mode) {
  if (mode == 6) return ditherBitmapBurkes(bitmap);
  return blackAndWhite(bitmap, mode, {pixelLuminance, 1, spreadThree});
}

std::optional<Dib> ditherBitmapBurkes(const Dib& bitmap) {
  return blackAndWhite(bitmap, 1, {pixelGrayAverage, 2, spreadBurkes});
}

std::optional<Dib> renderMulticolourTextBitmap(int32_t width, int32_t height, const MulticolourText& r) {
  std::optional<Dib> dib = Dib::create(width, height, {24, 0, 0});
  if (!dib) return std::nullopt;
  RasterDc dc(std::move(*dib));
  if (r.backgroundColor) dc.fillRect({0, 0, width, height}, Brush::solid(*r.backgroundColor));
  const Picture background = loadPicture(
      std::span(reinterpret_cast<const uint8_t*>(r.backgroundPicture.data()), r.backgroundPicture.size()));
  if (!background.isEmpty()) {
    if (std::optional<Dib> pattern = Dib::fromImage(background.image))
      dc.fillRect({0, 0, width, height}, Brush::patterned(std::make_shared<const Dib>(std::move(*pattern))));
  }
  dc.setMapMode(MapMode::HiMetric);
  DeviceTextRequest text;
  text.font = r.font;
  text.face = r.face;
  text.text = r.text;
  text.defaultColor = r.defaultColor;
  text.charWidth = r.charWidth;
  text.lineHeight = r.height;
  text.letterSpacing = r.spacing;
  text.extraSpacing = r.extraSpacing;
  text.multiColour = r.multiColour;
  drawTextOnDc(dc, text, r.origin);
  return dc.dib();
}

std::vector<Point> arrowHeadPoints(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t size) {
  const float length =
      std::sqrt(static_cast<float>(double(y2 - y1) * (y2 - y1) + double(x2 - x1) * (x2 - x1)));
  if (length - 1e-10 <= 1e-7) return {};
  const double dx = x1 - x2, dy = y1 - y2;
  return {
      Point{x2, y2},
      Point{truncToInt(x2 + size * (dx + dy / 2) / length), truncToInt(y2 + size * (dy - dx / 2) / length)},
      Point{truncToInt(x2 + size * (dx - dy / 2) / length), truncToInt(y2 + size * (dy + dx / 2) / length)}};
}

void drawArrowHead(DeviceContext& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t size) {
  const std::vector<Point> points = arrowHeadPoints(x1, y1, x2, y2, size);
  if (points.empty()) return;
  Pen pen = canvas.pen();
  pen.width = 1;
  canvas.selectPen(pen);
  canvas.selectBrush(Brush::solid(pen.color));
  canvas.polygon(points);
}

}  // namespace qb::render
