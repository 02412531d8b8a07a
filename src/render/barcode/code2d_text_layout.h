#pragma once
// The box of a two-dimensional code with its human-readable text: the text
// broken into lines by its line-break mode, measured in its font, and the
// symbol box grown on the side where the text lies (which turns with the
// code), so that the box holds symbol and text together.
#include <string_view>

#include "document/code2d_settings.h"
#include "render/barcode/code2d_caption.h"
#include "render/barcode/linear_target.h"

namespace qb::render {

// The size of the text band beside the symbol.
struct Code2DTextArea {
  float width = 0.0f;
  float height = 0.0f;
};

// layoutCode2DText: the box (x1, y1)-(x2, y2) is the symbol box on entry and
// the box of symbol and text on return, measured on `canvas` in the units of
// `units`. False, with the box and the area untouched, when the text has no
// line. A position or rotation outside the lists keeps the box but still
// gives the area.
bool layoutCode2DText(LinearTarget& canvas, std::string_view text,
                      const document::Code2DTextSettings& settings, int rotation, float& x1, float& y1,
                      float& x2, float& y2, Code2DTextArea& area, const CaptionUnits& units = {});

}  // namespace qb::render
