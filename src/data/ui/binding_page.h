#pragma once
// What the binding page of the data-source wizard lists: the source's
// chosen fields with the numbers a binding stores, and the label objects
// that can be bound with the choice each starts with; the preview text of
// an object; the choice an object falls back to when its field is unticked.

#include <cstdint>
#include <string>
#include <vector>

#include "data/ui/wizard_finish.h"
#include "document/label_document.h"

namespace qb::data {

// Per chosen field of the source at `sourceIndex` (1-based): its name and
// sourceFieldNumber; empty when the source chose none.
std::vector<FieldItem> bindingPageFields(const document::LabelDocument& document, int sourceIndex);

// Every text, paragraph, barcode, code and picture without a lock password,
// in list order, by display name: bound to this source, its field number;
// otherwise -1 (another source, a serial, a date, ... : left alone) or -2
// (fixed content: unbound). A picture counts as unbound unless it takes its
// path from a field.
std::vector<BindingChoiceItem> bindingPageObjects(const document::LabelDocument& document, int sourceIndex);

// The content an object shows (data, text or picture path); "" for other types.
std::string objectPreviewText(const document::LabelDocument& document, int index);

// The choice of the listed object after its field was unticked: -1 while it
// is bound to another source, -2 otherwise.
std::int32_t choiceWithoutField(const document::LabelDocument& document, const std::string& objectText,
                                int sourceIndex);

}  // namespace qb::data
