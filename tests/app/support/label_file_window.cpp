#include "support/label_file_window.h"

#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "editor/canvas/canvas_editor.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/text.h"

namespace qb::apptest {

std::optional<QString> OpeningWatchDialogs::chooseFile(const platform::FileRequest& request) {
  flagsSeen.push_back(app::programDesigner().editor().editing().openingLabelFile);
  return ScriptedDialogs::chooseFile(request);
}

std::optional<QString> OpeningWatchDialogs::input(const platform::InputRequest& request) {
  flagsSeen.push_back(app::programDesigner().editor().editing().openingLabelFile);
  return ScriptedDialogs::input(request);
}

void LabelFileWindowTest::SetUp() {
  FrameTest::SetUp();
  startFresh();
}

void LabelFileWindowTest::TearDown() {
  app::setMainWindow(nullptr);
  window.reset();
  FrameTest::TearDown();
}

void LabelFileWindowTest::startFresh() {
  app::setMainWindow(nullptr);
  window.reset();
  resetFrame();
  folder = freshProgramFolder();
  dialogs = OpeningWatchDialogs{};
  window = std::make_unique<app::MainWindow>();
  app::setMainWindow(window.get());
}

std::string LabelFileWindowTest::writeLabel(const std::string& name, float width,
                                            const std::string& password) {
  document::LabelDocument stored;
  stored.designHeader.password = password;
  stored.labelPage.width = width;
  stored.labelPage.height = 30.0f;
  stored.documentOpen = 1;
  std::string path = (folder / name).string();
  EXPECT_TRUE(file::saveLabelFile(path, stored));
  return path;
}

float LabelFileWindowTest::widthOnDisk(std::string path) {
  document::LabelDocument read;
  EXPECT_TRUE(file::openLabelFile(path, read, {}).opened);
  return read.labelPage.width;
}

void LabelFileWindowTest::openThroughCommand(const std::string& path) {
  dialogs.answerFile(platform::toQString(path));
  app::commands().run(app::Command::openLabelCommand);
}

void LabelFileWindowTest::editWidth(float width) {
  document().labelPage.width = width;
  app::takeFrameSnapshot();
}

document::LabelDocument& LabelFileWindowTest::document() { return qb::app::labelDocument(); }

}  // namespace qb::apptest
