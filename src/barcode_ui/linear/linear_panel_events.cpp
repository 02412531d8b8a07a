#include "barcode_ui/linear/linear_panel_events.h"

#include <algorithm>
#include <map>

#include "barcode_ui/linear/barcode_change.h"
#include "barcode_ui/linear/barcode_type_selection.h"
#include "barcode_ui/linear/current_barcode.h"
#include "barcode_ui/linear/ean_upc_change.h"
#include "barcode_ui/linear/linear_entry_checks.h"
#include "barcode_ui/linear/linear_panel_switches.h"
#include "barcode_ui/linear/module_width_steps.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/barcode_bindings.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/properties/object_property_editor.h"
#include "editor/properties/page_bindings.h"
#include "platform/ui/control_events.h"

namespace qb::barcode_ui {
namespace {

using editor::PanelControls;
using editor::PanelEventKind;
using Kind = PanelEventKind;
using Handler = void (*)(editor::CanvasEditor&, const editor::PanelEvent&);

int state(const PanelControls& c, platform::ControlName box) { return c.checked(box) ? 1 : 0; }
double number(const PanelControls& c, platform::ControlName box) { return editor::numberOf(c.text(box)); }

void change(editor::CanvasEditor& e, BarcodeChange ch) { applyBarcodeChange(e, ch); }
void eanChange(editor::CanvasEditor& e, EanUpcChange ch) { applyEanUpcChange(e, ch); }

// A number box stepped by a tenth, written back with two decimals.
float stepTenth(PanelControls& c, platform::ControlName box, int direction) {
  c.setText(box, editor::fixedText(number(c, box) + (direction == 1 ? 0.1 : -0.1), 2));
  return float(number(c, box));
}

void fontSize(editor::CanvasEditor& e) {
  PanelControls& c = e.controls();
  BarcodeChange ch;
  ch.fontSize = editor::readFontSizeCombo(c, editor::panel::条码字号组合框);
  change(e, ch);
  if (c.has(editor::main_window::全局字号组合框))
    editor::selectComboItemByValue(c, editor::main_window::全局字号组合框, *ch.fontSize);
}

void fontStyle(editor::CanvasEditor& e, int button) {
  const int on = e.controls().buttonChecked(editor::panel::条码字型工具条, button) ? 1 : 0;
  BarcodeChange ch;
  if (button == 0)
    ch.bold = on;
  else if (button == 1)
    ch.italic = on;
  else if (button == 2)
    ch.underline = on;
  else
    ch.strikeOut = on;
  change(e, ch);
  e.views().syncGlobalFontCombos();
}

void truncatedClicked(editor::CanvasEditor& e) {
  PanelControls& c = e.controls();
  EanUpcChange ch;
  ch.truncated = state(c, editor::panel::条码截断条选择框);
  eanChange(e, ch);
  const bool on = *ch.truncated == 1;
  for (platform::ControlName box :
       {editor::panel::符号条值, editor::panel::警戒拦高度, editor::panel::条码静区标记选择框})
    c.setEnabled(box, !on);
  if (on) c.setChecked(editor::panel::条码静区标记选择框, false);
}

void ratioSelected(editor::CanvasEditor& e) {
  PanelControls& c = e.controls();
  if (c.currentIndex(editor::panel::条码选择夹) == 0 && c.currentIndex(editor::panel::条码比率组合框) > 0)
    c.setCurrentIndex(editor::panel::条码缩放组合框, 0);
  BarcodeChange ch;
  ch.ratio = float(editor::numberOf(
      c.itemText(editor::panel::条码比率组合框, c.currentIndex(editor::panel::条码比率组合框))));
  change(e, ch);
}

void barHeightStepped(editor::CanvasEditor& e, int direction) {
  PanelControls& c = e.controls();
  const double h = number(c, editor::panel::条码条净高值);
  if (direction != 1 && h - 0.1 <= 1e-7) return;
  BarcodeChange ch;
  ch.barHeight = stepTenth(c, editor::panel::条码条净高值, direction);
  change(e, ch);
}

void barHeightEntered(editor::CanvasEditor& e) {
  PanelControls& c = e.controls();
  const double h = number(c, editor::panel::条码条净高值);
  if (h <= 0.1 + 1e-7) return;
  BarcodeChange ch;
  ch.barHeight = float(h);
  change(e, ch);
  c.setText(editor::panel::条码条净高值, editor::fixedText(h, 2));
}

void guardEntered(editor::CanvasEditor& e) {
  PanelControls& c = e.controls();
  EanUpcChange ch;
  ch.guardHeight = float(std::max(number(c, editor::panel::警戒拦高度), 0.0));
  eanChange(e, ch);
  c.setText(editor::panel::警戒拦高度, editor::fixedText(*ch.guardHeight, 2));
}

void guardStepped(editor::CanvasEditor& e, int direction) {
  PanelControls& c = e.controls();
  EanUpcChange ch;
  ch.guardHeight = stepTenth(c, editor::panel::警戒拦高度, direction);
  // The guard bars reach below the others by a height, never above them.
  if (*ch.guardHeight < 0) {
    ch.guardHeight = 0.0f;
    c.setText(editor::panel::警戒拦高度, editor::fixedText(0.0, 2));
  }
  eanChange(e, ch);
}

void addOnClicked(editor::CanvasEditor& e) {
  PanelControls& c = e.controls();
  {
    platform::SuppressControlEvents quiet;
    applyAddOnLength(e);
  }
  EanUpcChange ch;
  ch.addOn = state(c, editor::panel::条码附加码选择框);
  eanChange(e, ch);
  c.setEnabled(editor::panel::条码附加码设置按钮, *ch.addOn == 1);
}

template <typename T>
BarcodeChange with(std::optional<T> BarcodeChange::*member, T value) {
  BarcodeChange ch;
  ch.*member = value;
  return ch;
}

template <typename T>
EanUpcChange withEan(std::optional<T> EanUpcChange::*member, T value) {
  EanUpcChange ch;
  ch.*member = value;
  return ch;
}

using E = editor::CanvasEditor;
using V = const editor::PanelEvent&;

// A value control of the page's binding table: a spinner's step (or the
// number formatted as its row asks) first, then the control's value into a
// change, which the page's rules apply.
bool boundEvent(E& e, V event) {
  const editor::BarcodeBinding* row = editor::bindingFor(editor::barcodePageBindings(), event);
  if (!row) return false;
  PanelControls& c = e.controls();
  if (event.kind == Kind::Spinner) editor::stepBound(c, *row, event.value);
  if (event.kind == Kind::EnterKey && row->formatsBeforeStore)
    editor::showBound(c, *row, editor::boundValue(c, *row));
  BarcodeChange ch;
  editor::storeMember(c, *row, ch);
  change(e, ch);
  editor::followBound(c, *row);
  if (row->effects & editor::kGlobalFontCombos) e.views().syncGlobalFontCombos();
  if (row->effects & editor::kPositionReadout) e.showPositionReadout();
  return true;
}

// The page's events and what each does.
const std::map<std::pair<Kind, platform::ControlName>, Handler>& handlers() {
  static const std::map<std::pair<Kind, platform::ControlName>, Handler> table = {
      {{Kind::ItemSelected, editor::panel::条码类型组合框}, [](E& e, V) { onBarcodeTypeSelected(e); }},
      {{Kind::EnterKey, editor::panel::条码数字编辑框}, [](E& e, V) { commitBarcodeData(e, kEnterKey); }},
      {{Kind::ItemSelected, editor::panel::条码字体组合框},
       [](E& e, V) {
         PanelControls& c = e.controls();
         const QString face =
             c.itemText(editor::panel::条码字体组合框, c.currentIndex(editor::panel::条码字体组合框));
         change(e, with(&BarcodeChange::fontFace, editor::toGbk(face)));
         if (c.has(editor::main_window::全局字体组合框))
           editor::selectComboItemByText(c, editor::main_window::全局字体组合框, face);
       }},
      {{Kind::EnterKey, editor::panel::条码字号组合框}, [](E& e, V) { fontSize(e); }},
      {{Kind::ItemSelected, editor::panel::条码字号组合框}, [](E& e, V) { fontSize(e); }},
      {{Kind::ToolbarButton, editor::panel::条码字型工具条}, [](E& e, V v) { fontStyle(e, v.value); }},
      {{Kind::ItemSelected, editor::panel::条码比率组合框}, [](E& e, V) { ratioSelected(e); }},
      {{Kind::Spinner, editor::panel::条码窄单元值}, [](E& e, V v) { stepBarcodeModuleWidth(e, v.value); }},
      {{Kind::EnterKey, editor::panel::条码窄单元值}, [](E& e, V) { moduleWidthEntered(e); }},
      {{Kind::Spinner, editor::panel::条码条净高值}, [](E& e, V v) { barHeightStepped(e, v.value); }},
      {{Kind::EnterKey, editor::panel::条码条净高值}, [](E& e, V) { barHeightEntered(e); }},
      {{Kind::ItemSelected, editor::panel::条码缩放组合框},
       [](E& e, V) {
         eanChange(e, withEan(&EanUpcChange::magnification,
                              e.controls().currentIndex(editor::panel::条码缩放组合框)));
       }},
      {{Kind::Clicked, editor::panel::条码静区标记选择框},
       [](E& e, V) {
         eanChange(e, withEan(&EanUpcChange::quietZoneMarks,
                              state(e.controls(), editor::panel::条码静区标记选择框)));
       }},
      {{Kind::Clicked, editor::panel::条码截断条选择框}, [](E& e, V) { truncatedClicked(e); }},
      {{Kind::Clicked, editor::panel::条码附加码选择框}, [](E& e, V) { addOnClicked(e); }},
      {{Kind::EnterKey, editor::panel::警戒拦高度}, [](E& e, V) { guardEntered(e); }},
      {{Kind::Spinner, editor::panel::警戒拦高度}, [](E& e, V v) { guardStepped(e, v.value); }},
      {{Kind::Clicked, editor::panel::条码_是否附加字符选择框}, [](E& e, V) { affixesClicked(e); }},
      {{Kind::Clicked, editor::panel::条码_是否分段效果选择框}, [](E& e, V) { groupingClicked(e); }},
      {{Kind::Clicked, editor::panel::一维_彩码选择框}, [](E& e, V) { multiColourClicked(e); }},
      {{Kind::Clicked, editor::panel::条码_显示支承条选择框}, [](E& e, V) { bearerBarsClicked(e); }},
      {{Kind::TextChanged, editor::panel::条码码表编辑框}, [](E& e, V) { serialAlphabetChanged(e); }},
      {{Kind::Clicked, editor::panel::条码_阈值选择框}, [](E& e, V) { thresholdClicked(e); }},
      {{Kind::TextChanged, editor::panel::条码阈值框}, [](E& e, V) { thresholdChanged(e); }},
  };
  return table;
}

}  // namespace

bool linearPanelEvent(editor::CanvasEditor& editor, const editor::PanelEvent& event) {
  if (boundEvent(editor, event)) return true;
  const auto& table = handlers();
  auto it = table.find({event.kind, event.control});
  if (it == table.end()) return false;
  it->second(editor, event);
  return true;
}

editor::PanelRoute linearPanelRoute(editor::CanvasEditor& editor) {
  return [&editor](const editor::PanelEvent& event) { return linearPanelEvent(editor, event); };
}

}  // namespace qb::barcode_ui
