#pragma once
// The designer as a user starts it, for tests that begin where the user
// begins: a fresh program folder, the frame's commands and print service
// installed as the program's own start installs them, the main window made
// and created with no arguments, and the 新建标签 window that start opens
// answered with 确定, so that the label on the canvas is the one 新建 makes.
// The canvas helpers (tools, mouse, objects) are the canvas tests' own.
#include <QSize>
#include <QString>
#include <functional>

class QAbstractButton;

#include "support/canvas_window.h"

namespace qb::apptest {

// Runs `act` on the next modal window that opens (within a few seconds),
// from the event loop that window runs.
void whenModalWindowOpens(std::function<void(QWidget*)> act);
// The shown, enabled button of `window` captioned `caption`, its mnemonic
// left out ("确定(&O)" is 确定); nullptr when there is none.
QAbstractButton* buttonCaptioned(QWidget* window, const QString& caption);
// Clicks the button captioned `caption` of the next modal window.
void answerNextModalWindow(const QString& caption);

class StartedDesignerTest : public CanvasWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The main window at this size, laid out as the program lays it out.
  void resizeWindow(QSize size);
};

}  // namespace qb::apptest
