// The print preview at 居中显示 shows the page made smaller as a whole: every
// outline of the page picture and the strokes of small digits stay visible,
// as they print, instead of falling between the pixels the view samples.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>

#include "app/frame/command_registry.h"
#include "app/print_windows/preview_window.h"
#include "app/print_windows/preview_window_names.h"
#include "platform/ui/named_controls.h"
#include "support/app_fixture.h"
#include "support/started_designer.h"

namespace document = qb::document;

namespace {

constexpr int kDark = 128;   // a page pixel of an outline
constexpr int kShown = 200;  // a view pixel that shows one
constexpr int kRun = 60;     // the shortest outline looked at, in page pixels

// The long dark runs of the page picture, by row (or by column).
struct DarkRun {
  int line, from, to;
};
std::vector<DarkRun> darkRuns(const QImage& page, bool rows) {
  std::vector<DarkRun> runs;
  const int lines = rows ? page.height() : page.width(), length = rows ? page.width() : page.height();
  for (int l = 0; l < lines; ++l) {
    int start = -1;
    for (int i = 0; i <= length; ++i) {
      const bool dark = i < length && qGray(rows ? page.pixel(i, l) : page.pixel(l, i)) < kDark;
      if (dark && start < 0) start = i;
      if (!dark && start >= 0) {
        if (i - start >= kRun) runs.push_back({l, start, i - 1});
        start = -1;
      }
    }
  }
  return runs;
}

// The share of a run's length that the view shows: at each place along it,
// a dark enough pixel within one of the line's place in the view.
double shownShare(const QImage& view, QRect picture, const QImage& page, const DarkRun& run, bool rows) {
  const double sx = double(picture.width()) / page.width(), sy = double(picture.height()) / page.height();
  int shown = 0, total = 0;
  for (int i = run.from; i <= run.to; ++i, ++total) {
    const double x = rows ? i : run.line, y = rows ? run.line : i;
    const int vx = picture.left() + int(x * sx), vy = picture.top() + int(y * sy);
    bool dark = false;
    for (int d = -1; d <= 1 && !dark; ++d) {
      const int px = rows ? vx : vx + d, py = rows ? vy + d : vy;
      if (view.rect().contains(px, py) && qGray(view.pixel(px, py)) < kShown) dark = true;
    }
    shown += dark;
  }
  return total ? double(shown) / total : 1.0;
}

class PreviewFitTest : public qb::apptest::StartedDesignerTest {};

TEST_F(PreviewFitTest, OutlinesStayVisibleWhenThePageIsMadeSmaller) {
  // A label opened from file: boxes and lines drawn with a thin pen.
  document::LabelDocument label = doc();
  label.objectList.push_back(
      qb::apptest::outlinedObject(document::ObjectType::Rectangle, {500, 500}, {4500, 3000}, "方框1"));
  label.objectList.push_back(
      qb::apptest::outlinedObject(document::ObjectType::Rectangle, {5000, 700}, {9000, 5200}, "方框2"));
  label.objectList.push_back(
      qb::apptest::outlinedObject(document::ObjectType::Line, {800, 4000}, {4200, 4000}, "直线1"));
  openLabel(label, "boxes.qbx");
  QImage page, fit;
  QRect picture;
  qb::apptest::whenModalWindowOpens([&](QWidget* modal) {
    auto* preview = dynamic_cast<qb::app::PreviewWindow*>(modal);
    if (!preview) return;
    auto* zoom = qb::platform::findControl<QComboBox>(*preview, qb::app::preview_window::缩放组合框);
    if (zoom) zoom->setCurrentIndex(0);
    preview->showPreviewZoom();
    page = preview->pagePicture().convertToFormat(QImage::Format_RGB32);
    fit = preview->viewPicture().convertToFormat(QImage::Format_RGB32);
    // The picture inside the view: what is not the view's grey.
    int left = fit.width(), top = fit.height(), right = -1, bottom = -1;
    for (int y = 0; y < fit.height(); ++y)
      for (int x = 0; x < fit.width(); ++x)
        if (fit.pixel(x, y) != qRgb(128, 128, 128))
          left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
          bottom = std::max(bottom, y);
    picture = QRect(QPoint(left, top), QPoint(right, bottom));
    preview->reject();
  });
  ASSERT_TRUE(qb::app::commands().run(qb::app::Command::onPrintPreviewMenu));
  ASSERT_FALSE(page.isNull());
  ASSERT_FALSE(fit.isNull());
  ASSERT_LT(picture.width(), page.width()) << "the view does not make the page smaller";
  int looked = 0;
  for (bool rows : {true, false})
    for (const DarkRun& run : darkRuns(page, rows)) {
      ++looked;
      EXPECT_GE(shownShare(fit, picture, page, run, rows), 0.9)
          << (rows ? "row " : "column ") << run.line << " from " << run.from << " to " << run.to;
    }
  EXPECT_GT(looked, 0);
}

}  // namespace
