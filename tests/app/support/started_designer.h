#pragma once
// The designer as a user starts it, for tests that begin where the user
// begins: a fresh program folder, the frame's commands and print service
// installed as the program's own start installs them, the main window made
// and created with no arguments, and the 新建标签 window that start opens
// answered with 确定, so that the label on the canvas is the one 新建 makes.
#include <QString>
#include <memory>

#include "app/main_window.h"
#include "document/label_document.h"
#include "support/app_fixture.h"

namespace qb::apptest {

// Clicks the button captioned `caption` (its mnemonic left out) of the
// next modal window that opens (within a few seconds), from the event loop that window runs.
void answerNextModalWindow(const QString& caption);

class StartedDesignerTest : public FrameTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  document::LabelDocument& doc() { return document::labelDocument(); }

  platform::ScriptedDialogs dialogs;
  platform::DialogsScope scope{dialogs};
  std::unique_ptr<app::MainWindow> window;
};

}  // namespace qb::apptest
