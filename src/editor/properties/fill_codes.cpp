// Page branches of linear barcodes and two-dimensional codes.
#include "barcode/symbology_table.h"
#include "barcode/twod/two_d_symbologies.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/barcode_bindings.h"
#include "editor/panel/code_2d_bindings.h"
#include "editor/panel/code_panel_lists.h"
#include "editor/panel/content_names.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_name_groups.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/serial_alphabet.h"
#include "editor/properties/panel_fill.h"

namespace qb::editor {
namespace {

// Barcodes and codes number their contents alike: 1 source, 2 serial, 3 input, 4 combined.
template <typename S>
void fillCodeContent(CanvasEditor& editor, const ContentNames& n, const S& s) {
  PanelControls& c = editor.controls();
  for (platform::ControlName radio : {n.fixed, n.serial, n.source, n.input, n.combined})
    c.setChecked(radio, false);
  c.setEnabled(n.combinedButton, false);
  auto page = [&c, &n](int index) {
    c.setVisible(n.tabs, true);
    c.setCurrentIndex(n.tabs, index);
  };
  switch (s.contentMode) {
    case 1:
      c.setChecked(n.source, true);
      fillSourceCombos(editor, n.sourceCombo, n.fieldCombo, s.source.sourceName, s.source.fieldName);
      page(0);
      break;
    case 2:
      c.setChecked(n.serial, true);
      fillSerialControls(c, *n.serialNames, s.serial);
      page(2);
      break;
    case 3:
      c.setChecked(n.input, true);
      c.setText(n.prompt, fromGbk(s.inputPrompt.prompt));
      c.setText(n.maxLength, intText(s.inputPrompt.maxLength));
      page(1);
      break;
    case 4:
      c.setChecked(n.combined, true);
      c.setEnabled(n.combinedButton, true);
      c.setVisible(n.tabs, false);
      break;
    default:
      c.setVisible(n.tabs, false);
      c.setChecked(n.fixed, true);
      c.setCurrentIndex(n.sourceCombo, 0);
      c.clearItems(n.fieldCombo);
      c.setEnabled(n.fieldCombo, true);
      break;
  }
}

void fillEanUpcOptions(CanvasEditor& editor, const document::BarcodeSettings& b) {
  PanelControls& c = editor.controls();
  const document::EanUpcOptions& e = b.options.eanUpc;
  for (platform::ControlName box : {panel::条码_是否附加字符选择框, panel::条码_是否分段效果选择框}) {
    c.setChecked(box, false);
    c.setEnabled(box, false);
  }
  c.setEnabled(panel::条码缩放组合框, editor.document().labelSettings.pixelDriver == 0);
  fillBindings(c, eanUpcPageBindings(), b);
  // The data box holds the add-on's digits as well.
  if (e.addOnOn != 0) {
    EditRules rules = c.editRules(panel::条码数字编辑框);
    rules.maxLength += barcode::eanUpcLength(barcode::addOnSymbology(e.addOnLength));
    c.setEditRules(panel::条码数字编辑框, rules);
  }
}

void fillBarcodeOptions(CanvasEditor& editor, const document::BarcodeSettings& b) {
  PanelControls& c = editor.controls();
  const barcode::Symbology code = b.symbology;
  if (barcode::isEanUpc(code)) {
    fillEanUpcOptions(editor, b);
  } else {
    if (code == barcode::Symbology::Code39 || code == barcode::Symbology::Code39Extended)
      c.setEnabled(panel::条码显示起终符选择框, true);
    if (barcode::isItfFamily(code)) {
      c.setVisible(panel::支承条外形框, true);
      checkWithButton(c, panel::条码_显示支承条选择框, panel::条码_支承条设置按钮, b.bearerBars.show != 0);
    }
  }
  fillBarcodeRatioCombo(editor.document(), c, panel::条码比率组合框, b.options.moduleWidth, code);
  c.setEnabled(panel::条码比率组合框, usesRatioCombo(code));
  c.setVisible(panel::AutoAB外形框, barcode::choosesCode128Set(code));
  if (barcode::choosesCheckMethod(code)) {
    c.setVisible(panel::MOD组合框, true);
    c.setVisible(panel::MOD标签, true);
    fillCheckMethodCombo(c, panel::MOD组合框, code);
  } else {
    c.setVisible(panel::MOD组合框, false);
    c.setVisible(panel::MOD标签, false);
  }
}

}  // namespace

void fillBarcodePage(CanvasEditor& editor, const document::LabelObject& o) {
  PanelControls& c = editor.controls();
  const document::BarcodeSettings& b = o.barcode();
  fillBindings(c, barcodeSymbolBindings(), b);
  EditRules rules = c.editRules(panel::条码数字编辑框);
  rules.maxLength = 0;
  c.setEditRules(panel::条码数字编辑框, rules);
  c.setEnabled(panel::条码显示起终符选择框, false);
  c.setEnabled(panel::条码字号组合框, true);
  fillLinearBarcodePanel(c);
  c.setEnabled(panel::条码_是否附加字符选择框, true);
  c.setEnabled(panel::条码_是否分段效果选择框, true);
  c.setVisible(panel::支承条外形框, false);
  fillBarcodeOptions(editor, b);
  fillBindings(c, barcodePageBindings(), b);
  fillCodeContent(editor, kBarcodeContent, b);
  checkWithButton(c, panel::条码_是否分段效果选择框, panel::条码_是否分段效果按钮, b.groupingOn != 0);
  checkWithButton(c, panel::条码_是否附加字符选择框, panel::条码_是否附加字符按钮, b.affixOn != 0);
  checkWithButton(c, panel::一维_彩码选择框, panel::一维_彩码设置按钮, b.multiColour.enabled != 0);
}

namespace {

// The options tab of the symbology shown, its lists filled for the
// symbology, then its table.
void fillCode2DOptions(PanelControls& c, const document::Code2DSettings& s) {
  const barcode::Symbology code = s.symbology;
  if (code == barcode::Symbology::Pdf417) {
    c.setCurrentIndex(panel::二维_高级选择夹1, 0);
  } else if (code == barcode::Symbology::QrCode || code == barcode::Symbology::Gs1QrCode) {
    c.setCurrentIndex(panel::二维_高级选择夹1, 1);
    const bool gs1 = code == barcode::Symbology::Gs1QrCode;
    if (gs1 && c.count(panel::QR_开始模式组合框) == kQrGs1StartModeItem)
      c.addItem(panel::QR_开始模式组合框, QStringLiteral("GS1"), 14);
    if (!gs1 && c.count(panel::QR_开始模式组合框) == kQrGs1StartModeItem + 1)
      c.removeItem(panel::QR_开始模式组合框, kQrGs1StartModeItem);
    c.setEnabled(panel::QR_开始模式组合框, !gs1);
  } else if (code == barcode::Symbology::DataMatrix || code == barcode::Symbology::Gs1DataMatrix) {
    fillCode2DSizeCombos(c, code);
    c.setCurrentIndex(panel::二维_高级选择夹1, 2);
    c.setEnabled(panel::DataMatrix_字符集, code != barcode::Symbology::Gs1DataMatrix);
  } else if (code == barcode::Symbology::MaxiCode) {
    c.setCurrentIndex(panel::二维_高级选择夹1, 3);
    c.setEnabled(panel::二维条码_是否附加字符选择框, false);
  } else if (code == barcode::Symbology::MicroPdf417) {
    c.setCurrentIndex(panel::二维_高级选择夹1, 4);
  } else if (code == barcode::Symbology::Aztec) {
    fillCode2DSizeCombos(c, code);
    c.setCurrentIndex(panel::二维_高级选择夹1, 5);
  }
  fillBindings(c, code2DOptionBindings(code), s);
}

}  // namespace

void fillCode2DPage(CanvasEditor& editor, const document::LabelObject& o) {
  PanelControls& c = editor.controls();
  const document::Code2DSettings& s = o.code2d();
  fillBindings(c, code2DSymbolBindings(), s);
  fillBindings(c, code2DPageBindings(), s);
  c.setEnabled(panel::二维条码_是否附加字符选择框, true);
  fillCode2DOptions(c, s);
  fillCodeContent(editor, kCode2DContent, s);
  c.setChecked(panel::二维条码_是否附加字符选择框, s.affixOn != 0);
  c.setEnabled(panel::二维条码_是否附加字符按钮, s.affixOn != 0);
  c.setChecked(panel::QR_彩码选择框, s.multiColour.enabled != 0);
  c.setEnabled(panel::QR_彩码设置按钮, (s.multiColour.enabled & 1) != 0);
  const document::Code2DTextSettings& t = s.textSettings;
  fillBindings(c, code2DTextSwitchAndFaceBindings(), s);
  // A file may hold other bits in the switch: the font controls follow its first.
  enableCode2DTextControls(c, (t.show & 1) != 0);
  if (t.show != 0) fillBindings(c, code2DTextBindings(), s);
  bool gs1 = barcode::isGs1TwoDCode(s.symbology);
  c.setText(panel::二维码辅助输入按钮,
            gs1 ? QStringLiteral("GS1 标识符向导") : QStringLiteral("二维码辅助输入"));
  c.setEnabled(panel::二维码控制符号按钮, !gs1 && s.symbology != barcode::Symbology::MaxiCode);
}

}  // namespace qb::editor
