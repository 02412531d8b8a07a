#pragma once
// Labels as the designer keeps them: written as a label file and opened
// again, so that a test prints what a user's file holds.

#include <QTemporaryDir>
#include <string>

#include "document/label_document.h"

namespace qb::print::test {

// One sheet label of `width` x `height` mm without objects, page numbers or
// cut lines, printed by the pixel driver at `dpi` or by the page's own.
document::LabelDocument bareSheetLabel(float width, float height, bool pixelDriver, int dpi);

// `made` saved as the label file `name` in `dir` and opened again as the
// designer opens it.
document::LabelDocument reopenedLabelFile(const QTemporaryDir& dir, document::LabelDocument made,
                                          const std::string& name);

}  // namespace qb::print::test
