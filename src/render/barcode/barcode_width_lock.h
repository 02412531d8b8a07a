#pragma once
// The width lock of a linear barcode: a symbol whose width follows its data
// is kept inside an area of fixed length that starts where the object's box
// starts along the symbol. Depending on the lock mode the module width is
// refitted to the area, and the symbol is placed at the start, the end or the
// middle of the area.

#include "document/barcode_settings.h"
#include "render/barcode/linear_symbol.h"
#include "render/barcode/output_units.h"

namespace qb::render {

// The output a lock is computed for; each has its own length unit.
enum class LockDevice {
  Preview = 0,  // 0.01 mm
  Printer = 1,  // printer dots with the pixel driver, else 0.01 mm
  Bitmap = 2,   // pixels at the output resolution
};

// The start of the symbol along its reading direction for `rotation` and
// `alignment` (0 left, 1 right, 2 centre) in an area of `area` from `start`.
float alignedSymbolStart(int rotation, int alignment, float start, float area, float width);

// The module width in mils that fits the symbol the renderer last measured
// to `areaWidth` (0.01 mm), snapped to printer dots with the pixel driver of
// `r`. Widths are counted in narrow modules with the ratio as stored.
float fitModuleToAreaWidth(const LinearSymbolRenderer& renderer, const OutputResolution& r, float areaWidth,
                           float storedRatio, float moduleMils);

// Applies the lock of `settings` to `box` (device units, in and out) and to
// the module width of `options`, which it returns. `renderer` holds the
// barcode's style and the rules of the device; it is used to measure. `r`
// is the resolution of the output the lock is computed for.
float lockBarcodeWidthAndPosition(LinearSymbolRenderer& renderer, LockDevice device,
                                  const OutputResolution& r, const document::BarcodeSettings& settings,
                                  LinearSymbolOptions& options, SymbolBox& box);

}  // namespace qb::render
