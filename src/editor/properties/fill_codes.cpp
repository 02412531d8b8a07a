// Page branches of linear barcodes and two-dimensional codes.
#include <cmath>

#include "barcode/linear/magnification.h"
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
#include "file/magnification_widths.h"
#include "render/barcode/barcode_painter.h"

namespace qb::editor {
namespace {

void checkRotation(PanelControls& c, const RotationNames& radios, int rotation) {
  for (platform::ControlName radio : radios) c.setChecked(radio, false);
  const int shown = rotation == 0 ? 0 : rotation == 90 ? 1 : rotation == 180 ? 2 : 3;
  c.setChecked(radios[size_t(shown)], true);
}

// The face by prefix, "Arial" by prefix when no item begins with it.
void selectCodeFace(PanelControls& c, platform::ControlName combo, const std::string& face) {
  int index = findItemByPrefix(c, combo, fromGbk(face));
  if (index < 0) index = findItemByPrefix(c, combo, QStringLiteral("Arial"));
  c.setCurrentIndex(combo, index);
}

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
  c.setChecked(panel::条码静区标记选择框, e.quietZoneMarks == 1);
  int index = magnificationIndexOfModuleWidth(b.options.moduleWidth);
  c.setCurrentIndex(panel::条码缩放组合框, index);
  c.setEnabled(panel::条码缩放组合框, editor.document().labelSettings.pixelDriver == 0);
  if (index > 0) {
    bool standard =
        std::fabs(b.barHeight - float(barcode::eanBarHeightForMagnification(index, b.symbology))) <= 1e-7f &&
        b.textGap == barcode::eanTextSpacingForMagnification(index, b.symbology) &&
        e.guardExtension == render::barcodePainter().halfTextHeight(b.data, b.font);
    // The panel shows "Auto"; the stored magnification is left as it is.
    if (!standard) c.setCurrentIndex(panel::条码缩放组合框, 0);
  }
  bool truncated = e.hideGuardExtension != 0;
  c.setChecked(panel::条码截断条选择框, truncated);
  for (platform::ControlName box : {panel::符号条值, panel::警戒拦高度, panel::条码静区标记选择框})
    c.setEnabled(box, !truncated);
  if (truncated) c.setChecked(panel::条码静区标记选择框, false);
  c.setText(panel::警戒拦高度, fixedText(e.guardExtension / 100.0, 2));
  checkWithButton(c, panel::条码附加码选择框, panel::条码附加码设置按钮, e.addOnOn != 0);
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
  selectComboItemByPrefix(c, panel::条码比率组合框, plainNumber(b.options.ratio));
  c.setEnabled(panel::条码比率组合框, usesRatioCombo(code));
  c.setText(panel::条码窄单元值, plainNumber(b.options.moduleWidth));
  c.setVisible(panel::AutoAB外形框, barcode::choosesCode128Set(code));
  if (barcode::choosesCheckMethod(code)) {
    c.setVisible(panel::MOD组合框, true);
    c.setVisible(panel::MOD标签, true);
    c.setTextColour(panel::MOD标签, 0x808080);
    fillCheckMethodCombo(c, panel::MOD组合框, code);
    if (b.options.addCheckDigit != 0) {
      c.setEnabled(panel::MOD组合框, true);
      c.setCurrentIndex(panel::MOD组合框, b.options.checkMethod);
      c.setTextColour(panel::MOD标签, 0);
    }
  } else {
    c.setVisible(panel::MOD组合框, false);
    c.setVisible(panel::MOD标签, false);
  }
}

}  // namespace

