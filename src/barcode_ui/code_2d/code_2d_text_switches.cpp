#include "barcode_ui/code_2d/code_2d_text_switches.h"

#include "barcode_ui/code_2d/code_2d_current.h"
#include "document/document_views.h"
#include "document/multi_colour_settings.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/properties/object_property_editor.h"

namespace qb::barcode_ui {
namespace {

void redrawAndRecord(editor::CanvasEditor& editor) {
  editor.documentViews().documentChanged();
  editor.documentViews().documentEdited();
}

}  // namespace

void storeQrMulticolour(document::Code2DSettings& code, bool on) {
  document::MultiColourSettings& m = code.multiColour;
  m.enabled = on ? 1 : 0;
  if (m.colours.empty()) {
    m.colours = document::defaultMultiColours();
    m.order = 0;
    m.range = document::kDefaultCodePatternStyle;
  }
}

void toggleQrMulticolour(editor::CanvasEditor& editor) {
  if (!editor.attached()) return;
  editor::PanelControls& c = editor.controls();
  const bool on = c.checked(editor::panel::QR_彩码选择框);
  c.setEnabled(editor::panel::QR_彩码设置按钮, on);
  document::LabelObject* object = currentCode(editor);
  if (!object) return;
  storeQrMulticolour(object->code2d(), on);
  redrawAndRecord(editor);
}

void toggleCode2DAffixes(editor::CanvasEditor& editor) {
  if (!editor.attached()) return;
  editor::PanelControls& c = editor.controls();
  const bool on = c.checked(editor::panel::二维条码_是否附加字符选择框);
  c.setEnabled(editor::panel::二维条码_是否附加字符按钮, on);
  document::LabelObject* object = currentCode(editor);
  if (!object) return;
  object->code2d().affixOn = on ? 1 : 0;
  // The next redraw encodes the code again, with or without its affixes.
  object->code2d().lastData.clear();
  editor.documentViews().documentChanged();
  editor.documentViews().sizeChanged();
  // A change the user can take back like any other.
  editor.documentViews().documentEdited();
}

}  // namespace qb::barcode_ui
