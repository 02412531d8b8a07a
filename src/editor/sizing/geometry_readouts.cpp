// The geometry the main window shows of what is selected, and the typed
// move: an object's effective corners, the selection's edges, the X/Y status
// boxes, the size boxes, and moving the selected guide, the current object
// or the selection to a typed position.
#include <algorithm>
#include <cmath>

#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/geometry/shape_points.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/sizing/typed_lengths.h"
#include "platform/ui/control_events.h"

namespace qb::editor {
namespace {

const QString& emptyPosition() {
  static const QString text = QStringLiteral("0.00 mm");
  return text;
}

// A code whose text is shown is measured by the box it was last drawn in.
bool measuredByDrawnBox(const document::LabelObject& o) {
  return o.objectType() == document::ObjectType::Code2D && o.code2d().textSettings.show != 0 &&
         o.code2d().outerBox.size() >= 2;
}

}  // namespace

bool CanvasEditor::getObjectBounds(int index, float& left, float& top, float& right, float& bottom) const {
  if (index < 1 || index > int(document_.objectList.size())) return false;
  const document::LabelObject& o = document_.objectList[size_t(index - 1)].object;
  if (measuredByDrawnBox(o)) {
    // The drawn box is in canvas units: document plus the canvas offset.
    const float ox = float(views_->originX() * 100.0), oy = float(views_->originY() * 100.0);
    left = o.code2d().outerBox[0].x - ox;
    top = o.code2d().outerBox[0].y - oy;
    right = o.code2d().outerBox[1].x - ox;
    bottom = o.code2d().outerBox[1].y - oy;
  } else {
    left = o.points[0].x;
    top = o.points[0].y;
    right = o.points[1].x;
    bottom = o.points[1].y;
  }
  return true;
}

void CanvasEditor::getSelectionBounds(float& left, float& top, float& right, float& bottom) const {
  bool first = true;
  for (int index : document_.selection) {
    float l = 0, t = 0, r = 0, b = 0;
    if (!getObjectBounds(index, l, t, r, b)) continue;
    // First corners give the left and top edges, second corners the right and bottom.
    left = first ? l : std::min(left, l);
    top = first ? t : std::min(top, t);
    right = first ? r : std::max(right, r);
    bottom = first ? b : std::max(bottom, b);
    first = false;
  }
}

void CanvasEditor::showPositionReadout(platform::ControlName xBox, platform::ControlName yBox) {
  if (!controls_) return;
  const render::EditingState& state = editing();
  const int guides = int(document_.guideLines.size());
  // A stale guide index shows nothing, not even the boxes' state.
  if (state.selectedGuide > guides) return;
  PanelControls& c = *controls_;
  c.setEnabled(xBox, true);
  c.setEnabled(yBox, true);
  if (guides > 0 && state.selectedGuide > 0) {
    const document::GuideLine& guide = document_.guideLines[size_t(state.selectedGuide - 1)];
    const bool vertical = guide.orientation != 0;
    c.setText(xBox, vertical ? millimetreText(guide.position) : emptyPosition());
    c.setText(yBox, vertical ? emptyPosition() : millimetreText(guide.position));
    c.setEnabled(vertical ? yBox : xBox, false);
    return;
  }
  float left = 0, top = 0, right = 0, bottom = 0;
  if (getObjectBounds(document_.currentObject, left, top, right, bottom)) {
    c.setText(xBox, millimetreText(left));
    c.setText(yBox, millimetreText(top));
  } else if (document_.selection.empty()) {
    c.setText(xBox, emptyPosition());
    c.setText(yBox, emptyPosition());
  } else {
    getSelectionBounds(left, top, right, bottom);
    c.setText(xBox, millimetreText(left));
    c.setText(yBox, millimetreText(top));
  }
}

void CanvasEditor::showSizeReadout() {
  const int n = document_.currentObject;
  if (!controls_ || n < 1 || n > int(document_.objectList.size())) return;
  const document::LabelObject& o = document_.objectList[size_t(n - 1)].object;
  dragX1 = o.points[0].x;
  dragY1 = o.points[0].y;
  dragX2 = o.points[1].x;
  dragY2 = o.points[1].y;
  platform::SuppressControlEvents suppressed;
  PanelControls& c = *controls_;
  c.setText(main_window::属性_总宽框, fixedText(std::fabs(dragX2 - dragX1) / 100.0, 2));
  c.setText(main_window::属性_总高框, fixedText(std::fabs(dragY2 - dragY1) / 100.0, 2));
  if (o.objectType() == document::ObjectType::Text)
    c.setText(panel::区域总宽度编辑框, fixedText(o.text().areaWidth / 100.0, 2));
}

bool CanvasEditor::moveSelectionToTypedPosition(QString& xText, QString& yText) {
  render::EditingState& state = editing();
  const int count = int(document_.objectList.size());
  const float x = float(readTypedMillimetres(xText) * 100.0);
  const float y = float(readTypedMillimetres(yText) * 100.0);
  if (!document_.guideLines.empty() && document_.currentObject == 0 && document_.selection.empty()) {
    const int guides = int(document_.guideLines.size());
    if (state.selectedGuide < 1 || state.selectedGuide > guides) return false;
    document::GuideLine& guide = document_.guideLines[size_t(state.selectedGuide - 1)];
    const bool vertical = guide.orientation != 0;
    guide.position = vertical ? x : y;
    xText = vertical ? millimetreText(x) : emptyPosition();
    yText = vertical ? emptyPosition() : millimetreText(y);
    documentViews_->documentChanged();
    documentViews_->documentEdited();
    return true;
  }
  if (document_.documentOpen == 0 || document_.currentObject > count) return false;
  // Nothing selected: nothing to move, and no undo step for it.
  if (document_.currentObject == 0 && document_.selection.empty()) return false;
  xText = millimetreText(x);
  yText = millimetreText(y);
  float left = 0, top = 0, right = 0, bottom = 0;
  if (document_.currentObject != 0) {
    getObjectBounds(document_.currentObject, left, top, right, bottom);
    shiftObject(document_, document_.currentObject, x - left, y - top);
  } else {
    getSelectionBounds(left, top, right, bottom);
    // Locked and hidden members move with the others; a stale index is skipped.
    for (int index : document_.selection)
      if (index >= 1 && index <= count) shiftObject(document_, index, x - left, y - top);
  }
  documentViews_->documentChanged();
  documentViews_->documentEdited();
  return true;
}

}  // namespace qb::editor
