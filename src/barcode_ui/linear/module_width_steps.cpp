#include "barcode_ui/linear/module_width_steps.h"

#include <cmath>

#include "barcode_ui/linear/barcode_change.h"
#include "barcode_ui/linear/current_barcode.h"
#include "barcode_ui/linear/ean_upc_change.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/code_panel_lists.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/numbers.h"
#include "print/run/driver_resolution.h"
#include "render/barcode/output_units.h"

namespace qb::barcode_ui {
namespace {

constexpr double kTolerance = 1e-7;
constexpr int kEanUpcPage = 0;

// The ratio list matching the width; the stored ratio snaps to the nearer item.
void refillRatios(editor::CanvasEditor& editor, float mils) {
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

void applyWidth(editor::CanvasEditor& editor, float mils) {
  if (editor.controls().currentIndex(editor::panel::条码选择夹) == kEanUpcPage) {
    EanUpcChange change;
    change.moduleWidth = mils;
    applyEanUpcChange(editor, change);
    return;
  }
  refillRatios(editor, mils);
  BarcodeChange change;
  change.moduleWidth = mils;
  applyBarcodeChange(editor, change);
}

}  // namespace

void stepBarcodeModuleWidth(editor::CanvasEditor& editor, int direction) {
  if (!currentEntry(editor.document())) return;
  editor::PanelControls& c = editor.controls();
  const double w = editor::numberOf(c.text(editor::panel::条码窄单元值));
  const double dot = print::getPrinterDotSizeInMils(editor.design().resolution());
  if (editor.document().labelSettings.pixelDriver == 0) {
    const int s = direction == -1 ? -1 : 1;
    c.setText(editor::panel::条码窄单元值,
              w + s > 2 + kTolerance ? editor::intText(int(std::floor(w)) + s) : QStringLiteral("2"));
  } else {
    int n = int(platform::roundHalfAway(w / dot, 0)) + (direction == -1 ? -1 : 1);
    const bool whole = w + dot > 0.1 + kTolerance && n != 0;
    c.setText(editor::panel::条码窄单元值,
              floatText(float(platform::roundHalfAway(whole ? n * dot : dot, 3))));
  }
  applyWidth(editor, float(editor::numberOf(c.text(editor::panel::条码窄单元值))));
}

void moduleWidthEntered(editor::CanvasEditor& editor) {
  if (!currentEntry(editor.document())) return;
  editor::PanelControls& c = editor.controls();
  const float typed = float(editor::numberOf(c.text(editor::panel::条码窄单元值)));
  const float snapped = render::snapModuleWidthToPrinterDots(editor.design().resolution(), typed);
  if (editor.document().labelSettings.pixelDriver == 1)
    c.setText(editor::panel::条码窄单元值, editor::fixedText(snapped, 2));
  applyWidth(editor, float(editor::numberOf(c.text(editor::panel::条码窄单元值))));
}

}  // namespace qb::barcode_ui
