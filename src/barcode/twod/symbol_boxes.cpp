#include "barcode/twod/symbol_boxes.h"

#include "barcode/twod/maxicode_drawer.h"

namespace qb::barcode {
namespace {

float unitsOf(float moduleMils) { return moduleMils * 2.54f; }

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
  const float d = unitsOf(moduleMils);
  const float width = 30 * d + 29 * (d / 4);
  const float height = 33 * maxiCodeRowPitch(d) - 32 * (d / 12);
  placeBox(rotation, width, height, x1, y1, x2, y2);
}

}  // namespace qb::barcode
