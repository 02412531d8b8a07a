#include "render/canvas/canvas_surface.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/objects/brush.h"
#include "render/canvas/canvas_units.h"

namespace qb::render {

namespace gdi = platform::gdi;

namespace {

std::unique_ptr<gdi::RasterDc> makeDc(int width, int height) {
  auto dib = gdi::Dib::create(std::max(1, width), std::max(1, height), {.depth = 32});
  if (!dib) dib = gdi::Dib::create(1, 1, {.depth = 32});
  return std::make_unique<gdi::RasterDc>(std::move(*dib));
}

// Logical units per inch of the document mapping: 0.01 mm with three more
// decimals, fine enough that zooms map without visible rounding.
constexpr int kDocumentWindow = 2540000;

}  // namespace

CanvasSurface::CanvasSurface(int widthPixels, int heightPixels) : dc_(makeDc(widthPixels, heightPixels)) {
  clear();
}

int CanvasSurface::widthPixels() const { return dc_->dib().width(); }
int CanvasSurface::heightPixels() const { return dc_->dib().height(); }

int CanvasSurface::drawableWidth() const {
  return convertCanvasUnits(widthPixels(), CanvasConversion::PixelsToLogicalX);
}

int CanvasSurface::drawableHeight() const {
  return convertCanvasUnits(heightPixels(), CanvasConversion::PixelsToLogicalY);
}

void CanvasSurface::resize(int widthPixels, int heightPixels) {
  widthPixels = std::max(1, widthPixels);
  heightPixels = std::max(1, heightPixels);
  if (widthPixels == this->widthPixels() && heightPixels == this->heightPixels()) return;
  dc_ = makeDc(widthPixels, heightPixels);
  clear();
}

void CanvasSurface::clear() {
  useCanvasUnits();
  dc_->setClipRegion(std::nullopt);
  dc_->setClipRect(std::nullopt);
  const gdi::Rect all{0, 0, drawableWidth() + 1, drawableHeight() + 1};
  dc_->fillRect(all, gdi::Brush::solid(background_));
}

void CanvasSurface::copyFrom(const CanvasSurface& from) {
  gdi::Dib& to = dc_->dib();
  const gdi::Dib& source = from.dc_->dib();
  const int rows = std::min(to.height(), source.height());
  const int bytes = std::min(to.stride(), source.stride());
  // Both are 32-bit pictures kept bottom-up: row y from the top is stored
  // height - 1 - y rows from the start.
  for (int y = 0; y < rows; ++y)
    std::copy_n(source.bits() + static_cast<std::ptrdiff_t>(source.height() - 1 - y) * source.stride(), bytes,
                to.bits() + static_cast<std::ptrdiff_t>(to.height() - 1 - y) * to.stride());
}

gdi::Rgb CanvasSurface::pixel(int x, int y) const {
  const gdi::Dib& dib = dc_->dib();
  return dib.contains(x, y) ? dib.colorAt(x, y) : gdi::kNoColor;
}

void CanvasSurface::useCanvasUnits() {
  const gdi::Mapping& m = canvasMapping();
  dc_->setMapMode(gdi::MapMode::Anisotropic);
  dc_->setWindowExt(m.windowExt());
  dc_->setViewportExt(m.viewportExt());
  dc_->setWindowOrg({0, 0});
  dc_->setViewportOrg({0, 0});
}

void CanvasSurface::useDocumentUnits(double zoom, double originX, double originY) {
  const double perUnit = canvasPixelsPerUnit() * zoom;
  dc_->setMapMode(gdi::MapMode::Anisotropic);
  const int window = kDocumentWindow;
  const int viewport = std::max(1, static_cast<int>(std::lround(window * perUnit)));
  dc_->setWindowExt({window, window});
  dc_->setViewportExt({viewport, viewport});
  dc_->setWindowOrg({0, 0});
  dc_->setViewportOrg({static_cast<int>(std::lround(originX * canvasPixelsPerUnit())),
                       static_cast<int>(std::lround(originY * canvasPixelsPerUnit()))});
}

}  // namespace qb::render
