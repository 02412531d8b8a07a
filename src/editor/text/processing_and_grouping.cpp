#include "editor/text/processing_and_grouping.h"

#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"

namespace qb::editor {

using document::ObjectType;

document::DataProcessingRule* processingRuleOf(document::LabelObject& o) {
  switch (o.objectType()) {
    case ObjectType::Paragraph:
      return &o.paragraph().processing;
    case ObjectType::Text:
      return &o.text().processing;
    case ObjectType::Barcode:
      return &o.barcode().processing;
    case ObjectType::Code2D:
      return &o.code2d().processing;
    default:
      return nullptr;
  }
}

GroupingFields groupingFieldsOf(document::LabelObject& o) {
  switch (o.objectType()) {
    case ObjectType::Barcode:
      return {&o.barcode().groupSeparator, &o.barcode().groupRule};
    case ObjectType::Text:
      return {&o.text().groupSeparator, &o.text().groupRule};
    case ObjectType::Paragraph:
      return {&o.paragraph().groupSeparator, &o.paragraph().groupRule};
    default:
      return {};
  }
}

document::LayerEntry* currentLayerEntry(document::LabelDocument& document) {
  const int n = document.currentObject;
  if (n < 1 || n > int(document.objectList.size())) return nullptr;
  return &document.objectList[size_t(n - 1)];
}

void storeProcessingRule(CanvasEditor& editor, const document::DataProcessingRule& rule) {
  if (document::LayerEntry* entry = currentLayerEntry(editor.document()))
    if (document::DataProcessingRule* own = processingRuleOf(entry->object)) *own = rule;
  editor.documentViews().documentChanged();
  editor.documentViews().documentEdited();
}

void storeGrouping(CanvasEditor& editor, const std::string& separator, const std::string& rule) {
  if (document::LayerEntry* entry = currentLayerEntry(editor.document()))
    if (GroupingFields fields = groupingFieldsOf(entry->object)) {
      *fields.separator = separator;
      *fields.rule = rule;
    }
  editor.documentViews().documentChanged();
  editor.documentViews().documentEdited();
}

}  // namespace qb::editor
