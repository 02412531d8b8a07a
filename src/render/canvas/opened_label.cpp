#include "render/canvas/opened_label.h"

#include "data/run/preview_rows.h"
#include "render/canvas/code2d_boxes.h"

namespace qb::render {

void settleOpenedLabel(document::LabelDocument& document, const DisplayValueContext& context) {
  // The canvas shows each bound object with the first record it prints,
  // from the source as it is now (its file beside the label, by its path).
  data::refreshPreviewRows(document);
  fitCode2DBoxes(document, context);
}

}  // namespace qb::render
