#pragma once
// A text object's font and box brought into agreement after anything that
// changed either: from its font size (the box follows the measured text) or
// from its box (the font is fitted into it). Only the object record
// changes; the redraw, the readouts and the undo step are the caller's.
#include <string>

#include "document/label_document.h"
#include "render/canvas/display_values.h"

namespace qb::editor {

// `index` is 1-based; 0 (or an index beyond the list) does nothing.
// `fromFontSize` not 0 measures the text at its font size, 0 fits the font
// into the box. The first corner never moves.
void relayoutTextObject(document::LabelDocument& document, int index, int fromFontSize,
                        const render::DisplayValueContext& context);

// The one line the layout measures, before grouping: the value the last
// redraw showed, or, before the first, the object's own display value.
std::string textToMeasure(const document::LabelDocument& document, int index,
                          const render::DisplayValueContext& context);

}  // namespace qb::editor
