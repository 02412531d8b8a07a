// A drag that begins on the selected object with no mouse move before the
// press, as a tablet pen, a touch screen or a second press where the last
// click was makes it: in the started designer, on a label made by 新建, the
// object moves (or resizes from its handle) all the same, in one undo step.
#include <gtest/gtest.h>

#include <QTest>

#include "document/label_document.h"
#include "render/canvas/editing_state.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace qb::apptest {
namespace {

constexpr int kRectangleTool = 3;

class SecondPressDragTest : public StartedProgramTest {
 protected:
  ProgramStart start() override { return {{}, labelOfSize("100", "60")}; }

  // A rectangle drawn with the mouse from (10, 10) to (40, 30) mm; the
  // drawing leaves it current.
  void drawRectangle() {
    chooseTool(kRectangleTool);
    drag(at(1000, 1000), at(4000, 3000));
    ASSERT_EQ(objects(), 1);
    chooseTool(0);
  }

  // Down at `from` with no move before it, then a move with the button
  // held and the release at `to`.
  void dragWithoutHover(QPoint from, QPoint to) {
    press(from);
    moveTo((from + to) / 2, {}, Qt::LeftButton);
    moveTo(to, {}, Qt::LeftButton);
    release(to);
  }
};

TEST_F(SecondPressDragTest, TheSelectedObjectFollowsAPressWithNoMoveBeforeIt) {
  drawRectangle();
  struct Case {
    const char* what;
    bool clickFirst;  // select by a click at the press point, released there
  };
  for (const Case& c : {Case{"just drawn", false}, Case{"clicked, pressed again where released", true}}) {
    SCOPED_TRACE(c.what);
    const document::DocPoint before = object(1).points[0];
    const float width = object(1).points[1].x - before.x;
    const QPoint grip = at(before.x + 700, before.y + 500);
    if (c.clickFirst) {
      press(grip);
      release(grip);
    }
    ASSERT_EQ(doc().currentObject, 1);
    const int steps = snapshots();
    dragWithoutHover(grip, grip + QPoint(30, 20));
    EXPECT_GT(object(1).points[0].x, before.x + 100) << "moved right";
    EXPECT_GT(object(1).points[0].y, before.y + 100) << "moved down";
    EXPECT_FLOAT_EQ(object(1).points[1].x - object(1).points[0].x, width) << "kept its size";
    EXPECT_EQ(snapshots(), steps + 1);
    EXPECT_EQ(doc().currentObject, 1);
  }
}

// A pen lifted over the box and put down on its corner handle: the last
// move saw the inside of the box, the press lands on the handle.
TEST_F(SecondPressDragTest, AHandlePressedWithNoMoveThereResizes) {
  drawRectangle();
  const document::DocPoint corner = object(1).points[1];
  QPoint handle;
  for (int d = 0; d <= 12 && handle.isNull(); ++d) {
    moveTo(at(corner.x, corner.y) + QPoint(d, d));
    if (state().hoverHandle == render::kBottomRightHandle) handle = at(corner.x, corner.y) + QPoint(d, d);
  }
  ASSERT_FALSE(handle.isNull()) << "no corner handle beside the box";
  moveTo(at(object(1).points[0].x + 700, object(1).points[0].y + 500));
  ASSERT_NE(state().hoverHandle, render::kBottomRightHandle);
  const float left = object(1).points[0].x;
  const int steps = snapshots();
  dragWithoutHover(handle, handle + QPoint(25, 15));
  EXPECT_EQ(object(1).points[0].x, left) << "the other corner stays";
  EXPECT_GT(object(1).points[1].x, corner.x + 100);
  EXPECT_GT(object(1).points[1].y, corner.y + 100);
  EXPECT_EQ(snapshots(), steps + 1);
}

}  // namespace
}  // namespace qb::apptest
