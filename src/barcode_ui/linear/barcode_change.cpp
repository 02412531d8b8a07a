#include "barcode_ui/linear/barcode_change.h"

#include <cmath>

#include "barcode/symbology_table.h"
#include "barcode_ui/linear/current_barcode.h"
#include "barcode_ui/linear/ean_upc_change.h"
#include "barcode_ui/linear/width_ratios.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/ui/control_events.h"
#include "render/barcode/barcode_painter.h"

namespace qb::barcode_ui {
namespace {

constexpr double kTolerance = 1e-7;

// What one property of a change does to the working copy.
enum class Step { Absent, Unchanged, Stored };

template <typename T>
Step store(const std::optional<T>& value, T& field) {
  if (!value) return Step::Absent;
  if (*value == field) return Step::Unchanged;
  field = *value;
  return Step::Stored;
}

class SharedProperties {
 public:
  SharedProperties(editor::CanvasEditor& editor, document::LabelObject& work, const BarcodeChange& change)
      : editor_(editor), work_(work), change_(change), b_(work.barcode()) {}

  // False when a present value ends the change: unchanged, or a text
  // property while the text is hidden.
  bool apply() {
    render::BarcodePainter& painter = render::barcodePainter();
    if (!plain(change_.barColour, b_.barColour)) return false;
    if (!plain(change_.backgroundColour, b_.backgroundColour)) return false;
    if (!plain(change_.textColour, b_.textColour)) return false;
    if (Step s = store(change_.showText, b_.showText); s == Step::Unchanged) {
      return false;
    } else if (s == Step::Stored) {
      b_.barHeight = painter.computeBarHeight(work_);
      editor_.controls().setText(editor::panel::条码条净高值, editor::fixedText(b_.barHeight / 100.0, 2));
    }
    if (!rotation()) return false;
    if (!textProperty(change_.fontFace, b_.font.face, true)) return false;
    if (!textProperty(change_.bold, b_.font.bold, false)) return false;
    if (!textProperty(change_.underline, b_.font.underline, false)) return false;
    if (!textProperty(change_.strikeOut, b_.font.strikeOut, false)) return false;
    if (!textProperty(change_.italic, b_.font.italic, false)) return false;
    if (!textProperty(change_.fontSize, b_.font.size, true)) return false;
    if (!textProperty(change_.alignment, b_.textAlignment, false)) return false;
    if (change_.textGap) {
      if (!textProperty(change_.textGap, b_.textGap, true)) return false;
      editor_.controls().setCurrentIndex(editor::panel::条码缩放组合框, -1);
    }
    if (!plain(change_.letterSpacing, b_.letterSpacing)) return false;
    return barHeight();
  }

 private:
  template <typename T>
  bool plain(const std::optional<T>& value, T& field) {
    return store(value, field) != Step::Unchanged;
  }

  // The font, the alignment and the gap belong to the text: while it is
  // hidden they are not taken.
  template <typename T>
  bool textProperty(const std::optional<T>& value, T& field, bool refit) {
    if (!value) return true;
    if (*value == field || b_.showText != 1) return false;
    field = *value;
    if (refit) work_ = render::barcodePainter().fitBoxToText(work_);
    return true;
  }

  // A quarter turn turns the box about its centre; a half turn keeps it.
  bool rotation() {
    if (!change_.rotation) return true;
    if (*change_.rotation == b_.rotation) return false;
    if (horizontal(*change_.rotation) != horizontal(b_.rotation)) {
      document::DocPoint& p1 = work_.points[0];
      document::DocPoint& p2 = work_.points[1];
      render::barcodePainter().swapBoxAxes(p1.x, p1.y, p2.x, p2.y);
    }
    b_.rotation = *change_.rotation;
    return true;
  }

  bool barHeight() {
    if (!change_.barHeight) return true;
    const double h = double(*change_.barHeight) * 100;
    if (std::fabs(double(b_.barHeight) - h) <= kTolerance) return false;
    work_ = render::barcodePainter().setBarHeight(work_, float(h));
    editor_.controls().setCurrentIndex(editor::panel::条码缩放组合框, -1);
    return true;
  }

  editor::CanvasEditor& editor_;
  document::LabelObject& work_;
  const BarcodeChange& change_;
  document::BarcodeSettings& b_;
};

// The properties of linear symbols, in the order they are taken.
bool applySymbolProperties(editor::CanvasEditor& editor, document::BarcodeSettings& b,
                           const BarcodeChange& change) {
  document::BarcodeOptions& o = b.options;
  if (change.moduleWidth) {
    platform::SuppressControlEvents quiet;
    editor.controls().setText(editor::panel::条码窄单元值, floatText(*change.moduleWidth));
  }
  if (store(change.moduleWidth, o.moduleWidth) == Step::Unchanged) return false;
  if (store(change.ratio, o.ratio) == Step::Unchanged) return false;
  if (store(change.addCheckDigit, o.addCheckDigit) == Step::Unchanged) return false;
  if (store(change.checkMethod, o.checkMethod) == Step::Unchanged) return false;
  if (change.showStartStop) {
    if (*change.showStartStop == o.showStartStop) return false;
    // SSCC-18 groups its digits without the AI symbols when they are hidden.
    if (b.symbology == barcode::Symbology::Sscc18)
      b.groupRule = *change.showStartStop == 1 ? "1,7,9,1" : "4,1,7,9,1";
    o.showStartStop = *change.showStartStop;
  }
  if (store(change.textAbove, o.textAbove) == Step::Unchanged) return false;
  if (store(change.hideAiParentheses, b.hideAiParentheses) == Step::Unchanged) return false;
  return store(change.code128SetChoice, o.code128SetChoice) != Step::Unchanged;
}

bool linearSymbology(barcode::Symbology code) { return barcode::isLinearCode(code); }

// The module width of an EAN/UPC symbol belongs to its magnification: the
// EAN/UPC change takes it and shows the magnification of the width, also
// while another tab of the page is in front (the ratios of 其他类型 are not
// an EAN/UPC symbol's).
bool takenByEanUpc(editor::CanvasEditor& editor, float mils) {
  const document::LayerEntry* entry = currentBarcode(editor.document());
  if (!entry || !barcode::isEanUpc(entry->object.barcode().symbology)) return false;
  EanUpcChange change;
  change.moduleWidth = mils;
  applyEanUpcChange(editor, change);
  return true;
}

}  // namespace

void applyBarcodeChange(editor::CanvasEditor& editor, const BarcodeChange& change) {
  if (change.moduleWidth && takenByEanUpc(editor, *change.moduleWidth)) return;
  if (change.moduleWidth) refillRatiosForWidth(editor, *change.moduleWidth);
  document::LabelDocument& doc = editor.document();
  document::LayerEntry* entry = changeableEntry(doc);
  if (!entry) return;
  document::LabelObject work = entry->object;
  if (!SharedProperties(editor, work, change).apply()) return;
  const bool linear = linearSymbology(work.barcode().symbology);
  if (linear && !applySymbolProperties(editor, work.barcode(), change)) return;
  entry->object = work;
  if (linear) render::barcodePainter().encodeObject(doc, doc.currentObject);
  document::DocumentViews& views = editor.documentViews();
  views.documentChanged();
  views.documentEdited();
  views.sizeChanged();
}

}  // namespace qb::barcode_ui
