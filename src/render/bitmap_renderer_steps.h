#pragma once
// The bitmap steps of each object type: shapes, texts, linear barcodes and
// two-dimensional codes drawn on the page bitmap in output pixels through
// the raster surface and the barcode painter.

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
void drawTextBitmap(RasterSurface& page, const document::LabelObject& object, const PixelBox& box,
                    const std::string& text);
void drawBarcodeBitmap(RasterSurface& page, const document::LabelObject& object, const PixelBox& box,
                       const std::string& text, int objectIndex);
// Then its caption (every code but MaxiCode, also when the symbology refused
// the text). False when the symbology refused the text and no symbol was drawn.
// How a code lands on the page bitmap: at its natural size from the box's
// corner (the pixel driver), or stretched to the box (the standard driver).
enum class Code2DBitmapWay { Direct, Stretched };
bool drawCode2DBitmap(RasterSurface& page, const document::LabelObject& object, const PixelBox& box,
                      const std::string& text, Code2DBitmapWay way);

}  // namespace qb::render
