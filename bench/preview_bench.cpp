// The print preview of the user's job as its user meets it: the designer
// started (offscreen, folders of its own) on the 1,000-label job that
// bench_user_job writes, 文件 → 打印预览 run from its command, then every
// page stepped through with 下一页. Prints the medians over RUNS starts
// (default 3) of the time to the preview's first page shown and of one
// page step, and the whole walk through the pages.
// Usage: bench_preview [RUNS] [LABEL]; without LABEL the job is written into
// a temporary folder by bench_user_job, found beside this program.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/frame/command_registry.h"
#include "app/print_windows/preview_window.h"
#include "app/print_windows/preview_window_names.h"
#include "designer_session.h"

namespace {

using namespace qb;

constexpr int kLabels = 1000;

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

double elapsedMs(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

// The user's job of kLabels labels written into `dir`; its label's path, or
// empty when bench_user_job failed.
std::string writeJob(const QString& dir) {
  const QString writer = QDir(QCoreApplication::applicationDirPath()).filePath("bench_user_job");
  if (QProcess::execute(writer, {dir, QString::number(kLabels)}) != 0) return {};
  return QDir(dir).filePath("labels.qbx").toStdString();
}

struct Walk {
  double firstPageMs = -1;
  std::vector<double> stepMs;
  int pages = 0;
};

// 打印预览 from its command; in the window, every page after the first.
Walk previewWalk() {
  Walk walk;
  QElapsedTimer clock;
  QTimer::singleShot(0, [&] {
    auto* window = dynamic_cast<app::PreviewWindow*>(QApplication::activeModalWidget());
    if (!window) return;
    walk.firstPageMs = elapsedMs(clock);
    walk.pages = window->pageCount();
    auto* next = window->findChild<QPushButton*>(app::preview_window::下一页按钮2.text());
    auto* close = window->findChild<QPushButton*>(app::preview_window::关闭按钮4.text());
    while (next && next->isEnabled()) {
      QElapsedTimer step;
      step.start();
      next->click();
      QApplication::processEvents();
      walk.stepMs.push_back(elapsedMs(step));
    }
    if (close) close->click();
  });
  clock.start();
  app::commands().run(app::Command::onPrintPreviewMenu);
  return walk;
}

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  QTemporaryDir temporary;
  const std::string label = argc > 2 ? std::string(argv[2]) : writeJob(temporary.path());
  if (label.empty() || !QFileInfo::exists(QString::fromStdString(label))) {
    std::fprintf(stderr, "no label to preview (bench_user_job beside this program writes one)\n");
    return 1;
  }
  std::vector<double> first, step, walkMs;
  int pages = 0;
  for (int r = 0; r < runs; ++r) {
    Walk walk;
    const bool up = bench::withDesigner(label, [&](app::MainWindow&, double) { walk = previewWalk(); });
    if (!up || walk.firstPageMs < 0) {
      std::fprintf(stderr, "the designer or its preview did not come up\n");
      return 1;
    }
    pages = walk.pages;
    first.push_back(walk.firstPageMs);
    step.push_back(median(walk.stepMs));
    double total = 0;
    for (double ms : walk.stepMs) total += ms;
    walkMs.push_back(total);
  }
  std::printf("preview of %d labels, %d pages, %d runs (medians, ms)\n", kLabels, pages, runs);
  std::printf("打印预览 to its first page shown      %9.1f\n", median(first));
  std::printf("one page step (下一页)                %9.1f\n", median(step));
  std::printf("every page after the first            %9.1f\n", median(walkMs));
  return 0;
}
