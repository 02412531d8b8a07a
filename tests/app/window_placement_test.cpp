// Where a window that changes the label live opens on a screen of
// 1024 x 768: beside the label when there is room, else at a corner that
// leaves the selection in view, the one that covers least of the label.
#include "app/print_windows/window_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacement, BesideTheLabelOrAtACornerThatLeavesTheSelectionInView) {
  const QRect screen(0, 0, 1024, 768);
  struct Row {
    int line;
    QRect label, selection;
    QSize window;
    QPoint corner;
  } const rows[] = {
      // A small label on the left: the window stands right of it.
      {__LINE__, {100, 200, 300, 200}, {150, 250, 100, 50}, {400, 300}, {400, 200}},
      // A label on the right: left of it.
      {__LINE__, {600, 200, 300, 200}, {650, 250, 100, 50}, {400, 300}, {200, 200}},
      // Wide label: below it, kept on the screen.
      {__LINE__, {50, 50, 900, 300}, {100, 100, 100, 50}, {500, 300}, {50, 350}},
      // No room anywhere: the corner covering least of the label.
      {__LINE__, {210, 310, 380, 265}, {240, 330, 290, 110}, {665, 370}, {359, 0}},
      // A code at the label's top right: a bottom corner, which leaves it
      // in view, though it covers more of the label.
      {__LINE__, {212, 309, 377, 265}, {498, 320, 50, 50}, {665, 370}, {359, 398}},
      // At its bottom right: a top corner.
      {__LINE__, {212, 309, 377, 265}, {498, 520, 50, 50}, {665, 370}, {359, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    const QPoint placed = qb::app::placeBesideLabel(screen, r.label, r.selection, r.window);
    EXPECT_EQ(placed, r.corner);
    EXPECT_TRUE(screen.contains(QRect(placed, r.window)));
  }
}

}  // namespace