void fillBarcodePage(CanvasEditor& editor, const document::LabelObject& o) {
  PanelControls& c = editor.controls();
  const document::BarcodeSettings& b = o.barcode();
  std::string data = b.symbology == barcode::Symbology::Supervision
                         ? (b.data.size() > 2 ? b.data.substr(2) : std::string())
                         : b.data;
  c.setText(panel::条码数字编辑框, fromGbk(data));
  checkRotation(c, kBarcodeRotation, b.rotation);
  selectFirstItemByValue(c, panel::条码类型组合框, barcode::storedCode(b.symbology));
  selectCodeFace(c, panel::条码字体组合框, b.font.face);
  selectComboItemByValue(c, panel::条码字号组合框, b.font.size);
  showFontStyles(c, panel::条码字型工具条, b.font.bold, b.font.italic, b.font.underline, b.font.strikeOut);
  EditRules rules = c.editRules(panel::条码数字编辑框);
  rules.maxLength = 0;
  c.setEditRules(panel::条码数字编辑框, rules);
  c.setEnabled(panel::条码显示起终符选择框, false);
  c.setEnabled(panel::条码字号组合框, true);
  for (platform::ControlName r :
       {panel::条码左对齐, panel::条码右对齐, panel::条码中间对齐, panel::条码等宽对齐})
    c.setChecked(r, false);
  platform::ControlName aligned[] = {panel::条码中间对齐, panel::条码左对齐, panel::条码右对齐};
  bool even = b.textAlignment < 0 || b.textAlignment > 2;
  c.setChecked(even ? panel::条码等宽对齐 : aligned[b.textAlignment], true);
  c.setEnabled(panel::条码字字间距, !even);
  fillLinearBarcodePanel(c);
  c.setEnabled(panel::条码_是否附加字符选择框, true);
  c.setEnabled(panel::条码_是否分段效果选择框, true);
  c.setChecked(panel::条码自校验选择框, b.options.addCheckDigit != 0);
  c.setVisible(panel::支承条外形框, false);
  fillBarcodeOptions(editor, b);
  fillBindings(c, barcodePageBindings(), b);
  fillCodeContent(editor, kBarcodeContent, b);
  checkWithButton(c, panel::条码_是否分段效果选择框, panel::条码_是否分段效果按钮, b.groupingOn != 0);
  checkWithButton(c, panel::条码_是否附加字符选择框, panel::条码_是否附加字符按钮, b.affixOn != 0);
  c.setText(panel::条码条净高值, fixedText(b.barHeight / 100.0, 2));
  checkWithButton(c, panel::一维_彩码选择框, panel::一维_彩码设置按钮, b.multiColour.enabled != 0);
}

namespace {

void fillCode2DOptions(PanelControls& c, const document::Code2DSettings& s) {
  const barcode::Symbology code = s.symbology;
  auto utf8Radios = [&c](platform::ControlName ansi, platform::ControlName utf8, int flag) {
    c.setChecked(ansi, flag == 0);
    c.setChecked(utf8, flag != 0);
  };
  if (code == barcode::Symbology::Pdf417) {
    c.setCurrentIndex(panel::二维_高级选择夹1, 0);
    fillBindings(c, pdf417PageBindings(), s);
  } else if (code == barcode::Symbology::QrCode || code == barcode::Symbology::Gs1QrCode) {
    c.setCurrentIndex(panel::二维_高级选择夹1, 1);
    fillBindings(c, qrCodePageBindings(), s);
    if (code == barcode::Symbology::Gs1QrCode) {
      c.setEnabled(panel::QR_开始模式组合框, false);
      if (c.count(panel::QR_开始模式组合框) == 5)
        c.addItem(panel::QR_开始模式组合框, QStringLiteral("GS1"), 14);
      c.setCurrentIndex(panel::QR_开始模式组合框, 5);
    } else {
      if (c.count(panel::QR_开始模式组合框) == 6) c.removeItem(panel::QR_开始模式组合框, 5);
      c.setEnabled(panel::QR_开始模式组合框, true);
      c.setCurrentIndex(panel::QR_开始模式组合框, s.qr.startMode - 9);
    }
    utf8Radios(panel::QR编码_ANSI, panel::QR编码_UTF8, s.qr.utf8);
  } else if (code == barcode::Symbology::DataMatrix || code == barcode::Symbology::Gs1DataMatrix) {
    fillCode2DSizeCombos(c, code);
    c.setCurrentIndex(panel::二维_高级选择夹1, 2);
    selectFirstItemByValue(c, panel::DataMatrix_大小, s.dataMatrix.size);
    utf8Radios(panel::DM编码_ANSI, panel::DM编码_UTF8, s.dataMatrix.utf8);
    if (code == barcode::Symbology::Gs1DataMatrix) {
      c.setEnabled(panel::DataMatrix_字符集, false);
    } else {
      c.setEnabled(panel::DataMatrix_字符集, true);
      c.setCurrentIndex(panel::DataMatrix_字符集, s.dataMatrix.charset);
    }
  } else if (code == barcode::Symbology::MaxiCode) {
    c.setCurrentIndex(panel::二维_高级选择夹1, 3);
    fillBindings(c, maxiCodePageBindings(), s);
    c.setEnabled(panel::二维条码_是否附加字符选择框, false);
  } else if (code == barcode::Symbology::MicroPdf417) {
    c.setCurrentIndex(panel::二维_高级选择夹1, 4);
    c.setCurrentIndex(panel::mPDF_列组合框, s.microPdf417.request.columns);
    fillMicroPdfRowCombo(c);
    if (s.microPdf417.request.rows == 0)
      c.setCurrentIndex(panel::mPDF_行组合框, 0);
    else
      selectComboItemByPrefix(c, panel::mPDF_行组合框, intText(s.microPdf417.request.rows));
    fillBindings(c, microPdf417PageBindings(), s);
  } else if (code == barcode::Symbology::Aztec) {
    fillCode2DSizeCombos(c, code);
    c.setCurrentIndex(panel::二维_高级选择夹1, 5);
    selectFirstItemByValue(c, panel::Aztex_大小, s.aztec.size);
    utf8Radios(panel::Az编码_ANSI, panel::Az编码_UTF8, s.aztec.utf8);
    fillBindings(c, aztecCodePageBindings(), s);
  }
}

}  // namespace

