#include "render/barcode/raster_surface_symbols.h"

#include <algorithm>
#include <cmath>

#include "barcode/twod/maxicode_drawer.h"
#include "barcode/twod/symbol_boxes.h"
#include "barcode/twod/symbol_drawers.h"
#include "barcode/twod/two_d_symbologies.h"
#include "platform/numbers.h"
#include "render/barcode/multicolour.h"
#include "render/barcode/output_units.h"
#include "render/barcode/raster_symbol_encoders.h"

namespace qb::render {

namespace {

using Kind = EncodedSymbol::Kind;
using platform::truncToInt;

constexpr double kMilsPerInch = 1000.0;
// A float product a hair below a whole pixel stays that pixel.
constexpr double kEdgeSlack = 1e-3;

class RasterSurfaceSymbolCanvas : public barcode::SymbolCanvas {
 public:
  explicit RasterSurfaceSymbolCanvas(RasterSurface& s) : s_(s) {}
  void setFillColor(barcode::WinColor color) override {
    fill_ = color;
    s_.fillColor(color);
  }
  void setBrushStyle(barcode::BrushStyle style) override {
    s_.fillColor(style == barcode::BrushStyle::Solid ? fill_ : kTransparent);
  }
  void setPenColor(barcode::WinColor color) override { s_.penColor(color); }
  void setPenWidth(int width) override { s_.penWidth(width); }
  void setPenStyle(barcode::PenStyle style) override {
    s_.penStyle(style == barcode::PenStyle::Solid ? 1 : 0);
  }
  void fillRectangle(int x1, int y1, int x2, int y2) override {
    s_.fillRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
  }
  void drawEllipse(int x1, int y1, int x2, int y2) override { s_.drawEllipse(x1, y1, x2, y2); }
  void fillPolygon(const std::vector<barcode::CanvasPoint>& points) override {
    std::vector<int32_t> flat;
    for (const auto& p : points) flat.insert(flat.end(), {p.x, p.y});
    s_.drawPolygon(flat);
  }

 private:
  RasterSurface& s_;
  barcode::WinColor fill_ = 0;
};

bool sameWidthRows(const barcode::ModuleRunRows& rows) {
  if (rows.empty()) return false;
  const long first = barcode::runRowModules(rows.front());
  return first > 0 && std::all_of(rows.begin(), rows.end(),
                                  [&](const std::string& r) { return barcode::runRowModules(r) == first; });
}

}  // namespace

std::optional<EncodedSymbol> encodeCode2D(const document::Code2DSettings& settings, std::string_view text) {
  const std::string data(text);
  if (std::optional<EncodedSymbol> rows = encodeRunRowSymbol(settings, data)) return rows;
  return encodeMatrixSymbol(settings, data);
}

double rasterModulePixels(const OutputResolution& r, float mils) {
  // With the pixel driver the printer draws whole dots of its resolution.
  if (r.pixelDriver && r.pixelDriverDpi > 0)
    return static_cast<double>(std::max(1, milsToPrinterDots(r, mils))) * r.dpi / r.pixelDriverDpi;
  return static_cast<double>(mils) * r.dpi / kMilsPerInch;
}

void measureRasterSymbol(const OutputResolution& r, const EncodedSymbol& s, float mils, int rotation,
                         int& width, int& height) {
  width = height = 0;
  const auto module = static_cast<float>(rasterModulePixels(r, mils));
  float across = 0, down = 0;
  if (s.kind == Kind::MaxiCode) {
    // The extent the printer and the canvas give the symbol.
    barcode::maxiCodeExtent(module, 0, across, down);
    if (!(rotation == 0 || rotation == 180)) std::swap(across, down);
  } else if ((s.kind == Kind::RunRows || s.kind == Kind::RunRowsMatrix) && !sameWidthRows(s.rows)) {
    return;
  } else if (!measureSymbolExtent(s, module, rotation, across, down)) {
    return;
  }
  // The drawers put each module edge on the pixel its exact place falls in,
  // so the symbol ends in the pixel its extent ends in.
  width = truncToInt(static_cast<double>(across) + kEdgeSlack);
  height = truncToInt(static_cast<double>(down) + kEdgeSlack);
}

bool measureSymbolExtent(const EncodedSymbol& s, float module, int rotation, float& width, float& height) {
  switch (s.kind) {
    case Kind::RunRows:
    case Kind::RunRowsMatrix: {
      if (s.rows.empty()) return false;
      const int rowHeight = s.kind == Kind::RunRows ? s.rowHeight : 1;
      width = module * static_cast<float>(barcode::runRowModules(s.rows.front()));
      height = module * static_cast<float>(rowHeight) * static_cast<float>(s.rows.size());
      break;
    }
    case Kind::SquareMatrix:
      width = height = static_cast<float>(s.width) * module;
      return true;
    case Kind::RectMatrix:
      width = static_cast<float>(s.width) * module;
      height = static_cast<float>(s.height) * module;
      break;
    case Kind::MaxiCode:
      return false;
  }
  if (!(rotation == 0 || rotation == 180)) std::swap(width, height);
  return true;
}

void drawEncodedSymbol(barcode::SymbolCanvas& canvas, const EncodedSymbol& s,
                       const barcode::SymbolPlacement& p, const document::MultiColourSettings* multiColour) {
  canvas.setFillColor(p.barColor);
  barcode::paintSymbolBackground(canvas, p);
  const std::span<const uint8_t> bytes(s.matrix);
  switch (s.kind) {
    case Kind::RunRows:
      if (sameWidthRows(s.rows)) barcode::drawRunRowsSymbol(canvas, s.rows, s.rowHeight, p);
      break;
    case Kind::RunRowsMatrix:
      if (sameWidthRows(s.rows)) barcode::drawRunRowsMatrix(canvas, s.rows, p);
      break;
    case Kind::RectMatrix:
      barcode::drawModuleMatrixRect(canvas, bytes, s.width, s.height, p);
      break;
    case Kind::MaxiCode:
      canvas.setPenStyle(barcode::PenStyle::None);
      barcode::drawMaxiCode(canvas, s.rows, p);
      break;
    case Kind::SquareMatrix: {
      barcode::MulticolorPicker picker;
      // Finder rings and colour regions belong to QR symbols only.
      if ((s.symbology == barcode::Symbology::QrCode || s.symbology == barcode::Symbology::Gs1QrCode) &&
          multiColour && multiColour->enabled == 1) {
        const document::MultiColourSettings settings = *multiColour;
        const auto regions = buildColorRegions(settings, s.width);
        picker = [settings, regions](int column, int row, WinColor fallback, int side, int& flag) {
          const ModuleColor m = pickModuleColor(settings, regions, column, row, side, fallback);
          flag = static_cast<int>(m.finder);
          return m.color;
        };
      }
      barcode::drawModuleMatrix(canvas, bytes, s.width, p, picker);
      break;
    }
  }
}

void drawRasterSymbol(RasterSurface& surface, const EncodedSymbol& s, const SymbolBox& box,
                      const RasterSymbolStyle& style) {
  RasterSurfaceSymbolCanvas canvas(surface);
  barcode::SymbolPlacement p;
  p.moduleMils = style.moduleMils;
  p.moduleOverride = static_cast<float>(rasterModulePixels(surface.outputResolution(), style.moduleMils));
  p.rotation = style.rotation;
  p.x1 = box.x1;
  p.y1 = box.y1;
  p.x2 = box.x2;
  p.y2 = box.y2;
  p.barColor = style.barColor;
  p.background = style.background;
  drawEncodedSymbol(canvas, s, p, style.multiColour);
}

}  // namespace qb::render
