#pragma once
// The designer started inside a benchmark as its user starts it: on the
// offscreen platform, with a program, home and runtime folder of its own
// and no print server, on a label given on the command line.

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/shell/main_window.h"
#include "app/shell/startup.h"
#include "platform/paths.h"

namespace qb::bench {

inline QWidget* canvasWidget(app::MainWindow& window) {
  return window.control<QWidget>(app::main_window::主画板组件);
}

// Lets the events run and repaints the canvas, so that a step's time holds
// turning its picture into the screen's.
inline void paintCanvas(app::MainWindow& window) {
  QApplication::processEvents();
  if (QWidget* canvas = canvasWidget(window)) canvas->repaint();
}

// One start of the designer on `label`: `measure` gets the main window and
// the milliseconds from the start to the window up with the label painted.
// False when the designer did not come up.
template <typename Measure>
bool withDesigner(const std::string& label, Measure measure) {
  QTemporaryDir home, runtime;
  ::setenv("QUILBAR_HOME", home.path().toUtf8().constData(), 1);
  ::setenv("HOME", home.path().toUtf8().constData(), 1);
  ::setenv("XDG_RUNTIME_DIR", runtime.path().toUtf8().constData(), 1);
  ::setenv("CUPS_SERVER", (runtime.path() + "/no-print-server").toUtf8().constData(), 1);
  QElapsedTimer clock;
  clock.start();
  auto run = std::make_unique<app::DesignerRun>(std::vector<std::string>{platform::fromNativePath(label)});
  if (run->begin()) return false;
  while (!(run->window() && !app::frameState().startingUp) && clock.elapsed() < 60000)
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  if (!run->window()) return false;
  paintCanvas(*run->window());
  const double started = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  measure(*run->window(), started);
  run.reset();
  app::setMainWindow(nullptr);
  return true;
}

}  // namespace qb::bench
