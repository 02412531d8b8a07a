#include "barcode_ui/linear/barcode_type_selection.h"

#include "barcode/symbology_table.h"
#include "barcode_ui/linear/barcode_type_change.h"
#include "barcode_ui/linear/current_barcode.h"
#include "barcode_ui/linear/linear_entry_checks.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/code_panel_lists.h"
#include "editor/panel/linear_panel_rows.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/control_events.h"
#include "text/translation_hook.h"

namespace qb::barcode_ui {
namespace {

using editor::BearerBarFrame;
using editor::CheckDigitBox;
using editor::LinearPanelRow;
using editor::PanelControls;

QString translated(const char* utf8) { return editor::fromGbk(text::translated(platform::gbk(utf8))); }

void uncheckAndDisable(PanelControls& c, platform::ControlName box) {
  c.setChecked(box, false);
  c.setEnabled(box, false);
}

void commonSteps(PanelControls& c, barcode::Symbology code, bool fromList, int windowCheckMethod) {
  const barcode::SymbologyInfo* info = barcode::findSymbology(code);
  // The full-ASCII symbologies take control symbols.
  c.setEnabled(editor::panel::一维码控制符号按钮, info && info->replacesControlSymbols);
  c.setEditRules(editor::panel::条码数字编辑框, {});
  c.setEnabled(editor::panel::条码显示起终符选择框, false);
  if (!editor::isOneOf(
          code, {barcode::Symbology::Code39, barcode::Symbology::Code39Extended, barcode::Symbology::Codabar,
                 barcode::Symbology::Sscc18, barcode::Symbology::Ean14, barcode::Symbology::Scc14Gs1128}))
    c.setChecked(editor::panel::条码显示起终符选择框, false);
  c.setText(editor::panel::条码显示起终符选择框, translated("首尾符“*”"));
  c.setEnabled(editor::panel::条码自校验选择框, false);
  c.setVisible(editor::panel::支承条外形框, false);
  c.setEnabled(editor::panel::条码窄单元值, true);
  c.setCurrentIndex(editor::panel::条码选择夹, 2);
  if (fromList) {
    for (platform::ControlName box :
         {editor::panel::条码自校验选择框, editor::panel::条码字符位于上方,
          editor::panel::条码_是否分段效果选择框, editor::panel::条码_是否附加字符选择框,
          editor::panel::条码附加码选择框})
      c.setChecked(box, false);
    for (platform::ControlName button :
         {editor::panel::条码_是否分段效果按钮, editor::panel::条码_是否附加字符按钮,
          editor::panel::条码附加码设置按钮})
      c.setEnabled(button, false);
    c.setVisible(editor::panel::条码_不显示字符括号选择框, false);
    c.setChecked(editor::panel::条码_不显示字符括号选择框, false);
  }
  c.setEnabled(editor::panel::条码_是否分段效果选择框, true);
  c.setEnabled(editor::panel::条码_是否附加字符选择框, true);
  if (info && !info->checkMethods.empty()) {
    c.setVisible(editor::panel::MOD组合框, true);
    c.setVisible(editor::panel::MOD标签, true);
    c.setTextColour(editor::panel::MOD标签, 0x808080);
    editor::fillCheckMethodCombo(c, editor::panel::MOD组合框, code);
    if (!fromList && c.checked(editor::panel::条码自校验选择框)) {
      c.setEnabled(editor::panel::MOD组合框, true);
      c.setTextColour(editor::panel::MOD标签, 0);
      c.setCurrentIndex(editor::panel::MOD组合框, windowCheckMethod);
    }
  } else {
    c.setVisible(editor::panel::MOD组合框, false);
    c.setVisible(editor::panel::MOD标签, false);
  }
  c.setVisible(editor::panel::AutoAB外形框, barcode::choosesCode128Set(code));
  c.setCurrentIndex(editor::panel::AUTOab组合框, 0);
}

editor::EditRules dataBoxRules(const barcode::SymbologyInfo& info) {
  return {info.digitsOnly ? 3 : 0, info.upperCase ? 2 : 0, info.eanUpc ? 0 : info.dataBoxMaxLength};
}

void eanUpcSteps(editor::CanvasEditor& editor, const barcode::SymbologyInfo& info, const std::string& data) {
  PanelControls& c = editor.controls();
  const int base = info.dataBoxMaxLength;
  c.setChecked(editor::panel::条码字符位于上方, false);
  uncheckAndDisable(c, editor::panel::条码_是否附加字符选择框);
  uncheckAndDisable(c, editor::panel::条码_是否分段效果选择框);
  if (!data.empty()) {
    c.setText(editor::panel::条码数字编辑框, editor::fromGbk(data));
    if (int(data.size()) > base)
      checkWithButton(c, editor::panel::条码附加码选择框, editor::panel::条码附加码设置按钮, true);
  } else {
    c.setEnabled(editor::panel::条码静区标记选择框, true);
    c.setChecked(editor::panel::条码静区标记选择框, false);
    c.setText(editor::panel::条码数字编辑框, editor::fromGbk(info.sampleData));
  }
  // The box takes the add-on digits of the barcode it commits to. A choice
  // from the list rebuilds the barcode without add-on, so its box takes the
  // symbol alone; a barcode that keeps its options keeps its add-on.
  editor::EditRules rules = dataBoxRules(info);
  rules.maxLength = base;
  if (const document::LayerEntry* entry = currentEntry(editor.document())) {
    const bool rebuilt = entry->object.objectType() == document::ObjectType::Barcode && entry->hidden != 1 &&
                         entry->locked != 1;
    const document::EanUpcOptions& e = entry->object.barcode().options.eanUpc;
    if (e.addOnOn != 0 && !(rebuilt && data.empty()))
      rules.maxLength += barcode::eanUpcLength(barcode::addOnSymbology(e.addOnLength));
  }
  c.setEditRules(editor::panel::条码数字编辑框, rules);
  c.setText(editor::panel::条码静区标记选择框,
            translated(info.code == barcode::Symbology::Ean8 || info.code == barcode::Symbology::Ean13
                           ? "静区符号 >"
                           : "字号统一"));
  c.setCurrentIndex(editor::panel::条码选择夹, 0);
  c.setChecked(editor::panel::条码自校验选择框, true);
}

void rowSteps(PanelControls& c, const barcode::SymbologyInfo& info, const std::string& data) {
  const bool fromList = data.empty();
  c.setEditRules(editor::panel::条码数字编辑框, dataBoxRules(info));
  c.setText(editor::panel::条码数字编辑框, editor::fromGbk(fromList ? info.sampleData : data));
  const LinearPanelRow& row = editor::linearPanelRow(info.code);
  if (row.affixes) {
    c.setChecked(editor::panel::条码_是否附加字符选择框, true);
    c.setEnabled(editor::panel::条码_是否附加字符选择框, true);
    c.setEnabled(editor::panel::条码_是否附加字符按钮, true);
  }
  if (row.grouping)
    checkWithButton(c, editor::panel::条码_是否分段效果选择框, editor::panel::条码_是否分段效果按钮, true);
  if (row.aiBrackets) c.setVisible(editor::panel::条码_不显示字符括号选择框, true);
  if (row.checkDigit == CheckDigitBox::Enabled) c.setEnabled(editor::panel::条码自校验选择框, true);
  if (row.checkDigit == CheckDigitBox::CheckedFixed) c.setChecked(editor::panel::条码自校验选择框, true);
  if (row.startStopCaption) {
    if (*row.startStopCaption)
      c.setText(editor::panel::条码显示起终符选择框, translated(row.startStopCaption));
    c.setEnabled(editor::panel::条码显示起终符选择框, true);
    if (row.startStopChecked && fromList) c.setChecked(editor::panel::条码显示起终符选择框, true);
  }
  if (row.bearerBars != BearerBarFrame::Hidden) {
    c.setVisible(editor::panel::支承条外形框, true);
    c.setEnabled(editor::panel::条码_支承条设置按钮, true);
    if (row.bearerBars == BearerBarFrame::On) c.setChecked(editor::panel::条码_显示支承条选择框, true);
    if (row.bearerBars == BearerBarFrame::Offered && fromList)
      c.setChecked(editor::panel::条码_显示支承条选择框, false);
  }
}

}  // namespace

void shapeLinearPage(editor::CanvasEditor& editor, const std::string& data, int windowCheckMethod) {
  PanelControls& c = editor.controls();
  const int index = c.currentIndex(editor::panel::条码类型组合框);
  if (index < 0) return;
  const barcode::Symbology code = barcode::symbologyOfCode(c.itemValue(editor::panel::条码类型组合框, index));
  commonSteps(c, code, data.empty(), windowCheckMethod);
  const barcode::SymbologyInfo* info = barcode::findSymbology(code);
  if (!info) return;
  if (info->eanUpc)
    eanUpcSteps(editor, *info, data);
  else
    rowSteps(c, *info, data);
}

void applyBarcodeTypeChange(editor::CanvasEditor& editor, const std::string& data, int windowCheckMethod) {
  if (editor.controls().currentIndex(editor::panel::条码类型组合框) < 0) return;
  shapeLinearPage(editor, data, windowCheckMethod);
  rebuildBarcodeForType(editor, data);
}

void onBarcodeTypeSelected(editor::CanvasEditor& editor) {
  {
    platform::SuppressControlEvents quiet;
    applyBarcodeTypeChange(editor, {});
  }
  PanelControls& c = editor.controls();
  if (c.checked(editor::panel::条码_打印输入单选框)) {
    showFixedDataLength(c);
    if (document::LayerEntry* entry = currentBarcode(editor.document())) {
      entry->object.barcode().inputPrompt.maxLength =
          platform::truncToInt(editor::numberOf(c.text(editor::panel::条码_限制长度文字框)));
      editor.documentViews().documentEdited();
    }
  }
  c.setFocus(editor::panel::条码类型组合框);
}

}  // namespace qb::barcode_ui
