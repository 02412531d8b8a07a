#pragma once
// The rows of dots a raster queue gets for a page the program drew at the
// printer's resolution: a landscape page turned onto the paper as CUPS
// turns a landscape page, the paper's imageable area (white where the page
// does not reach), in the queue's own pixels. A page is made a band of rows
// at a time, from the part of the drawn sheet those rows show, so that a
// page of any size needs no more than a band of it in memory.

#include <cstdint>
#include <vector>

#include "platform/gdi/geometry/geometry.h"
#include "platform/gdi/pictures/dib.h"
#include "platform/print/cups_module.h"

namespace qb::platform::gdi {

// The depth of the page drawn for the queue (DibOptions): grey for a
// driver of black or grey dots, 24 bits for a colour driver.
int driverPageDepth(const CupsRasterFormat& format);

// How the drawn sheet lies on the queue's paper: as drawn, or turned a
// quarter counter-clockwise (a page across the paper's length), its top
// edge along the paper's left edge.
struct SheetOnPaper {
  int32_t width = 0;  // the sheet's pixels
  int32_t height = 0;
  bool turned = false;
};
SheetOnPaper placeSheet(int32_t sheetWidth, int32_t sheetHeight, const CupsRasterFormat& format);

// The sheet's pixels that the queue's rows [first, first + count) show
// (maybe none: rows past the sheet are white).
Rect sheetAreaOfRows(const SheetOnPaper& sheet, const CupsRasterFormat& format, int first, int count);

// The queue's rows [first, first + count), `format.bytesPerRow` bytes each,
// into `out`, from `band`: the sheet's pixels of `area` (sheetAreaOfRows).
// A one-bit driver gets the greys of the page (pictures, tints) as an
// ordered dither of black and white dots, as its own halftone would give
// them; black and white, every bar and space among them, stay exactly as
// drawn.
void bandRows(const Dib& band, const Rect& area, const SheetOnPaper& sheet, const CupsRasterFormat& format,
              int first, int count, uint8_t* out);

// `format.height` rows of `format.bytesPerRow` bytes: a whole page at once,
// from the whole sheet lying on the paper as `sheet` says (as placeSheet
// places it when not given).
std::vector<uint8_t> driverRows(const Dib& page, const SheetOnPaper& sheet, const CupsRasterFormat& format);
std::vector<uint8_t> driverRows(const Dib& page, const CupsRasterFormat& format);

}  // namespace qb::platform::gdi
