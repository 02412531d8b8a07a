#include "render/canvas/opened_label.h"

#include "data/run/preview_rows.h"
#include "render/canvas/code2d_boxes.h"

namespace qb::render {

std::vector<data::LostField> settleOpenedLabel(document::LabelDocument& document,
                                               const DisplayValueContext& context) {
  // The columns of a workbook or table move after the label was saved: a
  // binding reads its field where the source holds it now, and the preview
  // row is read with the source's current columns. Servers are left to the
  // print, which connects to them anyway.
  std::vector<data::LostField> lost = data::matchBoundFields(document, {});
  // The canvas shows each bound object with the first record it prints,
  // from the source as it is now (its file beside the label, by its path).
  data::refreshPreviewRows(document);
  fitCode2DBoxes(document, context);
  return lost;
}

}  // namespace qb::render
