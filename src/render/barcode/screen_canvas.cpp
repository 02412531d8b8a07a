#include "render/barcode/screen_canvas.h"

namespace qb::render {

namespace {
platform::gdi::Dib canvasBitmap(int width, int height) {
  auto dib = platform::gdi::Dib::create(width, height);
  if (!dib) dib = platform::gdi::Dib::create(1, 1);
  return std::move(*dib);
}
}  // namespace

ScreenCanvas::ScreenCanvas(int width, int height, double unitsPerPoint)
    : dc_(canvasBitmap(width, height)), target_(dc_, unitsPerPoint) {
  dc_.fillRect({0, 0, width, height}, platform::gdi::Brush::solid(0xFFFFFF));
}

}  // namespace qb::render
