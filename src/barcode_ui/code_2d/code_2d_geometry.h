#pragma once
// Box geometry of two-dimensional codes that the code panel needs beside the
// MaxiCode box (barcode/twod/symbol_boxes.h): a quarter turn of a box.

namespace qb::barcode_ui {

// turnCode2DBoxAboutCentre: width and height change places, the centre stays.
void turnCode2DBoxAboutCentre(float& x1, float& y1, float& x2, float& y2);

// A change of rotation that turns the box by 90 or 270 degrees (anything but
// 0 ↔ 180 and 90 ↔ 270).
bool isQuarterTurn(int from, int to);

}  // namespace qb::barcode_ui
