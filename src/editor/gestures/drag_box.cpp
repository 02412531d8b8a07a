// The drag box of a gesture: its corners put in order and turned from
// screen pixels into document units, the outline of a moved object turned
// likewise (a captioned code losing its text band), and the size of a box
// being drawn shown in the property panel's size boxes.
#include <cmath>
#include <utility>

#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/numbers.h"

namespace qb::editor {
namespace {

constexpr int kDrawingGesture = 1;

// A line starts at its upper end, a level line at its left end.
void orderLine(float& x1, float& y1, float& x2, float& y2) {
  if ((x2 <= x1 && y2 <= y1) || (x2 >= x1 && y2 < y1)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
}

// Which edge of a captioned code holds its text, once the symbol is turned
// clockwise by the rotation: 0 left, 1 top, 2 right, 3 bottom, -1 none.
int textBandEdge(int position, int rotation) {
  // The edge at rotation 0 for each text position (below, above, left, right).
  static constexpr int kUnturned[] = {3, 1, 0, 2};
  if (position < 0 || position > 3) return -1;
  int quarterTurns = 0;
  switch (rotation) {
    case 0:
      quarterTurns = 0;
      break;
    case 90:
      quarterTurns = 1;
      break;
    case 180:
      quarterTurns = 2;
      break;
    case 270:
      quarterTurns = 3;
      break;
    default:
      return -1;
  }
  // Turning clockwise moves left → top → right → bottom.
  return (kUnturned[position] + quarterTurns) % 4;
}

// The drag box from screen pixels to document units.
void toDocumentUnits(CanvasEditor& e) {
  const double zoom = e.document().zoomFactor > 0 ? e.document().zoomFactor : 1.0;
  const double ox = e.views().originX() * 100.0, oy = e.views().originY() * 100.0;
  e.dragX1 = float(e.dragX1 / zoom - ox);
  e.dragY1 = float(e.dragY1 / zoom - oy);
  e.dragX2 = float(e.dragX2 / zoom - ox);
  e.dragY2 = float(e.dragY2 / zoom - oy);
}

// The signed extents of a line being drawn, in millimetres.
void recordLineExtents(CanvasEditor& e) {
  if (e.editing().gestureTool != render::drawTool(document::ObjectType::Line)) return;
  e.lineExtentX = float(platform::roundHalfAway((e.dragX2 - e.dragX1) / 100.0, 2));
  e.lineExtentY = float(platform::roundHalfAway((e.dragY2 - e.dragY1) / 100.0, 2));
}

}  // namespace

void CanvasEditor::orderDragCorners(float x1, float y1, float x2, float y2, bool stayInScreenUnits,
                                    bool line) {
  if (editing().gestureTool == render::drawTool(document::ObjectType::Line) || line) {
    orderLine(x1, y1, x2, y2);
  } else {
    // Top-left first, bottom-right second.
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
  }
  dragX1 = x1;
  dragY1 = y1;
  dragX2 = x2;
  dragY2 = y2;
  if (!stayInScreenUnits) toDocumentUnits(*this);
  recordLineExtents(*this);
}

void CanvasEditor::dragBoxToDocument(float x1, float y1, float x2, float y2, bool line, int objectIndex) {
  const render::EditingState& state = editing();
  if ((state.gestureTool == render::drawTool(document::ObjectType::Line) &&
       state.gestureMode == kDrawingGesture) ||
      line)
    orderLine(x1, y1, x2, y2);
  dragX1 = x1;
  dragY1 = y1;
  dragX2 = x2;
  dragY2 = y2;
  toDocumentUnits(*this);
  if (objectIndex >= 1 && objectIndex <= int(document_.objectList.size())) {
    const document::LabelObject& o = document_.objectList[size_t(objectIndex - 1)].object;
    const document::Code2DSettings& code = o.code2d();
    if (o.objectType() == document::ObjectType::Code2D && code.textSettings.show != 0 &&
        code.outerBox.size() >= 3) {
      const float mx = code.outerBox[2].x, my = code.outerBox[2].y;
      switch (textBandEdge(code.textSettings.position, code.rotation)) {
        case 0:
          dragX1 += mx;
          break;
        case 1:
          dragY1 += my;
          break;
        case 2:
          dragX2 -= mx;
          break;
        case 3:
          dragY2 -= my;
          break;
        default:
          break;
      }
    }
  }
  recordLineExtents(*this);
}

void CanvasEditor::showDrawnSize(int type) {
  const double zoom = document_.zoomFactor > 0 ? document_.zoomFactor : 1.0;
  const QString width = fixedText(std::fabs(dragX2 - dragX1) / 100.0 / zoom, 2);
  const QString height = fixedText(std::fabs(dragY2 - dragY1) / 100.0 / zoom, 2);
  if (!controls_ || (width == QStringLiteral("0.00") && height == QStringLiteral("0.00"))) {
    documentViews_->focusCanvas();
    return;
  }
  PanelControls& c = *controls_;
  if (type == document::typeCode(document::ObjectType::DataSource)) {
    c.setVisible(main_window::属性_总底, false);
  } else {
    c.setVisible(main_window::属性_总底, true);
    c.setText(main_window::属性_总宽框, width);
    c.setText(main_window::属性_总高框, height);
    c.setEnabled(main_window::属性_总宽框, true);
    c.setEnabled(main_window::属性_总高框, true);
    // Only the side that sets a code's module size can be typed.
    if (type == document::typeCode(document::ObjectType::Code2D))
      c.setEnabled(c.checked(panel::二维_条码0单选框) || c.checked(panel::二维_条码180单选框)
                       ? main_window::属性_总高框
                       : main_window::属性_总宽框,
                   false);
  }
  documentViews_->focusCanvas();
}

void CanvasEditor::setReferenceRectangle(float x1, float y1, float x2, float y2) {
  dragX1 = x1;
  dragY1 = y1;
  dragX2 = x2;
  dragY2 = y2;
  showDrawnSize(document::typeCode(document::ObjectType::Text));
}

}  // namespace qb::editor
