#pragma once
// The data-processing rule and the character-grouping fields of the objects
// that carry them, and what the two windows that edit them store.
#include <string>

#include "document/label_document.h"

namespace qb::editor {

class CanvasEditor;

// Paragraphs, texts, linear barcodes and two-dimensional codes carry a
// rule; nullptr for the other types.
document::DataProcessingRule* processingRuleOf(document::LabelObject& object);

// The grouping separator and rule of a linear barcode, a text or a
// paragraph; nullptrs for the other types.
struct GroupingFields {
  std::string* separator = nullptr;
  std::string* rule = nullptr;
  explicit operator bool() const { return separator != nullptr; }
};
GroupingFields groupingFieldsOf(document::LabelObject& object);

// The current object, or nullptr.
document::LayerEntry* currentLayerEntry(document::LabelDocument& document);

// OK of the data-processing window: the rule goes to the current object when
// it carries one; the canvas is redrawn and an undo step recorded whatever
// the object, so that the redraw applies the rule.
void storeProcessingRule(CanvasEditor& editor, const document::DataProcessingRule& rule);

// OK of the grouping window: separator and rule stored as typed for an
// object that groups; then the redraw and an undo step, which also marks
// the label modified so that closing it asks to save the change.
void storeGrouping(CanvasEditor& editor, const std::string& separator, const std::string& rule);

}  // namespace qb::editor
