#include "barcode_ui/linear/linear_panel_switches.h"

#include <algorithm>

#include "barcode/symbology_table.h"
#include "barcode_ui/linear/barcode_change.h"
#include "barcode_ui/linear/current_barcode.h"
#include "document/colours.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/code_panel_lists.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "render/barcode/barcode_painter.h"

namespace qb::barcode_ui {
namespace {

using editor::PanelControls;

constexpr std::int32_t rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The colours a barcode's characters start with when multicolour is first switched on.
const std::vector<std::int32_t> kDefaultColours = {rgb(255, 0, 0),   rgb(0, 255, 0),   rgb(0, 0, 255),
                                                   rgb(0, 0, 0),     rgb(0, 128, 128), rgb(144, 0, 255),
                                                   rgb(255, 128, 0), rgb(0, 128, 0),   rgb(128, 0, 0)};

// The check box enables its settings button; the barcode is returned when
// the switch may reach it.
document::LayerEntry* switchWithButton(editor::CanvasEditor& editor, platform::ControlName box,
                                       platform::ControlName button) {
  PanelControls& c = editor.controls();
  c.setEnabled(button, c.checked(box));
  document::LayerEntry* entry = currentBarcode(editor.document());
  return entry && entry->hidden != 1 && entry->locked != 1 ? entry : nullptr;
}

}  // namespace

void applyAddOnLength(editor::CanvasEditor& editor) {
  document::LayerEntry* entry = currentEntry(editor.document());
  if (!entry) return;
  PanelControls& c = editor.controls();
  const document::BarcodeSettings& b = entry->object.barcode();
  const int base = barcode::isEanUpc(b.symbology) ? barcode::eanUpcLength(b.symbology) : 7;
  editor::EditRules rules = c.editRules(editor::panel::条码数字编辑框);
  if (c.checked(editor::panel::条码附加码选择框)) {
    const bool five = b.options.eanUpc.addOnLength != 0;
    rules.maxLength = base + (five ? 5 : 2);
    c.setEditRules(editor::panel::条码数字编辑框, rules);
    const std::string text = editor::toGbk(c.text(editor::panel::条码数字编辑框));
    if (int(text.size()) == rules.maxLength) return;
    c.setText(editor::panel::条码数字编辑框,
              editor::fromGbk((text + (five ? "00000" : "00")).substr(0, size_t(rules.maxLength))));
  } else {
    rules.maxLength = base;
    c.setEditRules(editor::panel::条码数字编辑框, rules);
    c.setText(editor::panel::条码数字编辑框,
              editor::fromGbk(b.data.substr(0, std::min(b.data.size(), size_t(base)))));
  }
}

void affixesClicked(editor::CanvasEditor& editor) {
  document::LayerEntry* entry =
      switchWithButton(editor, editor::panel::条码_是否附加字符选择框, editor::panel::条码_是否附加字符按钮);
  if (!entry) return;
  entry->object.barcode().affixOn = editor.controls().checked(editor::panel::条码_是否附加字符选择框) ? 1 : 0;
  if (entry->object.barcode().affixOn == 1) {
    // The affixes are still empty: nothing to encode or record yet.
    editor.documentViews().documentChanged();
    editor.documentViews().sizeChanged();
    return;
  }
  BarcodeChange refresh;
  refresh.refresh = true;
  applyBarcodeChange(editor, refresh);
}

void groupingClicked(editor::CanvasEditor& editor) {
  document::LayerEntry* entry =
      switchWithButton(editor, editor::panel::条码_是否分段效果选择框, editor::panel::条码_是否分段效果按钮);
  if (!entry) return;
  entry->object.barcode().groupingOn =
      editor.controls().checked(editor::panel::条码_是否分段效果选择框) ? 1 : 0;
  editor.documentViews().documentChanged();
  // The switch changes what prints: it is recorded like every other change.
  editor.documentViews().documentEdited();
}

void multiColourClicked(editor::CanvasEditor& editor) {
  document::LayerEntry* entry =
      switchWithButton(editor, editor::panel::一维_彩码选择框, editor::panel::一维_彩码设置按钮);
  if (!entry) return;
  document::MultiColourSettings& m = entry->object.barcode().multiColour;
  m.enabled = editor.controls().checked(editor::panel::一维_彩码选择框) ? 1 : 0;
  if (m.colours.empty()) {
    m.colours = kDefaultColours;
    m.order = 0;
    m.range = document::kAllCharactersRange;
  }
  editor.documentViews().documentChanged();
  editor.documentViews().documentEdited();
}

void bearerBarsClicked(editor::CanvasEditor& editor) {
  document::LayerEntry* entry =
      switchWithButton(editor, editor::panel::条码_显示支承条选择框, editor::panel::条码_支承条设置按钮);
  if (!entry) return;
  document::BarcodeSettings& barcode = entry->object.barcode();
  // Only these symbologies carry bearer bars.
  if (!barcode::isItfFamily(barcode.symbology)) return;
  PanelControls& c = editor.controls();
  const bool on = c.checked(editor::panel::条码_显示支承条选择框);
  document::BearerBarSettings& bars = barcode.bearerBars;
  bars.show = on ? 1 : 0;
  if (on && bars.kind == 0 && bars.quietZone == 0 && bars.thickness == 0) {
    bars.quietZone = 9;  // "10 X"
    bars.thickness = 4;  // "5 X"
  }
  document::LabelDocument& doc = editor.document();
  render::BarcodePainter& painter = render::barcodePainter();
  painter.encodeObject(doc, doc.currentObject);
  entry->object.barcode().barHeight = painter.computeBarHeight(entry->object);
  c.setText(editor::panel::条码条净高值, editor::fixedText(entry->object.barcode().barHeight / 100.0, 2));
  editor.documentViews().documentChanged();
  editor.documentViews().documentEdited();
  editor.documentViews().sizeChanged();
}

}  // namespace qb::barcode_ui
