#pragma once
// The rows of dots a raster driver gets for a page the program drew at the
// driver's resolution: a landscape page turned onto the paper as CUPS turns
// a landscape page, the paper's imageable area (white where the page does
// not reach), in the driver's own pixels.

#include <cstdint>
#include <vector>

#include "platform/gdi/pictures/dib.h"
#include "platform/print/cups_module.h"

namespace qb::platform::gdi {

// The depth of the page drawn for the driver (DibOptions): grey for a
// driver of black or grey dots, 24 bits for a colour driver.
int driverPageDepth(const CupsRasterFormat& format);

// `format.height` rows of `format.bytesPerRow` bytes. A one-bit driver gets
// the greys of the page (pictures, tints) as an ordered dither of black and
// white dots, as its own halftone would give them; black and white, every
// bar and space among them, stay exactly as drawn.
std::vector<uint8_t> driverRows(const Dib& page, const CupsRasterFormat& format);

}  // namespace qb::platform::gdi
