#pragma once
// The advanced placement of a linear barcode: a correction that widens every
// bar (or every space) by whole units, for the spread of ink or toner on one
// printer, and an area of fixed width in which the symbol is fitted and
// aligned. The print, preview and bitmap renderers apply them as they draw;
// these are the values the placement window shows and stores.
#include <QString>

#include "document/label_document.h"

namespace qb::barcode_ui {

// The unit of the correction (one printer dot with the pixel driver, else
// 0.01 mm) and the largest correction offered: the units a narrow module
// holds, less one without the pixel driver.
struct CorrectionUnit {
  bool dots = false;
  int limit = 0;
};
CorrectionUnit correctionUnit(const document::LabelDocument& doc, const document::BarcodeSettings& barcode);

// The area width the window shows, in mm with two decimals: the stored one,
// or the barcode's present extent along its bars' direction.
QString shownAreaWidth(const document::LabelObject& object);

// What the window stores.
struct Placement {
  int correction = 0;      // + bars wider, − spaces wider
  int widthLock = 0;       // 0 none, 1 at most the area, 2 the whole area
  int alignment = 0;       // 0 left, 1 right, 2 centre
  float areaWidth = 0.0f;  // 0.01 mm
};
void storePlacement(document::BarcodeSettings& barcode, const Placement& placement);

}  // namespace qb::barcode_ui
