#pragma once
// One visible object drawn on the design canvas by its type. Shapes, lines,
// curves, polygons, paragraphs, pictures and texts are drawn by the output
// steps of the printer in document units mapped at the view's zoom; linear
// barcodes go through the barcode painter in canvas units and codes through
// the canvas's symbol cache. On top come what only the canvas shows: the
// frames of variable content, failure marks, the data-source pictures and a
// missing picture's mark. Measured lengths go back into the document.

#include <string>

#include "render/canvas/code2d_canvas_step.h"

namespace qb::render {

// Draws object i from its working copy `copy` with its display value.
void drawObjectOnCanvas(const CanvasStepContext& context, int i, document::LabelObject copy,
                        const std::string& value);

// The text a missing linked picture shows in its box (GBK).
std::string missingPictureText();

}  // namespace qb::render
