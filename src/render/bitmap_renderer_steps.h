#pragma once
// The bitmap steps of shapes and texts, drawn on the page bitmap in output
// pixels through the raster surface (codes: bitmap_code_steps.h).

#include <string>

#include "document/label_object.h"
#include "render/raster_surface.h"

namespace qb::render {

// An object's first and second point in page pixels, in stored order.
struct PixelBox {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

void drawLineBitmap(RasterSurface& page, const document::LabelObject& object, const PixelBox& box);
// Ellipses, rectangles, filled (gradient) rectangles and diamonds.
void drawShapeBitmap(RasterSurface& page, const document::LabelObject& object, const PixelBox& box);
// Curves and polygons, their points moved by the label's whole 0.01 mm.
void drawPointShapeBitmap(RasterSurface& page, const document::LabelObject& object, int32_t xOffset,
                          int32_t yOffset);

}  // namespace qb::render
