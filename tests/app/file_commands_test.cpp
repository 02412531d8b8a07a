// The label menu's file commands and the undo history as the main window
// runs them: open, save, close and undo/redo through the registry, with the
// dialogs answered from a script.
#include "app/label/file_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QScrollBar>
#include <QTabWidget>
#include <fstream>

#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/frame/main_window_names.h"
#include "app/shell/document_views.h"
#include "app/shell/main_window.h"
#include "document/label_document.h"
#include "document/picture_pool.h"
#include "editor/canvas/canvas_editor.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "print/run/driver_resolution.h"
#include "render/picture_files.h"
#include "support/label_file_window.h"

namespace app = qb::app;
namespace document = qb::document;
using qb::platform::MessageAnswer;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class FileCommandsTest : public qb::apptest::LabelFileWindowTest {
 protected:
  bool undoLooksEnabled() { return app::buttonShowsEnabled(*window, qb::app::main_window::工具条_撤消); }
  bool redoLooksEnabled() { return app::buttonShowsEnabled(*window, qb::app::main_window::工具条_重做); }
};

}  // namespace

TEST_F(FileCommandsTest, FileCommandsWithOwnersAreEnabled) {
  for (const char* entry : {"打开(&O)", "保存(&S)", "关闭(&C)", "撤消(&U)", "重做(&R)"})
    EXPECT_TRUE(window->menuAction(u(entry))->isEnabled()) << entry;
  // The undo button is live exactly while it looks so: while there is a step to undo.
  EXPECT_EQ(window->menuAction(qb::app::main_window::工具条_撤消.text())->isEnabled(), undoLooksEnabled());
  EXPECT_EQ(window->menuAction(qb::app::main_window::工具条_撤消.text())->isEnabled(),
            app::undoHistory().canUndo());
  // New belongs to the new-label commands (tests/app/new_label_test.cpp).
  EXPECT_FALSE(window->menuAction(u("新建(&N)"))->isEnabled());
}

TEST_F(FileCommandsTest, OpenReadsTheLabelAndShowsItsPath) {
  std::string path = writeLabel("shelf.qbx", 62.5f);
  openThroughCommand(path);
  ASSERT_EQ(dialogs.files().size(), 1u);
  EXPECT_FALSE(dialogs.files()[0].save);
  EXPECT_EQ(document().labelPage.width, 62.5f);
  EXPECT_EQ(document().documentOpen, 1);
  EXPECT_EQ(document().documentModified, 0);
  EXPECT_EQ(document().currentFilePath, path);
  EXPECT_EQ(window->windowTitle(), u("Quilbar 通用条码标签设计系统 - ") + qb::platform::toQString(path));
  EXPECT_EQ(window->control<QTabWidget>(qb::app::main_window::选择夹2)->currentIndex(), 1);
  // A fresh history: one state, nothing to undo or redo.
  EXPECT_EQ(app::undoHistory().count(), 1);
  EXPECT_FALSE(undoLooksEnabled());
  EXPECT_FALSE(redoLooksEnabled());
}

// Opening applies the label's driver: the pixel driver's resolution is
// recorded, the standard driver moves a ratio to its list; nothing is asked
// and no module width or undo step changes.
TEST_F(FileCommandsTest, OpenAppliesTheLabelsDriverQuietly) {
  document::LabelDocument stored;
  stored.labelPage.width = 50.0f;
  stored.labelPage.height = 30.0f;
  stored.documentOpen = 1;
  stored.labelSettings.pixelDriver = 1;
  stored.labelSettings.designDpi = 203;
  document::LayerEntry code;
  code.object.setKind(document::ObjectType::Barcode);
  code.object.barcode().symbology = qb::barcode::Symbology::Code39;  // Code 39
  code.object.barcode().data = "A1";
  code.object.barcode().options.moduleWidth = 7.5f;
  code.object.barcode().options.ratio = 2.2f;
  stored.objectList.push_back(code);
  const std::string dots = (folder / "dots.qbx").string();
  ASSERT_TRUE(qb::file::saveLabelFile(dots, stored));
  stored.labelSettings.pixelDriver = 0;
  const std::string standard = (folder / "standard.qbx").string();
  ASSERT_TRUE(qb::file::saveLabelFile(standard, stored));

  openThroughCommand(dots);
  EXPECT_EQ(qb::app::programDesigner().design().designDpi(), 203);
  EXPECT_FLOAT_EQ(document().objectList[0].object.barcode().options.ratio, 2.2f);
  openThroughCommand(standard);
  EXPECT_EQ(qb::app::programDesigner().design().designDpi(), 0);
  EXPECT_FLOAT_EQ(document().objectList[0].object.barcode().options.ratio, 2.14f);
  EXPECT_FLOAT_EQ(document().objectList[0].object.barcode().options.moduleWidth, 7.5f);
  EXPECT_TRUE(dialogs.messages().empty());
  EXPECT_EQ(app::undoHistory().count(), 1);
}

