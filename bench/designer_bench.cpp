// The designer's own speed as its user meets it, on the offscreen platform
// with a program, home and runtime folder of its own:
//   - the first window: from the start of the run (a label of 10,000
//     objects given on the command line) to the main window up with the
//     label drawn and painted;
//   - select-all (编辑 → 全选) of those 10,000 objects, the canvas painted;
//   - an arrow key on 1,000 selected objects (a label of 1,000 opened the
//     same way), the canvas painted;
// each the median of RUNS starts (default 3). Usage: bench_designer [RUNS] [FOLDER]
// FOLDER, when given, keeps the two labels (objects-10000.qbx,
// objects-1000.qbx) for runs by hand.
// The canvas is painted by a repaint of its widget after each step, so the
// time includes turning its picture into the screen's.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/frame/command_registry.h"
#include "designer_session.h"
#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "platform/text.h"

namespace {

using namespace qb;

// A label of `count` objects on a 200 x 150 mm label: rectangles and texts
// in a grid.
std::string labelOf(int count, const QString& dir) {
  document::LabelDocument doc;
  doc.labelPage.width = 200;
  doc.labelPage.height = 150;
  doc.documentOpen = 1;
  const int across = 100;
  for (int k = 0; k < count; ++k) {
    document::LayerEntry e;
    const float x = 100.0f + (k % across) * 190.0f, y = 100.0f + (k / across % 100) * 140.0f;
    e.object.points = {{{x, y}, {x + 150, y + 100}}};
    if (k % 2 == 0) {
      e.object.setKind(document::ObjectType::Rectangle);
      e.object.rectangle() = {1, 0.2f, 0, 0xC0FFC0, 1, 0, 0, 0, 0};
    } else {
      e.object.setKind(document::ObjectType::Text);
      e.object.text().text = std::to_string(k);
      e.object.text().font.face = "Arial";
      e.object.text().font.size = 5;
      e.object.text().fontSize = 5;
    }
    doc.objectList.push_back(std::move(e));
  }
  const std::string path = QDir(dir).filePath(QString("objects-%1.qbx").arg(count)).toStdString();
  return file::saveLabelFile(path, doc) ? path : std::string();
}

using bench::canvasWidget;
using bench::paintCanvas;
using bench::withDesigner;

struct Figures {
  double firstWindowMs = -1, selectAllMs = -1, arrowMs = -1;
};

double timed(app::MainWindow& window, const std::function<void()>& step) {
  QElapsedTimer clock;
  clock.start();
  step();
  paintCanvas(window);
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  QTemporaryDir temporary;
  const QString dir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path();
  const std::string large = labelOf(10000, dir), small = labelOf(1000, dir);
  if (large.empty() || small.empty()) {
    std::fprintf(stderr, "cannot write the labels\n");
    return 1;
  }
  std::vector<double> first, selectAll, arrow;
  for (int r = 0; r < runs; ++r) {
    const bool a = withDesigner(large, [&](app::MainWindow& window, double started) {
      first.push_back(started);
      selectAll.push_back(timed(window, [] { app::commands().run(app::Command::selectAllCommand); }));
    });
    const bool b = withDesigner(small, [&](app::MainWindow& window, double) {
      timed(window, [] { app::commands().run(app::Command::selectAllCommand); });
      QWidget* canvas = canvasWidget(window);
      arrow.push_back(timed(window, [canvas] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
        if (canvas) QApplication::sendEvent(canvas, &press), QApplication::sendEvent(canvas, &release);
      }));
    });
    if (!a || !b) {
      std::fprintf(stderr, "the designer did not come up\n");
      return 1;
    }
  }
  std::printf("designer, %d runs (medians, ms)\n", runs);
  std::printf("first window, 10,000-object label drawn   %9.1f\n", median(first));
  std::printf("select-all of 10,000 objects, painted      %9.1f\n", median(selectAll));
  std::printf("arrow key on 1,000 selected objects        %9.1f\n", median(arrow));
  return 0;
}
