#pragma once
// The rules of the linear layout for each output besides the design canvas:
// the raster surface (output pixels), the printer page (printer dots with the
// pixel driver, else 0.01 mm) and the metafile export (0.01 mm).

#include "render/barcode/linear_symbol.h"
#include "render/barcode/output_units.h"

namespace qb::render {

// Pixels at the image output resolution: whole-pixel lengths and element
// widths, short bars standing on the base line.
LinearOutputRules rasterRules(const OutputResolution& r);
// Printer units: whole dots and whole-dot elements with the pixel driver,
// otherwise unrounded 0.01 mm; the spread gap cut to a whole unit.
LinearOutputRules printerRules(const OutputResolution& r);
// 0.01 mm of the picture export: whole-unit spread gap and text band,
// EAN/UPC digits from the prepared text.
LinearOutputRules exportRules();

// The appearance of a barcode object in the units of one of these outputs:
// lengths through `rules.length`, the bar widening as each output counts it
// (`r` gives the output's pixels and the printer units of the widening).
enum class OutputKind { Raster, Printer, Export };
LinearStyle outputStyle(const document::BarcodeSettings& settings, std::string dataText, OutputKind kind,
                        const OutputResolution& r);

}  // namespace qb::render
