#pragma once
// The real main window at 1600 x 1000 with a small label opened through
// File > Open: two boxes, a paragraph and a line on a 100 x 60 mm page. The
// tests of the canvas's keys, menus, view controls and drops start here.
#include <QPoint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/canvas_widget.h"
#include "app/main_window.h"
#include "document/label_document.h"
#include "support/app_fixture.h"

namespace qb::apptest {

// The fixture's label; its objects in order: 矩形1, 矩形2 (locked), 段落1, 直线1.
document::LabelDocument smallLabel();

class OpenLabelTest : public FrameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Saves `label` at `name` in the program folder and opens it.
  std::string openLabel(const document::LabelDocument& label, const char* name);
  document::LabelDocument& doc() { return document::labelDocument(); }
  QWidget* canvas() { return window->canvas(); }
  // The canvas pixel that shows a document point (0.01 mm).
  QPoint at(double x, double y);
  int snapshots();
  // Saves the visible canvas when QB_SCREENSHOTS names a folder.
  void saveCanvas(const char* name);

  platform::ScriptedDialogs dialogs;
  platform::DialogsScope scope{dialogs};
  std::unique_ptr<app::MainWindow> window;
  std::filesystem::path folder;
  std::string path;  // the opened label
};

}  // namespace qb::apptest
