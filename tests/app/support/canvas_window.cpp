#include "support/canvas_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <cmath>

#include "app/frame/command_registry.h"
#include "app/canvas/design_canvas.h"
#include "app/frame/draw_tool_strip.h"
#include "app/frame/frame.h"
#include "app/label/label_history.h"
#include "editor/canvas_editor.h"
#include "file/label_file_writer.h"
#include "platform/text.h"
#include "render/canvas/canvas_units.h"

namespace qb::apptest {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

}  // namespace

void CanvasWindowTest::SetUp() {
  FrameTest::SetUp();
  folder = freshProgramFolder();
  window = std::make_unique<app::MainWindow>();
  app::setMainWindow(window.get());
  window->resize(1600, 1000);
  window->show();
  QApplication::processEvents();
}

void CanvasWindowTest::TearDown() {
  window.reset();
  FrameTest::TearDown();
}

void CanvasWindowTest::openLabel(document::LabelDocument label, const char* fileName) {
  path = (folder / fileName).string();
  ASSERT_TRUE(file::saveLabelFile(path, label));
  dialogs.answerFile(platform::toQString(path));
  app::commands().run(u("openLabelCommand"));
  QApplication::processEvents();
  ASSERT_EQ(doc().documentOpen, 1);
  app::undoHistory().resetHistory();
}

document::LabelDocument& CanvasWindowTest::doc() { return document::labelDocument(); }
render::EditingState& CanvasWindowTest::state() { return editor::canvasEditor().editing(); }
app::CanvasWidget* CanvasWindowTest::canvas() { return window->canvas(); }

QPoint CanvasWindowTest::atCanvas(double cx, double cy) {
  const double ppu = render::canvasPixelsPerUnit();
  return QPoint(int(std::lround(cx * ppu)), int(std::lround(cy * ppu)));
}

QPoint CanvasWindowTest::at(double x, double y) {
  const render::MmPoint origin = window->designCanvas().view().canvasOrigin();
  const double z = doc().zoomFactor;
  return atCanvas(x * z + origin.x, y * z + origin.y);
}

double CanvasWindowTest::unitsPerPixel() { return 1.0 / render::canvasPixelsPerUnit() / doc().zoomFactor; }

void CanvasWindowTest::moveTo(QPoint p, Qt::KeyboardModifiers keys, Qt::MouseButtons buttons) {
  QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(canvas()->mapToGlobal(p)), Qt::NoButton, buttons, keys);
  QApplication::sendEvent(canvas(), &move);
}

void CanvasWindowTest::press(QPoint p, Qt::KeyboardModifiers keys) {
  QTest::mousePress(canvas(), Qt::LeftButton, keys, p);
}

void CanvasWindowTest::release(QPoint p, Qt::KeyboardModifiers keys) {
  QTest::mouseRelease(canvas(), Qt::LeftButton, keys, p);
  QApplication::processEvents();
}

void CanvasWindowTest::drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys) {
  moveTo(from, keys);
  press(from, keys);
  moveTo((from + to) / 2, keys, Qt::LeftButton);
  moveTo(to, keys, Qt::LeftButton);
  release(to, keys);
}

void CanvasWindowTest::chooseTool(int tool) {
  const auto buttons = app::drawToolButtons();
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].tool == tool) app::commands().run(u("selectDrawTool"), int(i));
  ASSERT_EQ(state().chosenTool, tool);
}

QImage CanvasWindowTest::shown() { return canvas()->surface().image(); }
int CanvasWindowTest::snapshots() { return app::undoHistory().count(); }
int CanvasWindowTest::objects() { return int(doc().objectList.size()); }
const document::LabelObject& CanvasWindowTest::object(int index) { return doc().objectList[size_t(index - 1)].object; }
const document::LabelObject& CanvasWindowTest::last() { return doc().objectList.back().object; }

}  // namespace qb::apptest
