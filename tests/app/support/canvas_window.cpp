#include "support/canvas_window.h"

#include <QApplication>

#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "file/label_file_writer.h"
#include "platform/text.h"

namespace qb::apptest {

void CanvasWindowTest::SetUp() {
  FrameTest::SetUp();
  folder = freshProgramFolder();
  window = std::make_unique<app::MainWindow>();
  app::setMainWindow(window.get());
  window->resize(1600, 1000);
  window->show();
  QApplication::processEvents();
}

void CanvasWindowTest::TearDown() {
  window.reset();
  FrameTest::TearDown();
}

void CanvasWindowTest::openLabel(document::LabelDocument label, const char* fileName) {
  path = (folder / fileName).string();
  ASSERT_TRUE(file::saveLabelFile(path, label));
  openSavedLabel();
  app::undoHistory().resetHistory();
}

void CanvasWindowTest::openSavedLabel() {
  dialogs.answerFile(platform::toQString(path));
  app::commands().run(app::Command::openLabelCommand);
  QApplication::processEvents();
  ASSERT_EQ(doc().documentOpen, 1);
}

}  // namespace qb::apptest
