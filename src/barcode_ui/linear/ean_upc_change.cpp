#include "barcode_ui/linear/ean_upc_change.h"

#include <cmath>

#include "barcode/linear/magnification.h"
#include "barcode_ui/linear/current_barcode.h"
#include "barcode_ui/linear/linear_panel_switches.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/code_panel_lists.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "file/magnification_widths.h"
#include "platform/ui/control_events.h"
#include "render/barcode/barcode_painter.h"

namespace qb::barcode_ui {
namespace {

constexpr double kTolerance = 1e-7;

void showModuleWidth(editor::PanelControls& c, float mils) {
  platform::SuppressControlEvents quiet;
  c.setText(editor::panel::条码窄单元值, floatText(mils));
}

// The step's standard geometry, into the object and the panel.
void applyStep(editor::CanvasEditor& editor, document::LabelObject& work, int step) {
  editor::PanelControls& c = editor.controls();
  document::BarcodeSettings& b = work.barcode();
  const barcode::Symbology code = b.symbology;
  b.options.eanUpc.magnification = float(step);
  b.options.moduleWidth = moduleWidthForMagnification(c, step);
  showModuleWidth(c, b.options.moduleWidth);
  b.options.ratio = 2.0f;
  c.setCurrentIndex(editor::panel::条码比率组合框, 0);
  const float height = float(barcode::standardSymbolHeight(step, code));
  if (horizontal(b.rotation))
    work.points[1].y = work.points[0].y + height;
  else
    work.points[1].x = work.points[0].x + height;
  b.font.size = barcode::eanFontSizeForMagnification(step);
  editor::selectComboItemByValue(c, editor::panel::条码字号组合框, b.font.size);
  b.barHeight = float(barcode::eanBarHeightForMagnification(step, code));
  c.setText(editor::panel::条码条净高值, editor::fixedText(b.barHeight / 100.0, 2));
  b.textGap = barcode::eanTextSpacingForMagnification(step, code);
  c.setText(editor::panel::条码字符间距, floatText(b.textGap));
  b.options.eanUpc.guardExtension = render::barcodePainter().halfTextHeight(b.data, b.font);
  c.setText(editor::panel::警戒拦高度, editor::fixedText(b.options.eanUpc.guardExtension / 100.0, 2));
  b.textAlignment = 3;
  for (platform::ControlName radio : {editor::panel::条码左对齐, editor::panel::条码右对齐,
                                      editor::panel::条码中间对齐, editor::panel::条码等宽对齐})
    c.setChecked(radio, false);
  c.setChecked(editor::panel::条码等宽对齐, true);
}

template <typename T>
bool differs(const std::optional<T>& value, const T& field) {
  return !value || *value != field;
}

// False when a present value equals the stored one.
bool applySwitches(editor::CanvasEditor& editor, document::LabelObject& work, const EanUpcChange& change) {
  editor::PanelControls& c = editor.controls();
  document::BarcodeSettings& b = work.barcode();
  document::EanUpcOptions& e = b.options.eanUpc;
  if (!differs(change.quietZoneMarks, e.quietZoneMarks)) return false;
  if (change.quietZoneMarks) e.quietZoneMarks = *change.quietZoneMarks;
  if (!differs(change.addOn, e.addOnOn)) return false;
  if (change.addOn) {
    e.addOnOn = *change.addOn;
    b.data = editor::toGbk(c.text(editor::panel::条码数字编辑框));
  }
  if (!differs(change.addOnLength, e.addOnLength)) return false;
  if (change.addOnLength) e.addOnLength = *change.addOnLength;
  if (!differs(change.addOnStyle, e.addOnStyle)) return false;
  if (change.addOnStyle) e.addOnStyle = *change.addOnStyle;
  if (change.addOnGap) {
    if (std::fabs(e.addOnGap - *change.addOnGap) <= kTolerance) return false;
    e.addOnGap = float(*change.addOnGap);
  }
  if (!differs(change.truncated, e.hideGuardExtension)) return false;
  if (change.truncated) {
    e.hideGuardExtension = *change.truncated;
    if (*change.truncated != 0) e.quietZoneMarks = 0;
    c.setCurrentIndex(editor::panel::条码缩放组合框, 0);
  }
  if (change.guardHeight) {
    const double g = double(*change.guardHeight) * 100;
    if (std::fabs(e.guardExtension - g) <= kTolerance || b.showText != 1) return false;
    e.guardExtension = float(g);
    work = render::barcodePainter().fitBoxToGuardBars(work);
    c.setCurrentIndex(editor::panel::条码缩放组合框, 0);
  }
  if (change.moduleWidth) {
    showModuleWidth(c, *change.moduleWidth);
    if (*change.moduleWidth == b.options.moduleWidth) return false;
    b.options.moduleWidth = *change.moduleWidth;
    c.setCurrentIndex(editor::panel::条码缩放组合框,
                      editor::magnificationIndexOfModuleWidth(*change.moduleWidth));
  }
  return true;
}

}  // namespace

float moduleWidthForMagnification(const editor::PanelControls& controls, int step) {
  const auto& widths = file::magnificationWidths();
  if (step >= 1 && step <= int(widths.size())) return widths[size_t(step - 1)];
  return float(editor::numberOf(controls.text(editor::panel::条码窄单元值)));
}

void applyEanUpcChange(editor::CanvasEditor& editor, const EanUpcChange& change) {
  // The data box takes the add-on's digits, or loses them, before the
  // switch is stored with the data.
  if (change.addOn) {
    platform::SuppressControlEvents quiet;
    applyAddOnLength(editor);
  }
  document::LabelDocument& doc = editor.document();
  document::LayerEntry* entry = changeableEntry(doc);
  if (!entry) return;
  document::LabelObject work = entry->object;
  // "Auto" keeps the object as it is.
  const bool custom = change.magnification && *change.magnification == 0;
  if (change.magnification && !custom) applyStep(editor, work, *change.magnification);
  if (!applySwitches(editor, work, change)) return;
  entry->object = work;
  document::DocumentViews& views = editor.documentViews();
  if (!custom) {
    render::barcodePainter().encodeObject(doc, doc.currentObject);
    views.documentChanged();
  }
  views.documentEdited();
  views.sizeChanged();
}

}  // namespace qb::barcode_ui
