#include "editor/content/content_support.h"

#include <algorithm>

#include "data/field_choice.h"
#include "data/sources/source_lists.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_text.h"
#include "editor/properties/object_property_editor.h"
#include "editor/properties/panel_fill.h"
#include "platform/numbers.h"

namespace qb::editor {

document::LayerEntry* changeableEntry(CanvasEditor& editor) {
  return ObjectPropertyEditor(editor).editableEntry();
}

document::LayerEntry* currentEntry(CanvasEditor& editor) {
  document::LabelDocument& doc = editor.document();
  const int n = doc.currentObject;
  if (n < 1 || n > int(doc.objectList.size())) return nullptr;
  return &doc.objectList[size_t(n - 1)];
}

int boxNumber(const PanelControls& c, platform::ControlName box) {
  return platform::truncToInt(numberOf(c.text(box)));
}

bool blankText(const QString& text) {
  return std::all_of(text.begin(), text.end(),
                     [](QChar ch) { return ch == QLatin1Char(' ') || ch == QChar(0x3000); });
}

bool emptyCombinedList(document::CombinedElementList& list) {
  const bool held = !madeCombinedElements(list).empty();
  list.clear();
  return held;
}

document::CombinedElementList madeCombinedElements(const document::CombinedElementList& list) {
  document::CombinedElementList made;
  for (const document::CombinedElement& e : list)
    if (!(e == document::CombinedElement{})) made.push_back(e);
  return made;
}

void ensureSourceChoices(CanvasEditor& editor, platform::ControlName sourceCombo) {
  if (editor.controls().count(sourceCombo) == 0) editor.documentViews().dataSourcesChanged();
}

bool showFieldsOfChosenSource(CanvasEditor& editor, platform::ControlName sourceCombo,
                              platform::ControlName fieldCombo) {
  PanelControls& c = editor.controls();
  const int i = c.currentIndex(sourceCombo);
  if (i != 0) {
    fillFieldCombo(editor, toGbk(c.itemText(sourceCombo, i)), fieldCombo);
    return false;
  }
  c.clearItems(fieldCombo);
  c.setEnabled(fieldCombo, true);
  return true;
}

std::optional<FieldChoice> chosenField(const PanelControls& c, platform::ControlName sourceCombo,
                                       platform::ControlName fieldCombo) {
  const int k = c.currentIndex(fieldCombo);
  if (k < 0) return std::nullopt;
  return FieldChoice{toGbk(c.itemText(sourceCombo, c.currentIndex(sourceCombo))),
                     toGbk(c.itemText(fieldCombo, k)), k};
}

BindingMembers bindingMembers(document::SourceBinding& binding) {
  return {binding.sourceName, binding.fieldName, binding.fieldNumber};
}

void storeFieldChoice(const document::LabelDocument& doc, const FieldChoice& field, BindingMembers to,
                      MissingSource missing) {
  to.sourceName = field.sourceName;
  to.fieldName = field.fieldName;
  if (missing == MissingSource::NumberKept && data::findDataSourceObject(doc, field.sourceName) < 1) return;
  to.fieldNumber = data::fieldNumberForChoice(doc, field.sourceName, field.position);
}

void refreshAfterChange(CanvasEditor& editor) {
  document::DocumentViews& views = editor.documentViews();
  views.documentChanged();
  views.documentEdited();
  views.sizeChanged();
}

}  // namespace qb::editor
