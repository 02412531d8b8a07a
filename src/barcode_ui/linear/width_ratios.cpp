#include "barcode_ui/linear/width_ratios.h"

#include <cmath>

#include "barcode_ui/linear/current_barcode.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/code_panel_lists.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"

namespace qb::barcode_ui {
namespace {

constexpr double kTolerance = 1e-7;

}  // namespace

void refillRatiosForWidth(editor::CanvasEditor& editor, float mils) {
  document::LayerEntry* entry = currentEntry(editor.document());
  if (!entry) return;
  document::BarcodeSettings& b = entry->object.barcode();
  editor::PanelControls& c = editor.controls();
  editor::fillBarcodeRatioCombo(editor.document(), c, editor::panel::条码比率组合框, mils, b.symbology);
  if (!editor::usesRatioCombo(b.symbology)) {
    c.setCurrentIndex(editor::panel::条码比率组合框, 0);
    return;
  }
  int best = -1;
  double distance = 0;
  for (int i = 0; i < c.count(editor::panel::条码比率组合框); ++i) {
    const double r = editor::numberOf(c.itemText(editor::panel::条码比率组合框, i));
    const double d = std::fabs(r - b.options.ratio);
    if (best < 0 || d <= distance) {
      best = i;
      distance = d;
    }
  }
  if (best < 0) return;
  const double first = editor::numberOf(c.itemText(editor::panel::条码比率组合框, 0));
  const double last =
      editor::numberOf(c.itemText(editor::panel::条码比率组合框, c.count(editor::panel::条码比率组合框) - 1));
  if (b.options.ratio < first - kTolerance || b.options.ratio > last + kTolerance) best = -1;
  if (best >= 0) b.options.ratio = float(editor::numberOf(c.itemText(editor::panel::条码比率组合框, best)));
  c.setCurrentIndex(editor::panel::条码比率组合框, best);
}

}  // namespace qb::barcode_ui
