#pragma once
// A label just read from its file made what the designer shows: each
// binding matched by its field's name to the column its source holds it at
// now, each bound object's preview row read again from its source, then
// every code's box fitted to its symbol (code2d_boxes.h). The designer's
// 打开 and print mode both run it once the label's printer driver is
// settled, so that a label printed from the command line prints as the
// print button prints it.

#include <vector>

#include "data/run/field_match.h"
#include "document/label_document.h"
#include "render/canvas/display_values.h"

namespace qb::render {

// The bindings whose field the source no longer holds, for the caller to
// ask about or refuse.
std::vector<data::LostField> settleOpenedLabel(document::LabelDocument& document,
                                               const DisplayValueContext& context);

}  // namespace qb::render
