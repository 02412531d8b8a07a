#include "export/export_canvas.h"

#include <algorithm>
#include <cmath>

#include "barcode/twod/device_symbol_canvas.h"
#include "document/label_document.h"
#include "platform/gdi/pictures/dib.h"
#include "platform/numbers.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/device_linear_target.h"

namespace qb::exporting {

namespace {

// Font sizes in points on a canvas whose unit is 0.01 mm.
constexpr double kCanvasUnitsPerPoint = 2540.0 / 72.0;
constexpr float kDefaultModuleMils = 10.0f;
// The barcode painter places its bars on whole logical units: in 0.01 mm
// that rounding moves an edge by up to 0.06 pixel at 300 dpi, enough to
// tip it into the next pixel where a module's edge falls near a pixel's
// middle. It draws in thousandths of a millimetre instead, at ten times
// the size, so that the bars keep their whole-pixel widths.
constexpr int kLinearFineness = 10;
// The module's pixels over its length in 0.01 mm as whole extents: a
// thousandth of a unit is far below what a pixel can show.
constexpr double kExtentScale = 1000.0;

int pixelsFor(float units, double pixelsPerUnit) {
  return std::max(1, static_cast<int>(std::lround(platform::truncToInt(units) * pixelsPerUnit)));
}

}  // namespace

bool ExportCanvas::resize(float width, float height, const PictureResolution& resolution) {
  width_ = width;
  height_ = height;
  resolution_ = resolution;
  surface_.setBackground(0xFFFFFF);
  const int across = pixelsFor(width, resolution.pixelsPerUnit());
  const int down = pixelsFor(height, resolution.pixelsPerUnit());
  surface_.resize(across, down);
  surface_.clear();
  return surface_.widthPixels() == across && surface_.heightPixels() == down;
}

void ExportCanvas::useUnits(int fineness) {
  platform::gdi::RasterDc& dc = surface_.dc();
  const int window = static_cast<int>(std::lround(resolution_.moduleUnits * fineness * kExtentScale));
  const int viewport = static_cast<int>(std::lround(resolution_.pixelsPerModule * kExtentScale));
  dc.setMapMode(platform::gdi::MapMode::Anisotropic);
  dc.setWindowExt({window, window});
  dc.setViewportExt({viewport, viewport});
  dc.setWindowOrg({0, 0});
  dc.setViewportOrg({0, 0});
}

void ExportCanvas::clear() { surface_.clear(); }

void ExportCanvas::drawLinear(const document::BarcodeSettings& settings, const std::string& text) {
  useUnits(kLinearFineness);
  render::DeviceLinearTarget target(surface_.dc(), kCanvasUnitsPerPoint);
  render::BarcodePainter& painter = render::barcodePainter();
  // A picture is drawn at the code's true size, whatever the program's zoom.
  render::PainterSetup setup = render::painterSetupFrom(settings, text);
  setup.zoom = static_cast<float>(kLinearFineness);
  setup.units = units_;
  painter.setup(&target, setup);
  constexpr float fine = kLinearFineness;
  painter.draw({0, 0, width_ * fine, height_ * fine}, render::symbolOptionsFrom(settings));
}

void ExportCanvas::drawCode2D(const document::Code2DSettings& settings, const render::EncodedSymbol& symbol) {
  useUnits(1);
  barcode::SymbolPlacement placement;
  placement.moduleMils = settings.moduleSize > 0.0f ? settings.moduleSize : kDefaultModuleMils;
  placement.rotation = settings.rotation;
  placement.x2 = width_;
  placement.y2 = height_;
  placement.barColor = static_cast<barcode::WinColor>(settings.moduleColour);
  placement.background = static_cast<barcode::WinColor>(settings.backgroundColour);
  barcode::DeviceSymbolCanvas target(surface_.dc());
  render::drawEncodedSymbol(target, symbol, placement, &settings.multiColour);
}

BarcodePicture ExportCanvas::picture() const {
  const int dpi = resolution_.dotsPerInch();
  const auto rgb = platform::gdi::Dib::fromImage(surface_.image(), {.depth = 24, .dpiX = dpi, .dpiY = dpi});
  return rgb ? rgb->bmpFile() : BarcodePicture{};
}

}  // namespace qb::exporting
