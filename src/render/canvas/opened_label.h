#pragma once
// A label just read from its file made what the designer shows: each bound
// object's preview row read again from its source, then every code's box
// fitted to its symbol (code2d_boxes.h). The designer's 打开 and print
// mode both run it once the label's printer driver is settled, so that a
// label printed from the command line prints as the print button prints it.

#include "document/label_document.h"
#include "render/canvas/display_values.h"

namespace qb::render {

void settleOpenedLabel(document::LabelDocument& document, const DisplayValueContext& context);

}  // namespace qb::render
