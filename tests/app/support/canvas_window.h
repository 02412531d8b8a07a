#pragma once
// The real main window over a label opened from a file, and the mouse on
// its design canvas (CanvasMouse).
#include <filesystem>
#include <memory>
#include <string>

#include "app/frame/main_window.h"
#include "document/label_document.h"
#include "support/app_fixture.h"
#include "support/canvas_mouse.h"

namespace qb::apptest {

class CanvasWindowTest : public FrameTest, public CanvasMouse {
 protected:
  void SetUp() override;
  void TearDown() override;
  app::MainWindow& mouseWindow() override { return *window; }
  // Saves `label` in the program folder and opens it with File > Open; the
  // history starts there.
  void openLabel(document::LabelDocument label, const char* fileName = "label.qbx");
  // Opens the file `path` names again with File > Open.
  void openSavedLabel();

  platform::ScriptedDialogs dialogs;
  platform::DialogsScope scope{dialogs};
  std::unique_ptr<app::MainWindow> window;
  std::filesystem::path folder;
  std::string path;
};

}  // namespace qb::apptest
