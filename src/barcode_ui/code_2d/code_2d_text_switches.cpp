#include "barcode_ui/code_2d/code_2d_text_switches.h"

#include "barcode_ui/code_2d/code_2d_current.h"
#include "document/colours.h"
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

constexpr platform::ControlName kShowText = editor::panel::二维条码_显示字符选择框;
constexpr platform::ControlName kSizeCombo = editor::panel::二维码字号组合框;
constexpr platform::ControlName kFaceCombo = editor::panel::二维码字体组合框;
constexpr platform::ControlName kStyleBar = editor::panel::二维码字型工具条;
constexpr const char* kDefaultFace = "Arial";
constexpr int kDefaultSize = 12;

void redrawAndRecord(editor::CanvasEditor& editor) {
  editor.documentViews().documentChanged();
  editor.documentViews().documentEdited();
}

}  // namespace

void enableCode2DTextControls(editor::PanelControls& c, bool on) {
  for (platform::ControlName name : {editor::panel::二维码字体属性按钮, kFaceCombo, kSizeCombo, kStyleBar})
    c.setEnabled(name, on);
}

void toggleCode2DText(editor::CanvasEditor& editor) {
  document::LabelObject* object = currentObject(editor);
  if (!object) return;
  editor::PanelControls& c = editor.controls();
  const bool on = c.checked(kShowText);
  document::Code2DTextSettings text = object->code2d().textSettings;
  text.show = on ? 1 : 0;
  if (on) {
    if (text.background == 0) text.background = document::kNoColour;
    if (text.font.face.empty()) text.font.face = kDefaultFace;
    if (text.font.size == 0) text.font.size = kDefaultSize;
  }
  object->code2d().textSettings = text;
  enableCode2DTextControls(c, on);
  redrawAndRecord(editor);
  editor.documentViews().selectionFontChanged();
}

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

void changeCode2DTextSize(editor::CanvasEditor& editor) {
  document::LabelObject* object = currentObject(editor);
  if (!object) return;
  editor::PanelControls& c = editor.controls();
  const int size = editor::readFontSizeCombo(c, kSizeCombo);
  object->code2d().textSettings.font.size = size;
  redrawAndRecord(editor);
  if (c.has(editor::main_window::全局字号组合框))
    editor::selectComboItemByValue(c, editor::main_window::全局字号组合框, size);
}

void changeCode2DTextFace(editor::CanvasEditor& editor) {
  document::LabelObject* object = currentObject(editor);
  if (!object) return;
  editor::PanelControls& c = editor.controls();
  const int index = c.currentIndex(kFaceCombo);
  const QString face = index >= 0 ? c.itemText(kFaceCombo, index) : c.text(kFaceCombo);
  object->code2d().textSettings.font.face = editor::toGbk(face);
  redrawAndRecord(editor);
  if (!c.has(editor::main_window::全局字体组合框)) return;
  const int match = editor::findItemByPrefix(c, editor::main_window::全局字体组合框, face);
  if (match >= 0) c.setCurrentIndex(editor::main_window::全局字体组合框, match);
}

}  // namespace qb::barcode_ui
