#pragma once
// The page-image steps of linear barcodes and two-dimensional codes. With
// the label's pixel driver a symbol goes straight into its box on the page
// bitmap, in whole output pixels; otherwise it is drawn at its natural size
// on a scratch bitmap that is stretched into the box.

#include <string>

#include "document/label_object.h"
#include "render/bitmap_renderer_steps.h"
#include "render/raster_surface.h"

namespace qb::render {

enum class CodeWay {
  Direct,   // the pixel driver: natural size, straight onto the page
  Scratch,  // natural size on the scratch bitmap, stretched into the box
};

// The width lock and alignment of the object move and size the box first.
void drawBarcodeBitmap(RasterSurface& page, const document::LabelObject& object, const PixelBox& box,
                       const std::string& text, CodeWay way);

// Then its caption, beside the box (every code but MaxiCode, also when the
// symbology refused the text). With the caption shown the box shrinks or
// grows to the symbol's natural extent from its first corner (not for
// MaxiCode), and `box` comes back so. False when the symbology refuses the
// text or draws no symbol of its own (nothing of a symbol is drawn).
bool drawCode2DBitmap(RasterSurface& page, const document::LabelObject& object, PixelBox& box,
                      const std::string& text, CodeWay way);

}  // namespace qb::render
