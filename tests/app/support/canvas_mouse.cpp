#include "support/canvas_mouse.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <cmath>

#include "app/canvas/design_canvas.h"
#include "app/canvas/draw_tool_choice.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/shell/draw_tool_strip.h"
#include "editor/canvas/canvas_editor.h"
#include "render/canvas/canvas_units.h"

namespace qb::apptest {

document::LabelDocument& CanvasMouse::doc() { return qb::app::labelDocument(); }
render::EditingState& CanvasMouse::state() { return app::programDesigner().editor().editing(); }
app::CanvasWidget* CanvasMouse::canvas() { return mouseWindow().canvas(); }

QPoint CanvasMouse::atCanvas(double cx, double cy) {
  const double ppu = render::canvasPixelsPerUnit();
  return QPoint(int(std::lround(cx * ppu)), int(std::lround(cy * ppu)));
}

QPoint CanvasMouse::at(double x, double y) {
  const render::MmPoint origin = mouseWindow().designCanvas().view().canvasOrigin();
  const double z = doc().zoomFactor;
  return atCanvas(x * z + origin.x, y * z + origin.y);
}

double CanvasMouse::unitsPerPixel() { return 1.0 / render::canvasPixelsPerUnit() / doc().zoomFactor; }

void CanvasMouse::moveTo(QPoint p, Qt::KeyboardModifiers keys, Qt::MouseButtons buttons) {
  QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(canvas()->mapToGlobal(p)), Qt::NoButton, buttons,
                   keys);
  QApplication::sendEvent(canvas(), &move);
}

void CanvasMouse::press(QPoint p, Qt::KeyboardModifiers keys) {
  QTest::mousePress(canvas(), Qt::LeftButton, keys, p);
}

void CanvasMouse::release(QPoint p, Qt::KeyboardModifiers keys) {
  QTest::mouseRelease(canvas(), Qt::LeftButton, keys, p);
  QApplication::processEvents();
}

void CanvasMouse::drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys) {
  moveTo(from, keys);
  press(from, keys);
  moveTo((from + to) / 2, keys, Qt::LeftButton);
  moveTo(to, keys, Qt::LeftButton);
  release(to, keys);
}

void CanvasMouse::clickToSelect(int index, double inset) {
  const document::LabelObject& o = object(index);
  const QPoint inside = at(o.points[0].x + inset, o.points[0].y + inset);
  moveTo(inside);
  press(inside);
  release(inside);
  ASSERT_EQ(doc().currentObject, index);
}

void CanvasMouse::chooseTool(int tool) {
  const auto buttons = app::drawToolButtons();
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].tool == tool) app::selectDrawTool(mouseWindow(), int(i));
  ASSERT_EQ(state().chosenTool, tool);
}

QImage CanvasMouse::shown() { return canvas()->surface().image(); }
int CanvasMouse::snapshots() { return app::undoHistory().count(); }
int CanvasMouse::objects() { return int(doc().objectList.size()); }
const document::LabelObject& CanvasMouse::object(int index) {
  return doc().objectList[size_t(index - 1)].object;
}
const document::LabelObject& CanvasMouse::last() { return doc().objectList.back().object; }

}  // namespace qb::apptest
