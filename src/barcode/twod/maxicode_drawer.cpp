#include "barcode/twod/maxicode_drawer.h"

#include <cmath>

#include "barcode/twod/symbol_boxes.h"
#include "platform/numbers.h"

namespace qb::barcode {
namespace {

using platform::truncToInt;

CanvasPoint at(float x, float y) { return {truncToInt(x), truncToInt(y)}; }

bool upright(int rotation) { return rotation == 0 || rotation == 180; }

void drawBullseye(SymbolCanvas& canvas, float cx, float cy, float d) {
  canvas.setPenStyle(PenStyle::Solid);
  canvas.setPenWidth(truncToInt(d));
  canvas.setBrushStyle(BrushStyle::Hollow);
  for (float radius : {1.2f * d, 3.2f * d, 5.2f * d})
    canvas.drawEllipse(truncToInt(cx - radius), truncToInt(cy - radius), truncToInt(cx + radius),
                       truncToInt(cy + radius));
}

// The values of one row; an item that is not a number is 0.
std::vector<float> rowValues(const std::string& row) {
  std::vector<float> values;
  size_t start = 0;
  while (start <= row.size()) {
    size_t end = row.find(',', start);
    if (end == std::string::npos) end = row.size();
    values.push_back(
        static_cast<float>(platform::decimalValue(std::string_view(row).substr(start, end - start))));
    start = end + 1;
  }
  return values;
}

}  // namespace

float maxiCodeRowPitch(float d) { return 2.0f * d / std::sqrt(3.0f); }

void drawMaxiCodeHexagon(SymbolCanvas& canvas, float cx, float cy, float w, float h, int rotation) {
  if (upright(rotation)) {
    canvas.fillPolygon({at(cx - w, cy - h / 2), at(cx - w, cy + h / 2), at(cx, cy + h),
                        at(cx + w, cy + h / 2), at(cx + w, cy - h / 2), at(cx, cy - h)});
  } else {
    canvas.fillPolygon({at(cx - h, cy), at(cx - h / 2, cy + w), at(cx + h / 2, cy + w), at(cx + h, cy),
                        at(cx + h / 2, cy - w), at(cx - h / 2, cy - w)});
  }
}

void drawMaxiCode(SymbolCanvas& canvas, const ModuleRunRows& rows, const SymbolPlacement& placement) {
  const int rotation = placement.rotation;
  const float d = placement.moduleUnits();
  const float p = maxiCodeRowPitch(d);
  const float f = d / 4, g = d / 12;
  canvas.setPenColor(placement.barColor);
  canvas.setPenWidth(0);
  canvas.setPenStyle(PenStyle::None);
  paintSymbolBackground(canvas, placement);

  // The symbol lies at the corner its rotation draws from, whatever the
  // box's size: the bullseye is found at the middle of the symbol, not of
  // the box.
  float x1 = placement.x1, y1 = placement.y1, x2 = placement.x2, y2 = placement.y2;
  float width = 0, height = 0;
  maxiCodeExtent(d, rotation, width, height);
  anchorSymbolBox(rotation, width, height, x1, y1, x2, y2);
  const float cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, shift = d / 2 + f / 2;
  const float bx = rotation == 0 ? cx - shift : rotation == 180 ? cx + shift : cx;
  const float by = rotation == 90 ? cy - shift : rotation == 270 ? cy + shift : cy;
  if (rotation == 90) y1 -= g, x2 -= 1.5f * g;
  if (rotation == 270) y2 += g, x1 += f / 2.5f;
  x1 += d / 2, y1 += p / 2, x2 -= d / 2, y2 -= p / 2;

  for (size_t k = 1; k <= rows.size(); ++k) {
    const float r = static_cast<float>(k - 1) * (p - g);
    const float s = k % 2 == 0 ? (d + f) / 2 : 0.0f;
    float startX, startY, endX, endY;
    if (upright(rotation))
      startX = x1 + s, startY = y1 + r, endX = x2 - s, endY = y2 - r;
    else
      startX = x1 + r, startY = y1 + s, endX = x2 - r, endY = y2 - s;
    float mx = rotation == 0 ? startX : rotation == 180 ? endX : rotation == 90 ? endX : startX;
    float my = rotation == 0 ? startY : rotation == 180 ? endY : rotation == 90 ? startY : endY;
    for (float value : rowValues(rows[k - 1])) {
      if (value > 1e-7f) drawMaxiCodeHexagon(canvas, mx, my, d / 2, p / 2, rotation);
      switch (rotation) {
        case 0:
          mx += d + f;
          break;
        case 180:
          mx -= d + f;
          break;
        case 90:
          my += d + f;
          break;
        default:
          my -= d + f;
          break;
      }
    }
  }
  drawBullseye(canvas, bx, by, d);
}

}  // namespace qb::barcode
