#pragma once
// The real main window over a label opened from a file, and the mouse on
// its design canvas: document points to canvas pixels, moves with their
// modifiers and buttons, presses, releases, drags, and the draw-tool strip.
#include <QImage>
#include <QPoint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/canvas/canvas_widget.h"
#include "app/frame/main_window.h"
#include "document/label_document.h"
#include "render/canvas/editing_state.h"
#include "support/app_fixture.h"

namespace qb::apptest {

class CanvasWindowTest : public FrameTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Saves `label` in the program folder and opens it with File > Open; the
  // history starts there.
  void openLabel(document::LabelDocument label, const char* fileName = "label.qbx");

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
  // The strip's button of `tool` (an ObjectType, 0 the pointer).
  void chooseTool(int tool);

  QImage shown();
  int snapshots();
  int objects();
  const document::LabelObject& object(int index);
  const document::LabelObject& last();

  platform::ScriptedDialogs dialogs;
  platform::DialogsScope scope{dialogs};
  std::unique_ptr<app::MainWindow> window;
  std::filesystem::path folder;
  std::string path;
};

}  // namespace qb::apptest
