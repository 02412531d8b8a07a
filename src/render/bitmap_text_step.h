#pragma once
// The page-bitmap step of text objects: the same one-line layout as the
// printer's (grouping, right to left, width lock, area alignment, spread),
// measured with the object's font at the output resolution and written
// character by character in its colours.

#include <string>

#include "document/label_object.h"
#include "render/drawing_run.h"
#include "render/raster_surface.h"

namespace qb::render {

// `labelX`, `labelY`: the label's corner on the page (0.01 mm); the
// object's own multicolour settings colour it; the text is fitted with the
// fits of `run`.
void drawTextBitmap(RasterSurface& page, const document::LabelObject& object, float labelX, float labelY,
                    const std::string& text, const DrawingRun& run);

}  // namespace qb::render
