#pragma once
// The real main window at 1600 x 1000 with a small label opened through
// File > Open: two boxes, a paragraph and a line on a 100 x 60 mm page. The
// tests of the canvas's keys, menus, view controls and drops start here.
#include "support/canvas_window.h"

namespace qb::apptest {

// The fixture's label; its objects in order: 矩形1, 矩形2 (locked), 段落1, 直线1.
document::LabelDocument smallLabel();

class OpenLabelTest : public CanvasWindowTest {
 protected:
  void SetUp() override;
  // Saves the visible canvas when QB_SCREENSHOTS names a folder.
  void saveCanvas(const char* name);
};

}  // namespace qb::apptest