void fillCode2DPage(CanvasEditor& editor, const document::LabelObject& o) {
  PanelControls& c = editor.controls();
  const document::Code2DSettings& s = o.code2d();
  c.setText(panel::二维_条码数字编辑框, fromGbk(s.data));
  checkRotation(c, kCode2DRotation, s.rotation);
  fillBindings(c, code2DPageBindings(), s);
  selectFirstItemByValue(c, panel::二维_条码类型组合框, barcode::storedCode(s.symbology));
  c.setText(panel::二维条码窄单元值, plainNumber(s.moduleSize));
  c.setEnabled(panel::二维条码_是否附加字符选择框, true);
  fillCode2DOptions(c, s);
  fillCodeContent(editor, kCode2DContent, s);
  c.setChecked(panel::二维条码_是否附加字符选择框, s.affixOn != 0);
  c.setEnabled(panel::二维条码_是否附加字符按钮, s.affixOn != 0);
  c.setChecked(panel::QR_彩码选择框, s.multiColour.enabled != 0);
  c.setEnabled(panel::QR_彩码设置按钮, (s.multiColour.enabled & 1) != 0);
  const document::Code2DTextSettings& t = s.textSettings;
  c.setChecked(panel::二维条码_显示字符选择框, t.show != 0);
  bool fontOn = (t.show & 1) != 0;
  for (platform::ControlName name :
       {panel::二维码字体属性按钮, panel::二维码字体组合框, panel::二维码字号组合框, panel::二维码字型工具条})
    c.setEnabled(name, fontOn);
  selectCodeFace(c, panel::二维码字体组合框, t.font.face);
  selectComboItemByValue(c, panel::二维码字号组合框, t.font.size);
  if (t.show != 0)
    showFontStyles(c, panel::二维码字型工具条, t.font.bold, t.font.italic, t.font.underline,
                   t.font.strikeOut);
  bool gs1 = barcode::isGs1TwoDCode(s.symbology);
  c.setText(panel::二维码辅助输入按钮,
            gs1 ? QStringLiteral("GS1 标识符向导") : QStringLiteral("二维码辅助输入"));
  c.setEnabled(panel::二维码控制符号按钮, !gs1 && s.symbology != barcode::Symbology::MaxiCode);
}

}  // namespace qb::editor
