// The text page's four rotation buttons: a text that turns between lying
// (0, 180) and standing (90, 270) swaps its box's width and height about the
// box's centre, so that the same lettering fits the turned box.
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/properties/object_property_editor.h"
#include "editor/text/text_page_events.h"

namespace qb::editor {

void applyTextRotation(CanvasEditor& editor, ObjectPropertyEditor& properties) {
  if (editor.document().currentObject == 0) return;
  document::LayerEntry* entry = properties.editableEntry();
  if (!entry) return;
  const PanelControls& c = editor.controls();
  const bool at0 = c.checked(panel::高级文字0单选框), at90 = c.checked(panel::高级文字90单选框);
  const bool at180 = c.checked(panel::高级文字180单选框), at270 = c.checked(panel::高级文字270单选框);
  document::LabelObject copy = entry->object;
  const int old = copy.text().rotation;
  const bool sameClass =
      ((old == 90 || old == 270) && (at90 || at270)) || ((old == 0 || old == 180) && (at0 || at180));
  if (!sameClass)
    ObjectPropertyEditor::turnBoxAboutCentre(copy.points[0].x, copy.points[0].y, copy.points[1].x,
                                             copy.points[1].y);
  copy.text().rotation = at0 ? 0 : at90 ? 90 : at180 ? 180 : 270;
  entry->object = copy;
  document::DocumentViews& views = editor.documentViews();
  views.documentChanged();
  views.sizeChanged();
  views.documentEdited();
}

}  // namespace qb::editor
