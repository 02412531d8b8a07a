// 打印设置's 预览 in the started designer shows the whole sheet: for a label
// made by 新建 at 50 x 30 mm on A4 (4 across, 9 down, 36 a page) every slot
// of the page is outlined, the run's labels in black from the start slot on,
// the slots the run leaves empty in grey; as the new-label window shows
// every slot of the page.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QtTest/QTest>
#include <vector>

#include "app/print_windows/print_settings_window_names.h"
#include "platform/ui/named_controls.h"
#include "support/program_windows.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace qb::apptest {
namespace {

namespace names = app::print_settings_window;

QString u(const char* s) { return QString::fromUtf8(s); }

enum class Edge { Label, Empty };

struct Slot {
  Edge edge;  // the colour of its near side
  QPoint at;  // where the line meets it
};

// The slots a line of the picture crosses from its start, by the outlines
// it meets: two a slot, its near and its far side.
std::vector<Slot> slotsAlong(const QImage& image, QPoint from, QPoint step) {
  std::vector<Slot> found;
  bool inEdge = false;
  int edges = 0;
  for (QPoint p = from; image.rect().contains(p); p += step) {
    const int grey = qGray(image.pixel(p));
    const bool edge = grey < 200;
    if (edge && !inEdge && edges++ % 2 == 0) found.push_back({grey < 64 ? Edge::Label : Edge::Empty, p});
    inEdge = edge;
  }
  return found;
}

std::vector<Edge> edgesOf(const std::vector<Slot>& crossed) {
  std::vector<Edge> edges;
  for (const Slot& slot : crossed) edges.push_back(slot.edge);
  return edges;
}

// Types `text` over the whole text of a box, as a user who selected it does.
void typeOver(QWidget& window, platform::ControlName name, const char* text) {
  auto* box = platform::findControl<QLineEdit>(window, name);
  ASSERT_NE(box, nullptr) << name.utf8();
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, u(text));
}

class PrintSettingsThumbnailTest : public StartedProgramTest {
 protected:
  ProgramStart start() override { return {{}, labelOfSize("50", "30")}; }
};

TEST_F(PrintSettingsThumbnailTest, EverySlotOfTheSheetShowsTheRunsLabelsInBlack) {
  const Edge L = Edge::Label, E = Edge::Empty;
  const struct {
    const char* quantity;
    const char* start;
    std::vector<Edge> firstColumn;  // the nine rows down the first column
    std::vector<Edge> lastRow;      // the four columns of the ninth row
  } cases[] = {
      {"1", "1", {L, E, E, E, E, E, E, E, E}, {E, E, E, E}},
      {"32", "1", {L, L, L, L, L, L, L, L, E}, {E, E, E, E}},
      {"34", "1", {L, L, L, L, L, L, L, L, L}, {L, L, E, E}},
      {"36", "1", {L, L, L, L, L, L, L, L, L}, {L, L, L, L}},
      {"40", "1", {L, L, L, L, L, L, L, L, L}, {L, L, L, L}},
      {"3", "5", {E, L, E, E, E, E, E, E, E}, {E, E, E, E}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("quantity ") + c.quantity + ", start slot " + c.start);
    QImage shown;
    QSize control;
    QString status;
    ASSERT_TRUE(answerModalWindow(
        "打印设置", [this] { window().menuAction(u("打印设置(&U)"))->trigger(); },
        [&](QDialog& w) {
          typeOver(w, names::标签数量编辑框, c.quantity);
          typeOver(w, names::打印起始位置编辑框, c.start);
          auto* thumbnail = platform::findControl<QLabel>(w, names::画板1);
          shown = thumbnail->pixmap().toImage();
          control = thumbnail->contentsRect().size();
          status = platform::findControl<QLabel>(w, names::提示标签)->text();
          clickInWindow(w, names::取消);
        }));
    EXPECT_TRUE(status.contains(u("每页 36 个"))) << status.toStdString();
    ASSERT_FALSE(shown.isNull());
    // The control is as large as the picture: no row is cut off below.
    EXPECT_GE(control.height(), shown.height());
    EXPECT_GE(control.width(), shown.width());
    // Two pixels inside the first column, and inside the ninth row from
    // its top edge down.
    const std::vector<Slot> rows = slotsAlong(shown, {2, 0}, {0, 1});
    EXPECT_EQ(edgesOf(rows), c.firstColumn);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(edgesOf(slotsAlong(shown, {0, rows.back().at.y() + 2}, {1, 0})), c.lastRow);
  }
}

}  // namespace
}  // namespace qb::apptest
