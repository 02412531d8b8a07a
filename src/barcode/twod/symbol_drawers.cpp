#include "barcode/twod/symbol_drawers.h"

#include <cstdlib>

#include "platform/numbers.h"

namespace qb::barcode {
namespace {

using platform::truncToInt;

// Rows are strips laid from the edge where the symbol's top lies after
// rotation; pieces run along a strip from the edge where its left lies.
// `strip` points across the rows, `advance` along them.
class StripGeometry {
 public:
  StripGeometry(const SymbolPlacement& p, float thickness) : thickness_(thickness) {
    switch (p.rotation) {
      case 90:
        origin_ = {p.x2, p.y1}, strip_ = {-1, 0}, advance_ = {0, 1};
        break;
      case 180:
        origin_ = {p.x2, p.y2}, strip_ = {0, -1}, advance_ = {-1, 0};
        break;
      case 270:
        origin_ = {p.x1, p.y2}, strip_ = {1, 0}, advance_ = {0, -1};
        break;
      default:
        origin_ = {p.x1, p.y1}, strip_ = {0, 1}, advance_ = {1, 0};
        break;
    }
  }

  void startRow(int index) {
    offset_ = thickness_ * static_cast<float>(index);
    position_ = 0.0f;
  }
  // The corner of the current piece moved by `across` along the strip
  // direction and `along` along the advance direction.
  CanvasPoint corner(float across, float along) const {
    float x = origin_.x + strip_.x * (offset_ + across) + advance_.x * (position_ + along);
    float y = origin_.y + strip_.y * (offset_ + across) + advance_.y * (position_ + along);
    return {truncToInt(x), truncToInt(y)};
  }
  void fillPiece(SymbolCanvas& canvas, float length) const {
    CanvasPoint a = corner(0, 0);
    CanvasPoint b = corner(thickness_, length);
    canvas.fillRectangle(a.x, a.y, b.x, b.y);
  }
  void advance(float length) { position_ += length; }

 private:
  struct Vec {
    float x = 0, y = 0;
  };
  float thickness_;
  Vec origin_, strip_, advance_;
  float offset_ = 0;
  float position_ = 0;
};

// The numeric value of one run item; an item that is not a number is 0.
long runValue(const std::string& item) {
  char* end = nullptr;
  long value = std::strtol(item.c_str(), &end, 10);
  return end == item.c_str() ? 0 : value;
}

void drawRuns(SymbolCanvas& canvas, const ModuleRunRows& rows, float thickness,
              const SymbolPlacement& placement) {
  paintSymbolBackground(canvas, placement);
  const float d = placement.moduleUnits();
  StripGeometry geometry(placement, thickness);
  for (size_t k = 0; k < rows.size(); ++k) {
    geometry.startRow(static_cast<int>(k));
    const std::string& row = rows[k];
    size_t start = 0;
    while (start <= row.size()) {
      size_t end = row.find(',', start);
      if (end == std::string::npos) end = row.size();
      long v = runValue(row.substr(start, end - start));
      float length = static_cast<float>(std::labs(v)) * d;
      if (v > 0) geometry.fillPiece(canvas, length);
      geometry.advance(length);
      start = end + 1;
    }
  }
}

void fillSquareModule(SymbolCanvas& canvas, const StripGeometry& geometry, float d, WinColor color) {
  canvas.setFillColor(color);
  canvas.setPenWidth(0);
  canvas.setBrushStyle(BrushStyle::Solid);
  geometry.fillPiece(canvas, d);
}

// A 7 x 7 finder painted as a ring one module wide around a disc three
// modules across, both centred 3.5 modules from the finder's corner.
void drawFinderRings(SymbolCanvas& canvas, const StripGeometry& geometry, float d, WinColor color) {
  canvas.setPenWidth(truncToInt(d));
  canvas.setPenColor(color);
  canvas.setBrushStyle(BrushStyle::Hollow);
  CanvasPoint a = geometry.corner(0.5f * d, 0.5f * d);
  CanvasPoint b = geometry.corner(6.5f * d, 6.5f * d);
  canvas.drawEllipse(a.x, a.y, b.x, b.y);
  canvas.setPenWidth(0);
  canvas.setBrushStyle(BrushStyle::Solid);
  a = geometry.corner(2.0f * d, 2.0f * d);
  b = geometry.corner(5.0f * d, 5.0f * d);
  canvas.drawEllipse(a.x, a.y, b.x, b.y);
}

}  // namespace

void drawRunRowsSymbol(SymbolCanvas& canvas, const ModuleRunRows& rows, int rowHeight,
                       const SymbolPlacement& placement) {
  drawRuns(canvas, rows, static_cast<float>(rowHeight) * placement.moduleUnits(), placement);
}

void drawRunRowsMatrix(SymbolCanvas& canvas, const ModuleRunRows& rows, const SymbolPlacement& placement) {
  drawRuns(canvas, rows, placement.moduleUnits(), placement);
}

void drawModuleMatrix(SymbolCanvas& canvas, std::span<const uint8_t> matrix, int side,
                      const SymbolPlacement& placement, const MulticolorPicker& picker) {
  paintSymbolBackground(canvas, placement);
  const float d = placement.moduleUnits();
  StripGeometry geometry(placement, d);
  int flag = 0;
  for (int i = 1; i <= side; ++i) {
    geometry.startRow(i - 1);
    for (int j = 1; j <= side; ++j, geometry.advance(d)) {
      if (matrix[static_cast<size_t>((i - 1) * side + (j - 1))] != 1) continue;
      WinColor color = picker ? picker(j, i, placement.barColor, side, flag) : placement.barColor;
      canvas.setFillColor(color);
      if (flag == 1) {
        drawFinderRings(canvas, geometry, d, color);
      } else if (flag != 2) {
        fillSquareModule(canvas, geometry, d, color);
      }
    }
  }
}

void drawModuleMatrixRect(SymbolCanvas& canvas, std::span<const uint8_t> matrix, int width, int rows,
                          const SymbolPlacement& placement) {
  paintSymbolBackground(canvas, placement);
  const float d = placement.moduleUnits();
  StripGeometry geometry(placement, d);
  for (int i = 1; i <= rows; ++i) {
    geometry.startRow(i - 1);
    for (int j = 1; j <= width; ++j, geometry.advance(d))
      if (matrix[static_cast<size_t>((i - 1) * width + (j - 1))] == 1)
        fillSquareModule(canvas, geometry, d, placement.barColor);
  }
}

}  // namespace qb::barcode
