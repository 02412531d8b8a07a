#include "barcode/twod/symbol_boxes.h"

#include "barcode/twod/maxicode_drawer.h"

namespace qb::barcode {
namespace {

float unitsOf(float moduleMils) { return moduleMils * 2.54f; }

// A MaxiCode symbol's hexagon columns and rows.
constexpr float kMaxiCodeColumns = 30;
constexpr float kMaxiCodeRows = 33;

float firstRowModules(const ModuleRunRows& rows) { return static_cast<float>(runRowModules(rows.front())); }

void placeBox(int rotation, float width, float height, float x1, float y1, float& x2, float& y2) {
  const bool upright = rotation == 0 || rotation == 180;
  x2 = x1 + (upright ? width : height);
  y2 = y1 + (upright ? height : width);
}

}  // namespace

void measureRunRowsSymbolBox(float moduleMils, int rowHeight, int rotation, const ModuleRunRows& rows,
                             float x1, float y1, float& x2, float& y2) {
  const float u = unitsOf(moduleMils);
  placeBox(rotation, u * firstRowModules(rows),
           static_cast<float>(rowHeight) * u * static_cast<float>(rows.size()), x1, y1, x2, y2);
}

void measureRunRowsMatrixBox(float moduleMils, int rotation, const ModuleRunRows& rows, float x1, float y1,
                             float& x2, float& y2) {
  measureRunRowsSymbolBox(moduleMils, 1, rotation, rows, x1, y1, x2, y2);
}

void measureSquareMatrixBox(float moduleMils, int side, float x1, float y1, float& x2, float& y2) {
  const float length = static_cast<float>(side) * unitsOf(moduleMils);
  x2 = x1 + length;
  y2 = y1 + length;
}

void measureRectMatrixBox(float moduleMils, int rotation, int width, int rows, float x1, float y1, float& x2,
                          float& y2) {
  const float u = unitsOf(moduleMils);
  placeBox(rotation, static_cast<float>(width) * u, static_cast<float>(rows) * u, x1, y1, x2, y2);
}

void computeMaxiCodeBox(float& moduleMils, int rotation, float x1, float y1, float& x2, float& y2,
                        bool fixedSize, bool pixelDriver) {
  if (fixedSize) moduleMils = pixelDriver ? kMaxiCodeFixedPixelDriverMils : kMaxiCodeFixedMils;
  float width = 0, height = 0;
  maxiCodeExtent(unitsOf(moduleMils), rotation, width, height);
  x2 = x1 + width;
  y2 = y1 + height;
}

void maxiCodeExtent(float module, int rotation, float& width, float& height) {
  width = height = 0;
  placeBox(rotation, kMaxiCodeColumns * module + (kMaxiCodeColumns - 1) * (module / 4),
           kMaxiCodeRows * maxiCodeRowPitch(module) - (kMaxiCodeRows - 1) * (module / 12), 0, 0, width,
           height);
}

void anchorSymbolBox(int rotation, float width, float height, float& x1, float& y1, float& x2, float& y2) {
  const bool fromRight = rotation == 90 || rotation == 180;
  const bool fromBottom = rotation == 180 || rotation == 270;
  if (fromRight)
    x1 = x2 - width;
  else
    x2 = x1 + width;
  if (fromBottom)
    y1 = y2 - height;
  else
    y2 = y1 + height;
}

}  // namespace qb::barcode
