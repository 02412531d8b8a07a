#pragma once
// The mouse on the design canvas of a main window: document points to
// canvas pixels, moves with their modifiers and buttons, presses, releases,
// drags, the draw-tool strip, and what the canvas and the document hold.
#include <QImage>
#include <QPoint>

#include "app/canvas/canvas_widget.h"
#include "app/shell/main_window.h"
#include "document/label_document.h"
#include "render/canvas/editing_state.h"

namespace qb::apptest {

class CanvasMouse {
 public:
  virtual ~CanvasMouse() = default;

 protected:
  // The window whose canvas the mouse works on.
  virtual app::MainWindow& mouseWindow() = 0;

  document::LabelDocument& doc();
  render::EditingState& state();
  app::CanvasWidget* canvas();
  // The pixel that shows a canvas point, and a document point.
  QPoint atCanvas(double cx, double cy);
  QPoint at(double x, double y);
  // Document units per pixel of mouse travel at this zoom.
  double unitsPerPixel();

  void moveTo(QPoint p, Qt::KeyboardModifiers keys = {}, Qt::MouseButtons buttons = {});
  void press(QPoint p, Qt::KeyboardModifiers keys = {});
  void release(QPoint p, Qt::KeyboardModifiers keys = {});
  // Over the start, down, through the middle to the end, up.
  void drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {});
  // Selects object `index` (from 1) by a click `inset` document units inside
  // its first corner, away from its centre mark; a failure of the test when
  // it is not the current object then.
  void clickToSelect(int index, double inset = 200);
  // The strip's button of `tool` (an ObjectType, 0 the pointer).
  void chooseTool(int tool);

  QImage shown();
  int snapshots();
  int objects();
  const document::LabelObject& object(int index);
  const document::LabelObject& last();
};

}  // namespace qb::apptest
