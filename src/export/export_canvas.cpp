#include "export/export_canvas.h"

#include "barcode/twod/device_symbol_canvas.h"
#include "document/label_document.h"
#include "platform/gdi/dib.h"
#include "platform/numbers.h"
#include "print/driver_resolution.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/device_linear_target.h"
#include "render/canvas/canvas_units.h"

namespace qb::exporting {

namespace {

using render::CanvasConversion;
using render::convertCanvasUnits;

// Font sizes in points on a canvas whose unit is 0.01 mm.
constexpr double kCanvasUnitsPerPoint = 2540.0 / 72.0;
constexpr float kDefaultModuleMils = 10.0f;
constexpr float kTrueSizeZoom = 1.0f;

}  // namespace

void ExportCanvas::resize(float width, float height) {
  width_ = width;
  height_ = height;
  surface_.setBackground(0xFFFFFF);
  surface_.resize(convertCanvasUnits(platform::truncToInt(width), CanvasConversion::LogicalToPixelsX),
                  convertCanvasUnits(platform::truncToInt(height), CanvasConversion::LogicalToPixelsY));
  surface_.clear();
}

void ExportCanvas::clear() { surface_.clear(); }

void ExportCanvas::drawLinear(const document::BarcodeSettings& settings, const std::string& text, int objectIndex) {
  surface_.useCanvasUnits();
  render::DeviceLinearTarget target(surface_.dc(), kCanvasUnitsPerPoint);
  render::BarcodePainter& painter = render::barcodePainter();
  // A picture is drawn at the code's true size, whatever the program's zoom.
  render::PainterSetup setup = render::painterSetupFrom(settings, text);
  setup.zoom = kTrueSizeZoom;
  setup.units = print::designResolution();
  painter.setup(&target, setup);
  painter.draw({0, 0, width_, height_}, render::symbolOptionsFrom(settings, objectIndex));
}

void ExportCanvas::drawCode2D(const document::Code2DSettings& settings, const render::EncodedSymbol& symbol) {
  surface_.useCanvasUnits();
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
  const auto rgb = platform::gdi::Dib::fromImage(surface_.image(), {.depth = 24});
  return rgb ? rgb->bmpFile() : BarcodePicture{};
}

}  // namespace qb::exporting
