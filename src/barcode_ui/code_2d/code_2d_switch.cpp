#include "barcode_ui/code_2d/code_2d_switch.h"

#include "barcode/twod/symbol_boxes.h"
#include "barcode/twod/two_d_symbologies.h"
#include "barcode_ui/code_2d/code_2d_current.h"
#include "barcode_ui/code_2d/code_2d_text_switches.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/code_panel_lists.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/sizing/code_module_size.h"
#include "editor/tools/barcode_samples.h"
#include "editor/tools/tool_defaults.h"
#include "platform/ui/control_events.h"

namespace qb::barcode_ui {
namespace {

using editor::PanelControls;

constexpr platform::ControlName kTypeCombo = editor::panel::二维_条码类型组合框;
constexpr platform::ControlName kStartMode = editor::panel::QR_开始模式组合框;
constexpr int kStartModeItems = 5;
// The sixth start mode a GS1 QR Code shows, and its item value.
constexpr int kGs1StartMode = 14;

void checkPair(PanelControls& c, platform::ControlName on, platform::ControlName off) {
  c.setChecked(on, true);
  c.setChecked(off, false);
}

// The page's controls of the symbology: sample data, options, encodings.
void shapeQrCode(PanelControls& c, bool gs1) {
  c.setCurrentIndex(editor::panel::QR_纠错组合框, gs1 ? 0 : 1);
  if (gs1) {
    checkPair(c, editor::panel::QR编码_ANSI, editor::panel::QR编码_UTF8);
    if (c.count(kStartMode) == kStartModeItems) c.addItem(kStartMode, QStringLiteral("GS1"), kGs1StartMode);
    c.setCurrentIndex(kStartMode, kStartModeItems);
    c.setEnabled(kStartMode, false);
  } else {
    checkPair(c, editor::panel::QR编码_UTF8, editor::panel::QR编码_ANSI);
    if (c.count(kStartMode) == kStartModeItems + 1) c.removeItem(kStartMode, kStartModeItems);
    c.setEnabled(kStartMode, true);
    c.setCurrentIndex(kStartMode, 0);
  }
}

void shapeDataMatrix(PanelControls& c, barcode::Symbology code) {
  editor::fillCode2DSizeCombos(c, code);
  c.setEnabled(editor::panel::DataMatrix_字符集, code == barcode::Symbology::DataMatrix);
  checkPair(c, editor::panel::DM编码_ANSI, editor::panel::DM编码_UTF8);
}

void shapeMaxiCodeText(editor::CanvasEditor& editor) {
  PanelControls& c = editor.controls();
  c.setEnabled(editor::panel::二维条码_显示字符选择框, false);
  c.setChecked(editor::panel::二维条码_显示字符选择框, false);
  // A MaxiCode shows no text: the text's controls follow the cleared box.
  // The record itself is rebuilt from the page below, so nothing is stored
  // here and the switch stays one undo step.
  editor::enableCode2DTextControls(c, false);
}

void shapeMaxiCodeSize(editor::CanvasEditor& editor) {
  PanelControls& c = editor.controls();
  if (c.checked(editor::panel::Maxicode固定尺寸选择框)) {
    const bool pixelDriver = editor.document().labelSettings.pixelDriver != 0;
    c.setText(editor::panel::二维条码窄单元值,
              editor::plainNumber(pixelDriver ? barcode::kMaxiCodeFixedPixelDriverMils
                                              : barcode::kMaxiCodeFixedMils));
  }
  c.setEnabled(editor::panel::二维条码_是否附加字符选择框, false);
}

void shapeSymbologyControls(editor::CanvasEditor& editor, barcode::Symbology code) {
  PanelControls& c = editor.controls();
  const barcode::TwoDSymbology* info = barcode::findTwoDSymbology(code);
  if (!info) return;
  if (code == barcode::Symbology::MaxiCode) shapeMaxiCodeText(editor);
  c.setText(editor::panel::二维_条码数字编辑框, editor::fromGbk(editor::code2DSampleData(code)));
  switch (code) {
    case barcode::Symbology::QrCode:
    case barcode::Symbology::Gs1QrCode:
      shapeQrCode(c, code == barcode::Symbology::Gs1QrCode);
      break;
    case barcode::Symbology::DataMatrix:
    case barcode::Symbology::Gs1DataMatrix:
      shapeDataMatrix(c, code);
      break;
    case barcode::Symbology::Aztec:
      // The lists as the start fills them, both on "自动".
      editor::fillCode2DSizeCombos(c, code);
      checkPair(c, editor::panel::Az编码_ANSI, editor::panel::Az编码_UTF8);
      break;
    default:
      break;
  }
  c.setCurrentIndex(editor::panel::二维_高级选择夹1, info->optionPage);
  if (code == barcode::Symbology::MaxiCode) shapeMaxiCodeSize(editor);
}

// A new code takes fixed content: the content controls go back to it.
void resetContentControls(PanelControls& c) {
  c.setCurrentIndex(editor::panel::二维_条码数据源组合框, 0);
  c.setCurrentIndex(editor::panel::二维_条码字段组合框, -1);
  c.setVisible(editor::panel::二维_设置选择夹, false);
  for (platform::ControlName radio :
       {editor::panel::二维码_固定单选框, editor::panel::二维码_流水号单选框,
        editor::panel::二维码_数据库单选框, editor::panel::二维码_打印输入单选框,
        editor::panel::二维码_组合数据单选框})
    c.setChecked(radio, false);
  c.setChecked(editor::panel::二维码_固定单选框, true);
  c.setEnabled(editor::panel::组合设置按钮_二维码, false);
}

// The panel's header controls that every choice sets, object or not.
void shapeCommonControls(PanelControls& c, barcode::Symbology code) {
  c.setEnabled(editor::panel::二维条码_显示字符选择框, true);
  const bool gs1 = barcode::isGs1TwoDCode(code);
  c.setText(editor::panel::二维码辅助输入按钮,
            gs1 ? QStringLiteral("GS1 标识符向导") : QStringLiteral("二维码辅助输入"));
  c.setEnabled(editor::panel::二维码控制符号按钮, !gs1 && code != barcode::Symbology::MaxiCode);
  c.setEnabled(editor::panel::二维条码_是否附加字符选择框, true);
  c.setChecked(editor::panel::二维条码_是否附加字符选择框, false);
  c.setEnabled(editor::panel::二维条码_是否附加字符按钮, false);
}

}  // namespace

bool isCode2DSymbology(barcode::Symbology code) { return barcode::findTwoDSymbology(code) != nullptr; }

void shapeCode2DPage(editor::CanvasEditor& editor) {
  if (!editor.attached()) return;
  PanelControls& c = editor.controls();
  const int index = c.currentIndex(kTypeCombo);
  if (index < 0) return;
  const barcode::Symbology code = barcode::symbologyOfCode(c.itemValue(kTypeCombo, index));
  platform::SuppressControlEvents suppressed;
  shapeCommonControls(c, code);
  c.setText(editor::panel::二维条码窄单元值, QStringLiteral("30"));
  shapeSymbologyControls(editor, code);
}

void changeCode2DSymbology(editor::CanvasEditor& editor) {
  if (!editor.attached()) return;
  PanelControls& c = editor.controls();
  const int index = c.currentIndex(kTypeCombo);
  const barcode::Symbology code = barcode::symbologyOfCode(index >= 0 ? c.itemValue(kTypeCombo, index) : 0);
  document::LabelObject* object = currentCode(editor);
  if (object && object->code2d().symbology == code) return;
  if (index < 0 || !object) {
    platform::SuppressControlEvents suppressed;
    shapeCommonControls(c, code);
    return;
  }
  shapeCode2DPage(editor);
  editor::ToolDefaults& defaults = editor::toolDefaults();
  editor::captureToolDefaults(editor, defaults, int(document::ObjectType::Code2D));
  object->code2d() = defaults.code2d;
  const bool qr = code == barcode::Symbology::QrCode || code == barcode::Symbology::Gs1QrCode;
  if (qr && c.checked(editor::panel::QR_彩码选择框)) storeQrMulticolour(object->code2d(), true);
  // A MaxiCode has one size for its module: the box the last code left is
  // made that size from its first corner, so that the drawing, the box and
  // the print agree.
  if (code == barcode::Symbology::MaxiCode) {
    document::DocPoint& from = object->points[0];
    document::DocPoint& to = object->points[1];
    editor::sizeMaxiCodeBox(editor, object->code2d(), from.x, from.y, to.x, to.y);
  }
  editor.documentViews().documentChanged();
  {
    platform::SuppressControlEvents suppressed;
    resetContentControls(c);
  }
  editor.documentViews().documentEdited();
  editor.documentViews().focusCanvas();
  editor.documentViews().sizeChanged();
}

}  // namespace qb::barcode_ui
