#include "barcode_ui/linear/barcode_type_change.h"

#include <algorithm>

#include "barcode/linear/magnification.h"
#include "barcode/symbology_table.h"
#include "barcode_ui/linear/current_barcode.h"
#include "barcode_ui/linear/ean_upc_change.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/code_panel_lists.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/numbers.h"
#include "platform/ui/control_events.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/output_units.h"

namespace qb::barcode_ui {
namespace {

using editor::PanelControls;

constexpr int kStandardStep = 4;  // 100 %

void clearAffixes(document::BarcodeSettings& b) {
  b.prefix.clear();
  b.suffix.clear();
}

// What both flows take from the page.
void takePanelSwitches(const PanelControls& c, document::BarcodeSettings& b, barcode::Symbology code) {
  b.symbology = code;
  b.options.textAbove = c.checked(editor::panel::条码字符位于上方) ? 1 : 0;
  b.groupingOn = c.checked(editor::panel::条码_是否分段效果选择框) ? 1 : 0;
  b.affixOn = c.checked(editor::panel::条码_是否附加字符选择框) ? 1 : 0;
  b.options.eanUpc.addOnOn = c.checked(editor::panel::条码附加码选择框) ? 1 : 0;
  b.hideAiParentheses = c.checked(editor::panel::条码_不显示字符括号选择框) ? 1 : 0;
  if (b.groupingOn == 0) {
    b.groupSeparator.clear();
    b.groupRule.clear();
  }
  if (b.affixOn == 0) clearAffixes(b);
}

// The module width a type starts with, in 条码窄单元值 and snapped to dots.
void writeDefaultModuleWidth(PanelControls& c, const document::BarcodeSettings& b,
                             const render::OutputResolution& units) {
  platform::SuppressControlEvents quiet;
  const barcode::Symbology code = b.symbology;
  QString text = QStringLiteral("13.33");
  if (editor::isOneOf(code, {barcode::Symbology::Supervision, barcode::Symbology::Sscc18,
                             barcode::Symbology::DrugSupervision}))
    text = QStringLiteral("12");
  if (barcode::isEanUpc(code))
    text = floatText(moduleWidthForMagnification(c, platform::truncToInt(b.options.eanUpc.magnification)));
  c.setText(editor::panel::条码窄单元值, text);
  const float snapped = render::snapModuleWidthToPrinterDots(
      units, float(editor::numberOf(c.text(editor::panel::条码窄单元值))));
  c.setText(editor::panel::条码窄单元值, floatText(snapped));
}

void typeDefaults(PanelControls& c, document::BarcodeSettings& b, document::LabelObject& work,
                  const render::OutputResolution& units) {
  b.groupingOn = 0;
  b.options.eanUpc = {};
  b.bearerBars = {};
  b.font.size = 9;
  work.points[1] = {0, 0};
  const barcode::Symbology code = b.symbology;
  if (c.enabled(editor::panel::条码_支承条设置按钮) && barcode::isItf14Symbol(code))
    b.bearerBars = {1, 0, 9, 4};  // "矩形", quiet zone "10 X", thickness "5 X"
  else if (barcode::isEanUpc(code))
    b.options.eanUpc.magnification = float(kStandardStep);
  else if (code == barcode::Symbology::Gs1128Multi)
    b.gs1Layout = "2-14";
  writeDefaultModuleWidth(c, b, units);
  b.affixOn = 0;
  clearAffixes(b);
}

// The data, the digit groups and the affixes the new type starts with.
void typeData(const PanelControls& c, document::BarcodeSettings& b, bool fromList) {
  const std::string text = editor::toGbk(c.text(editor::panel::条码数字编辑框));
  const barcode::Symbology code = b.symbology;
  b.data = code == barcode::Symbology::Supervision ? "21" + text : text;
  auto group = [&b](const char* rule) {
    b.groupingOn = 1;
    b.groupSeparator.clear();
    b.groupRule = rule;
  };
  if (code == barcode::Symbology::Supervision || code == barcode::Symbology::DrugSupervision)
    group("5,5,5,5");
  if (code == barcode::Symbology::Sscc18)
    group(c.enabled(editor::panel::条码显示起终符选择框) && c.checked(editor::panel::条码显示起终符选择框)
              ? "1,7,9,1"
              : "4,1,7,9,1");
  if (code == barcode::Symbology::Postal) {
    group("2,4,4,1");
    if (fromList) {
      b.affixOn = 1;
      b.prefix = "SA";
      b.suffix = "11";
    }
  }
  if (code == barcode::Symbology::Codabar) {
    b.affixOn = 1;
    if (fromList) b.prefix = b.suffix = "A";
  }
  b.options.addCheckDigit = c.checked(editor::panel::条码自校验选择框) ? 1 : 0;
  b.options.checkMethod = c.currentIndex(editor::panel::MOD组合框);
}

void takePanelGeometry(editor::CanvasEditor& editor, document::BarcodeSettings& b) {
  PanelControls& c = editor.controls();
  b.textGap = float(editor::numberOf(c.text(editor::panel::条码字符间距)));
  b.options.showStartStop = c.checked(editor::panel::条码显示起终符选择框) ? 1 : 0;
  b.options.moduleWidth = float(editor::numberOf(c.text(editor::panel::条码窄单元值)));
  editor::fillBarcodeRatioCombo(editor.document(), c, editor::panel::条码比率组合框, b.options.moduleWidth,
                                b.symbology);
  const bool ratio = editor::usesRatioCombo(b.symbology);
  b.options.ratio = ratio ? 3.0f : 2.0f;
  c.setCurrentIndex(editor::panel::条码比率组合框, ratio ? c.count(editor::panel::条码比率组合框) - 1 : 0);
  c.setEnabled(editor::panel::条码比率组合框, ratio);
  b.options.code128SetChoice = 0;
}

void freshBox(document::LabelObject& work) {
  const document::BarcodeSettings& b = work.barcode();
  render::NaturalBox n =
      render::naturalBoxFrom(work, b, b.affixOn == 1 ? b.prefix + b.data + b.suffix : b.data);
  render::barcodePainter().computeNaturalBox(n);
  work.points[1] = {n.x2, n.y2};
}

void textLayout(editor::CanvasEditor& editor, document::LabelObject& work) {
  PanelControls& c = editor.controls();
  document::BarcodeSettings& b = work.barcode();
  for (platform::ControlName radio : {editor::panel::条码左对齐, editor::panel::条码右对齐,
                                      editor::panel::条码中间对齐, editor::panel::条码等宽对齐})
    c.setChecked(radio, false);
  render::BarcodePainter& painter = render::barcodePainter();
  if (barcode::isEanUpc(b.symbology)) {
    b.font.size = barcode::eanFontSizeForMagnification(kStandardStep);
    b.barHeight = float(barcode::eanBarHeightForMagnification(kStandardStep, b.symbology));
    c.setText(editor::panel::条码条净高值, editor::fixedText(b.barHeight / 100.0, 2));
    b.textGap = barcode::eanTextSpacingForMagnification(kStandardStep, b.symbology);
    c.setText(editor::panel::条码字符间距, editor::fixedText(b.textGap, 2));
    const std::string shown = b.affixOn == 1 ? b.prefix + b.data + b.suffix : b.data;
    b.options.eanUpc.guardExtension = painter.halfTextHeight(shown, b.font);
    c.setText(editor::panel::警戒拦高度, editor::fixedText(b.options.eanUpc.guardExtension / 100.0, 2));
    c.setCurrentIndex(editor::panel::条码缩放组合框,
                      editor.document().labelSettings.pixelDriver == 1 ? 0 : kStandardStep);
    b.textAlignment = 3;
    c.setChecked(editor::panel::条码等宽对齐, true);
    c.setEnabled(editor::panel::条码字字间距, false);
    c.setText(editor::panel::条码字字间距, QStringLiteral("0.0"));
    // The standard symbol height leaves less room under the bars than the
    // digits take in some fonts: the box grows to hold them as drawn.
    if (b.showText != 0) painter.fitBoxToText(work);
  } else {
    b.textAlignment = 0;
    c.setChecked(editor::panel::条码中间对齐, true);
    c.setEnabled(editor::panel::条码字字间距, true);
    b.barHeight = painter.computeBarHeight(work);
    c.setText(editor::panel::条码条净高值, editor::fixedText(b.barHeight / 100.0, 2));
  }
  editor::selectComboItemByValue(c, editor::panel::条码字号组合框, b.font.size);
}

// A fresh box grows from the object's first corner and may run past the
// label's right or bottom edge; it is moved back onto the label as far as
// the label's left and top edges allow.
void keepOnLabel(document::LabelObject& work, const document::LabelPage& page) {
  auto shiftBack = [](float& a, float& b, double edge) {
    if (edge <= 0) return;
    const double overflow = double(std::max(a, b)) - edge;
    const double room = std::min(a, b);
    const double shift = std::min(overflow, room);
    if (shift <= 0) return;
    a = float(a - shift);
    b = float(b - shift);
  };
  shiftBack(work.points[0].x, work.points[1].x, page.width * 100.0);
  shiftBack(work.points[0].y, work.points[1].y, page.height * 100.0);
}

}  // namespace

void rebuildBarcodeForType(editor::CanvasEditor& editor, const std::string& data) {
  document::LabelDocument& doc = editor.document();
  document::LayerEntry* entry = currentBarcode(doc);
  // A hidden or locked barcode is not the user's to change from the panel.
  if (!entry || entry->hidden == 1 || entry->locked == 1) return;
  PanelControls& c = editor.controls();
  const barcode::Symbology code = barcode::symbologyOfCode(
      c.itemValue(editor::panel::条码类型组合框, c.currentIndex(editor::panel::条码类型组合框)));
  const bool fromList = data.empty();
  document::LabelObject work = entry->object;
  document::BarcodeSettings& b = work.barcode();
  takePanelSwitches(c, b, code);
  if (fromList) typeDefaults(c, b, work, editor.design().resolution());
  typeData(c, b, fromList);
  if (fromList) {
    takePanelGeometry(editor, b);
    freshBox(work);
    textLayout(editor, work);
    keepOnLabel(work, doc.labelPage);
  }
  entry->object = work;
  document::DocumentViews& views = editor.documentViews();
  views.documentChanged();
  views.documentEdited();
  views.sizeChanged();
}

}  // namespace qb::barcode_ui
