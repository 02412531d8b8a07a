// The handlers of the typed-geometry boxes: the total-size boxes resize the
// current object (or, with nothing selected, the label) on Enter, on losing
// the focus and by their spinners; Enter in the X/Y status boxes moves the
// selection to the typed position.
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/canvas/in_place_editor.h"
#include "editor/panel/label_page_bindings.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_text.h"
#include "editor/properties/object_property_editor.h"
#include "editor/properties/panel_events.h"
#include "platform/ui/control_events.h"
#include "render/canvas/label_page_change.h"

namespace qb::editor {
namespace {

constexpr double kTolerance = 1e-7;

bool isWidthBox(platform::ControlName box) { return box == main_window::属性_总宽框; }
bool alongX(int rotation) { return rotation == 0 || rotation == 180; }

// The box's leading number with two decimals (0.00 for no number).
void normaliseSizeBox(PanelControls& c, platform::ControlName box) {
  c.setText(box, fixedText(numberOf(c.text(box)), 2));
}

}  // namespace

void PanelEvents::applySizeBox(platform::ControlName box) {
  document::LabelDocument& doc = editor_.document();
  if (doc.currentObject != 0) {
    editor_.applyTypedSize();
    return;
  }
  PanelControls& c = editor_.controls();
  const LabelPageBinding& row = labelSizeBindings()[isWidthBox(box) ? 0 : 1];
  // A label has a size: zero or less is refused and the box shows the label's again.
  if (boundValue(c, row) <= kTolerance) {
    if (doc.documentOpen != 0 && !platform::controlEventsSuppressed()) showMember(c, row, doc.labelPage);
    return;
  }
  render::LabelPageChange change;
  storeMember(c, row, change);
  editor_.views().applyLabelPageChange(change);
}

void PanelEvents::sizeBoxEnter(platform::ControlName box) {
  suppressSizeBoxApply = true;
  normaliseSizeBox(editor_.controls(), box);
  applySizeBox(box);
}

void PanelEvents::sizeBoxFocusLost(platform::ControlName box) {
  normaliseSizeBox(editor_.controls(), box);
  if (!suppressSizeBoxApply && !platform::controlEventsSuppressed()) applySizeBox(box);
  suppressSizeBoxApply = false;
}

void PanelEvents::sizeBoxStep(platform::ControlName box, int direction) {
  document::LabelDocument& doc = editor_.document();
  const int n = doc.currentObject;
  if (doc.labelSettings.pixelDriver == 1 && n >= 1 && n <= int(doc.objectList.size())) {
    const document::LabelObject& o = doc.objectList[size_t(n - 1)].object;
    // With the pixel driver the side along a barcode's bars, and either side
    // of a code, steps whole printer dots of the module instead.
    const bool barcodeLength =
        o.objectType() == document::ObjectType::Barcode && alongX(o.barcode().rotation) == isWidthBox(box);
    if ((barcodeLength || o.objectType() == document::ObjectType::Code2D) &&
        editor_.views().stepModuleSize(document::typeCode(o.objectType()), direction))
      return;
  }
  PanelControls& c = editor_.controls();
  {
    platform::SuppressControlEvents suppressed;
    c.setText(box, fixedText(numberOf(c.text(box)) + direction, 2));
  }
  applySizeBox(box);
}

void PanelEvents::positionBoxEnter(platform::ControlName xBox, platform::ControlName yBox) {
  document::LabelDocument& doc = editor_.document();
  const int n = doc.currentObject;
  if (n >= 1 && n <= int(doc.objectList.size()) && doc.objectList[size_t(n - 1)].locked != 0) return;
  document::DocumentViews& views = editor_.documentViews();
  if (InPlaceEditor* text = editor_.textEditor(); text && text->isShown() && !text->text().isEmpty()) {
    properties_.commitTextEditor();
    text->hideEditor();
    views.documentEdited();
  }
  PanelControls& c = editor_.controls();
  QString x = c.text(xBox), y = c.text(yBox);
  editor_.moveSelectionToTypedPosition(x, y);
  c.setText(xBox, x);
  c.setText(yBox, y);
  views.focusCanvas();
}

}  // namespace qb::editor