// The label opens with nothing chosen when it was saved with an object
// chosen; a multi-selection saved without one stays.
TEST_F(FileCommandsTest, OpenStartsWithoutTheSavedChoice) {
  const struct {
    int line;
    std::int32_t currentObject;
    std::vector<std::int32_t> selection;
    std::vector<std::int32_t> selectionAfter;
  } rows[] = {
      {__LINE__, 2, {1, 2}, {}},
      {__LINE__, 1, {}, {}},
      {__LINE__, 0, {2}, {2}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    document::LabelDocument stored;
    stored.labelPage.width = 50.0f;
    stored.labelPage.height = 30.0f;
    stored.objectList.resize(2);
    for (document::LayerEntry& entry : stored.objectList)
      entry.object.setKind(document::ObjectType::Rectangle);
    stored.currentObject = row.currentObject;
    stored.selection = row.selection;
    const std::string path = (folder / ("chosen" + std::to_string(row.line) + ".qbx")).string();
    ASSERT_TRUE(qb::file::saveLabelFile(path, stored));
    openThroughCommand(path);
    EXPECT_EQ(document().currentFilePath, path);
    EXPECT_EQ(document().currentObject, 0);
    EXPECT_EQ(document().selection, row.selectionAfter);
  }
}

// The pictures of an opened label are in the picture pool: a linked file
// as its bitmap.
TEST_F(FileCommandsTest, OpenGathersTheLabelsPictures) {
  QImage image(7, 5, QImage::Format_RGB32);
  image.fill(QColor(12, 150, 90));
  const std::string picturePath = (folder / "linked.png").string();
  ASSERT_TRUE(image.save(QString::fromStdString(picturePath)));
  document::LabelDocument stored;
  stored.labelPage.width = 50.0f;
  stored.labelPage.height = 30.0f;
  document::LayerEntry picture;
  picture.object.setKind(document::ObjectType::Picture);
  picture.object.points = {document::DocPoint{100, 100}, document::DocPoint{900, 700}};
  picture.object.picture().sourceKind = static_cast<std::int32_t>(document::PictureSourceKind::LinkedFile);
  picture.object.picture().path = qb::platform::fromNativePath(picturePath);
  stored.objectList.push_back(picture);
  const std::string path = (folder / "picture.qbx").string();
  ASSERT_TRUE(qb::file::saveLabelFile(path, stored));
  const std::string bitmap = qb::render::loadPictureAsBitmap(picture.object.picture().path).bytes;
  ASSERT_FALSE(bitmap.empty());
  ASSERT_EQ(document::picturePool().find(bitmap), 0);
  openThroughCommand(path);
  ASSERT_EQ(document().objectList.size(), 1u);
  EXPECT_GT(document::picturePool().find(bitmap), 0);
}

TEST_F(FileCommandsTest, OpenAsksToSaveAModifiedLabelFirst) {
  std::string path = writeLabel("next.qbx", 40.0f);
  document().documentOpen = 1;
  document().documentModified = 1;
  document().labelPage.width = 99.0f;
  dialogs.answerMessage(MessageAnswer::Cancel);
  openThroughCommand(path);
  EXPECT_EQ(dialogs.messageTexts(), std::vector<QString>{u("当前标签已经被修改，请问是否保存？")});
  EXPECT_TRUE(dialogs.files().empty());
  EXPECT_EQ(document().labelPage.width, 99.0f);
}

// A name typed without extension is the ".qbx" file, in both dialogs.
TEST_F(FileCommandsTest, ATypedNameGetsTheLabelExtension) {
  document().documentOpen = 1;
  document().labelPage.width = 36.0f;
  dialogs.answerFile(qb::platform::toQString((folder / "typed").string()));
  app::commands().run(app::Command::saveLabelCommand);
  const std::string saved = (folder / "typed.qbx").string();
  EXPECT_EQ(document().currentFilePath, saved);
  EXPECT_EQ(widthOnDisk(saved), 36.0f);
  EXPECT_FALSE(std::filesystem::exists(folder / "typed"));

  document() = document::LabelDocument{};
  openThroughCommand((folder / "typed").string());
  EXPECT_EQ(document().currentFilePath, saved);
  EXPECT_EQ(document().labelPage.width, 36.0f);
  for (const qb::platform::FileRequest& request : dialogs.files()) EXPECT_EQ(request.defaultSuffix, u("qbx"));
}

// Choosing the open label's own file reads it again after the save
// question, as choosing any other file does: 否 gives the saved label back,
// 是 saves first and reads what was saved, 取消 keeps the changes.
TEST_F(FileCommandsTest, OpenOfTheOpenLabelsPathReadsItAgainAfterTheQuestion) {
  const struct {
    const char* what;
    MessageAnswer answer;
    float width;
    int modified;
  } rows[] = {
      {"no", MessageAnswer::No, 20.0f, 0},
      {"yes", MessageAnswer::Yes, 25.0f, 0},
      {"cancel", MessageAnswer::Cancel, 25.0f, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string path = writeLabel("same.qbx", 20.0f);
    openThroughCommand(path);
    editWidth(25.0f);
    dialogs = qb::apptest::OpeningWatchDialogs{};
    dialogs.answerMessage(row.answer);
    openThroughCommand(path);
    EXPECT_EQ(dialogs.messageTexts(), std::vector<QString>{u("当前标签已经被修改，请问是否保存？")});
    EXPECT_EQ(document().labelPage.width, row.width);
    EXPECT_EQ(document().documentModified, row.modified);
    EXPECT_EQ(document().currentFilePath, path);
  }
}

// The open is under way from its file dialog to its end, whatever the
// outcome: the canvas takes no undo step meanwhile.
TEST_F(FileCommandsTest, OpenHoldsTheOpeningFlagThroughItsDialogs) {
  const std::string path = writeLabel("flagged.qbx", 44.0f, "pw");
  dialogs.cancelInput();
  openThroughCommand(path);
  EXPECT_EQ(dialogs.flagsSeen, (std::vector<int>{1, 1}));
  EXPECT_EQ(qb::app::programDesigner().editor().editing().openingLabelFile, 0);
}

TEST_F(FileCommandsTest, OpenOfAProtectedLabelAsksItsPassword) {
  std::string path = writeLabel("locked.qbx", 44.0f, "pw");
  dialogs.answerInput("wrong");
  dialogs.answerInput("pw");
  openThroughCommand(path);
  ASSERT_EQ(dialogs.inputs().size(), 2u);
  EXPECT_EQ(dialogs.inputs()[0].mode, qb::platform::InputMode::Password);
  EXPECT_EQ(dialogs.inputs()[1].title, u("您还有2次输入机会！"));
  EXPECT_EQ(document().labelPage.width, 44.0f);
  EXPECT_EQ(document().currentFilePath, path);

  document() = document::LabelDocument{};
  dialogs.cancelInput();
  openThroughCommand(path);
  EXPECT_EQ(document().documentOpen, 0);
  EXPECT_TRUE(document().currentFilePath.empty());
}

TEST_F(FileCommandsTest, OpenOfABrokenFileLeavesTheLabel) {
  std::string path = (folder / "broken.qbx").string();
  std::ofstream(path) << "not a label";
  document().labelPage.width = 12.0f;
  openThroughCommand(path);
  EXPECT_EQ(document().labelPage.width, 12.0f);
  EXPECT_EQ(document().documentOpen, 0);
  EXPECT_FALSE(dialogs.messages().empty());
}

TEST_F(FileCommandsTest, SaveWritesTheLabelThatReopens) {
  std::string path = writeLabel("saved.qbx", 50.0f);
  openThroughCommand(path);
  editWidth(75.0f);
  EXPECT_EQ(document().documentModified, 1);
  app::commands().run(app::Command::saveLabelCommand);
  EXPECT_EQ(document().documentModified, 0);
  EXPECT_EQ(widthOnDisk(path), 75.0f);
  // After a save the history starts again from the saved label.
  EXPECT_EQ(app::undoHistory().count(), 1);
  EXPECT_FALSE(undoLooksEnabled());
  document() = document::LabelDocument{};
  openThroughCommand(path);
  EXPECT_EQ(document().labelPage.width, 75.0f);
}

TEST_F(FileCommandsTest, SaveWithoutPathAsksOneAndTakesIt) {
  document().documentOpen = 1;
  document().labelPage.width = 33.0f;
  std::string path = (folder / "fresh.qbx").string();
  dialogs.answerFile(qb::platform::toQString(path));
  app::commands().run(app::Command::saveLabelCommand);
  ASSERT_EQ(dialogs.files().size(), 1u);
  EXPECT_TRUE(dialogs.files()[0].save);
  EXPECT_EQ(document().currentFilePath, path);
  EXPECT_EQ(widthOnDisk(path), 33.0f);
}

TEST_F(FileCommandsTest, SaveFailureIsReported) {
  document().documentOpen = 1;
  document().documentModified = 1;
  const std::string path = (folder / "no" / "such" / "label.qbx").string();
  document().currentFilePath = path;
  app::commands().run(app::Command::saveLabelCommand);
  // The message says which file and why.
  EXPECT_EQ(
      dialogs.messageTexts(),
      std::vector<QString>{u("文件保存失败！\n") + qb::platform::toQString(path) + u("\n文件夹不存在")});
  EXPECT_EQ(document().documentModified, 1);
}

TEST_F(FileCommandsTest, SaveDoesNothingWithoutALabelOrCanvas) {
  document().currentFilePath = (folder / "none.qbx").string();
  app::commands().run(app::Command::saveLabelCommand);
  document().documentOpen = 1;
  window->lockDesigner();
  app::commands().run(app::Command::saveLabelCommand);
  EXPECT_FALSE(std::filesystem::exists(document().currentFilePath));
  EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(FileCommandsTest, CloseOfAnUnmodifiedLabelDoesNotAsk) {
  openThroughCommand(writeLabel("plain.qbx", 20.0f));
  app::commands().run(app::Command::closeLabelCommand);
  EXPECT_TRUE(dialogs.messages().empty());
  EXPECT_EQ(document().documentOpen, 0);
}

TEST_F(FileCommandsTest, UndoAndRedoStepThroughTwoEdits) {
  openThroughCommand(writeLabel("steps.qbx", 10.0f));
  editWidth(20.0f);
  editWidth(30.0f);
  EXPECT_TRUE(undoLooksEnabled());
  EXPECT_FALSE(redoLooksEnabled());

  window->menuAction(qb::app::main_window::工具条_撤消.text())->trigger();
  EXPECT_EQ(document().labelPage.width, 20.0f);
  EXPECT_TRUE(undoLooksEnabled());
  EXPECT_TRUE(redoLooksEnabled());
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(document().labelPage.width, 10.0f);
  // Back at the label as opened: unmodified, nothing more to undo.
  EXPECT_EQ(document().documentModified, 0);
  EXPECT_FALSE(undoLooksEnabled());
  EXPECT_TRUE(redoLooksEnabled());

  app::commands().run(app::Command::runRedoCommand);
  app::commands().run(app::Command::runRedoCommand);
  EXPECT_EQ(document().labelPage.width, 30.0f);
  EXPECT_EQ(document().documentModified, 1);
  EXPECT_TRUE(undoLooksEnabled());
  EXPECT_FALSE(redoLooksEnabled());
  // The restore keeps the caption of the open label.
  EXPECT_TRUE(window->windowTitle().endsWith(u("steps.qbx")));
}

TEST_F(FileCommandsTest, OpenCentresTheViewAndUndoKeepsIt) {
  auto* across = window->control<QScrollBar>(qb::app::main_window::横向滚动条1);
  auto* down = window->control<QScrollBar>(qb::app::main_window::纵向滚动条1);
  // The bars run from 0 to 32767; an open puts both in the middle.
  EXPECT_EQ(across->maximum(), 32767);
  across->setValue(7);
  openThroughCommand(writeLabel("centred.qbx", 10.0f));
  EXPECT_EQ(across->value(), 16384);
  EXPECT_EQ(down->value(), 16384);
  editWidth(20.0f);
  across->setValue(30);
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(across->value(), 30);
}

TEST_F(FileCommandsTest, UndoNeedsAnOpenLabelAndAnEnabledCanvas) {
  openThroughCommand(writeLabel("guarded.qbx", 10.0f));
  editWidth(20.0f);
  window->lockDesigner();
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(document().labelPage.width, 20.0f);
  window->unlockDesigner();
  document().documentOpen = 0;
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(document().labelPage.width, 20.0f);
  document().documentOpen = 1;
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(document().labelPage.width, 10.0f);
}

TEST_F(FileCommandsTest, SaveAsMarksTheCurrentStepSaved) {
  openThroughCommand(writeLabel("first.qbx", 10.0f));
  editWidth(20.0f);
  std::string copy = (folder / "copy.qbx").string();
  dialogs.answerFile(qb::platform::toQString(copy));
  app::commands().run(app::Command::saveAsCommand);
  EXPECT_EQ(document().documentModified, 0);
  // The steps before the save stay; undoing one modifies the label again.
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(document().documentModified, 1);
  app::commands().run(app::Command::runRedoCommand);
  EXPECT_EQ(document().documentModified, 0);
}
