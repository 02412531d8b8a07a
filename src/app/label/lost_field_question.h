#pragma once
// The question a label just opened asks when bindings name fields their
// sources no longer hold (a column deleted or renamed in the workbook
// since the label was saved).

#include <vector>

#include "data/run/field_match.h"
#include "document/label_document.h"

namespace qb::app {

// Names each object and its field and asks whether to end those bindings:
// 是 ends them (the objects fall back to their own content), 否 keeps them,
// and printing refuses until the source holds the fields again.
void askAboutLostFields(document::LabelDocument& document, const std::vector<data::LostField>& lost);

}  // namespace qb::app
