#pragma once
// Reads a rendered stacked symbol back into run rows: the symbol's bounding
// box in the image is cut into a grid of modules and each module is sampled
// at its centre, so that the structural reader can check what the renderer
// drew, not what the encoder returned.

#include <QImage>
#include <optional>

#include "barcode/twod/module_run_rows.h"
#include "support/micro_pdf417_reader.h"

namespace qb::test {

struct ModuleGrid {
  int columns = 0;  // modules per row
  int rows = 0;     // symbol rows (each may be several pixels high)
};

// The smallest rectangle holding every dark pixel; nothing on a blank image.
std::optional<QRect> darkBoundingBox(const QImage& image);

// The modules of the upright symbol in the image as run rows, top row first;
// empty when the image holds no dark pixel.
barcode::ModuleRunRows sampleRunRows(const QImage& image, const ModuleGrid& grid);

// Samples a rendered upright MicroPDF417 symbol of that grid and reads it.
MicroPdf417Reading readRenderedMicroPdf417(const QImage& image, const ModuleGrid& grid);

}  // namespace qb::test
