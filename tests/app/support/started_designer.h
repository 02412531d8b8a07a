#pragma once
// The designer as a user starts it, for tests that begin where the user
// begins: a fresh program folder, the frame's commands and print service
// installed as the program's own start installs them, the main window made
// and created with no arguments, and the 新建标签 window that start opens
// answered with 确定, so that the label on the canvas is the one 新建 makes.
// The canvas helpers (tools, mouse, objects) are the canvas tests' own.
#include <QSize>
#include <QString>

#include "support/canvas_window.h"

namespace qb::apptest {

// Clicks the button captioned `caption` (its mnemonic left out) of the
// next modal window that opens (within a few seconds), from the event loop
// that window runs.
void answerNextModalWindow(const QString& caption);

class StartedDesignerTest : public CanvasWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The main window at this size, laid out as the program lays it out.
  void resizeWindow(QSize size);
};

}  // namespace qb::apptest
