#include "editor/content/content_support.h"

#include <algorithm>

#include "editor/canvas_editor.h"
#include "editor/editor_views.h"
#include "editor/object_property_editor.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_text.h"
#include "platform/numbers.h"

namespace qb::editor {

document::LayerEntry* changeableEntry(CanvasEditor& editor) { return ObjectPropertyEditor(editor).editableEntry(); }

document::LayerEntry* currentEntry(CanvasEditor& editor) {
  document::LabelDocument& doc = editor.document();
  const int n = doc.currentObject;
  if (n < 1 || n > int(doc.objectList.size())) return nullptr;
  return &doc.objectList[size_t(n - 1)];
}

int boxNumber(const PanelControls& c, std::string_view box) { return platform::truncToInt(numberOf(c.text(box))); }

bool blankText(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch == QLatin1Char(' ') || ch == QChar(0x3000); });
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

void refreshAfterChange(CanvasEditor& editor) {
  EditorViews& views = editor.views();
  views.redrawCanvas();
  views.takeSnapshot();
  views.showSizeReadout();
}

}  // namespace qb::editor
