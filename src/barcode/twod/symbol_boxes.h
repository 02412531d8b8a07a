#pragma once
// The boxes of two-dimensional symbols in 0.01 mm from their module size in
// mils: x1 and y1 stay, x2 and y2 are set; at 90 and 270 degrees width and
// height change places (except for square matrices).

#include "barcode/twod/module_run_rows.h"

namespace qb::barcode {

// PDF417 and MicroPDF417: rows rowHeight modules high. Reads the first row:
// the rows must not be empty.
void measureRunRowsSymbolBox(float moduleMils, int rowHeight, int rotation, const ModuleRunRows& rows,
                             float x1, float y1, float& x2, float& y2);
// Data Matrix as run rows: rows one module high.
void measureRunRowsMatrixBox(float moduleMils, int rotation, const ModuleRunRows& rows, float x1, float y1,
                             float& x2, float& y2);
void measureSquareMatrixBox(float moduleMils, int side, float x1, float y1, float& x2, float& y2);
void measureRectMatrixBox(float moduleMils, int rotation, int width, int rows, float x1, float y1, float& x2,
                          float& y2);

// The fixed MaxiCode module size: whole printer dots with the pixel driver.
inline constexpr float kMaxiCodeFixedMils = 29.742f;
inline constexpr float kMaxiCodeFixedPixelDriverMils = 29.52f;

// MaxiCode: 30 d + 29 d/4 wide and 33 P - 32 d/12 high (d the module width
// in 0.01 mm, P the row pitch base). With `fixedSize` the module size first
// becomes the fixed one; the caller shows the new value in the panel.
void computeMaxiCodeBox(float& moduleMils, int rotation, float x1, float y1, float& x2, float& y2,
                        bool fixedSize, bool pixelDriver);

// The MaxiCode symbol's own extent with modules `module` canvas units wide,
// the box computeMaxiCodeBox gives: width and height exchanged at 90 and 270.
void maxiCodeExtent(float module, int rotation, float& width, float& height);

// Where a symbol of `width` x `height` lies in the box (x1, y1, x2, y2) it
// is drawn into: at the corner the rotation draws from ((x1, y1) at 0,
// (x2, y1) at 90, (x2, y2) at 180, (x1, y2) at 270), as the module drawers
// lay it; the box becomes the symbol's.
void anchorSymbolBox(int rotation, float width, float height, float& x1, float& y1, float& x2, float& y2);

}  // namespace qb::barcode
