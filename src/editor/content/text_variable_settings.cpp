#include "editor/content/text_variable_settings.h"

#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"

namespace qb::editor {
namespace {

// Stores `value` into `member` when given and different.
template <typename T>
bool store(const std::optional<T>& value, T& member) {
  if (!value || *value == member) return false;
  member = *value;
  return true;
}

}  // namespace

bool applyTextVariableSettings(CanvasEditor& editor, const TextVariableChange& v) {
  document::LabelDocument& doc = editor.document();
  const int n = doc.currentObject;
  if (n < 1 || n > int(doc.objectList.size())) return false;
  document::TextSettings& t = doc.objectList[size_t(n - 1)].object.text();
  bool redraw = store(v.serialStyle, t.serial.style);
  bool changed = redraw;
  changed |= store(v.decrement, t.serial.decrement);
  changed |= store(v.step, t.serial.step);
  bool shown = store(v.dateStyle, t.date.style);
  shown |= store(v.timeStyle, t.time.style);
  changed |= store(v.prompt, t.inputPrompt.prompt);
  changed |= store(v.maxLength, t.inputPrompt.maxLength);
  changed |= store(v.thresholdOn, t.serial.thresholdOn);
  changed |= store(v.threshold, t.serial.threshold);
  shown |= store(v.dayOffset, t.date.dayOffset);
  shown |= store(v.minuteOffset, t.time.minuteOffset);
  changed |= store(v.alphabet, t.serial.alphabet);
  redraw |= shown;
  changed |= shown;
  if (!changed) return false;
  if (redraw) {
    editor.documentViews().documentChanged();
    editor.showContentPreview();
  }
  editor.documentViews().documentEdited();
  return true;
}

}  // namespace qb::editor
