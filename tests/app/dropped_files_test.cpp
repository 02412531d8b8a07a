// Files dropped on the main window: which drop texts name one label file,
// then real drop events on the real window: a label file opens with a fresh
// history, a file that does not open leaves the label as it was, a modified
// label is offered for saving first, other files, several files and drops
// under a blocking window change nothing, and the new-label window gives way.
#include "app/label/dropped_files.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <fstream>

#include "app/canvas/design_canvas.h"
#include "app/frame/label_history.h"
#include "file/label_file_writer.h"
#include "platform/text.h"
#include "support/open_label_fixture.h"

namespace app = qb::app;
using qb::platform::MessageAnswer;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The verdict rests on the text alone; none of these files is created. The letter case of the
// extension does not matter, while a folder called a.qbx, a bare name "qbx" and an empty text all
// give false. A closing line break is enough to fail: "/a/b.qbx\r\n" names one file and still
// gives false, so a caller has to hand over the name without its terminator.
TEST(DroppedFileRules, OnlyOneFileWithTheLabelExtensionCounts) {
  const struct {
    const char* text;
    bool label;
  } rows[] = {
      {"/home/a/标签.qbx", true},
      {"/home/a/b.QBX", true},
      {"/home/a/b.Qbx", true},
      {"/home/a/b.bmp", false},
      {"/home/a/b.jpg", false},
      {"/home/a/b.qbm", false},
      {"/home/a/b.txt", false},
      {"/home/a.qbx/b", false},
      {"/home/a/qbx", false},
      {"", false},
      {"/a/b.qbx\r\n/a/c.qbx\r\n", false},
      {"/a/b.qbx\r\n", false},
  };
  for (const auto& row : rows)
    EXPECT_EQ(app::isOneLabelFile(qb::platform::gbk(row.text)), row.label) << row.text;
}

class DroppedFilesTest : public qb::apptest::OpenLabelTest {
 protected:
  void SetUp() override {
    OpenLabelTest::SetUp();
    // The base fixture has already opened the label at this path, so its SetUp must run before
    // this line.
    first = path;
    qb::document::LabelDocument other = qb::apptest::smallLabel();
    // The second label is cut to one object and given one guide line, while the first has four
    // objects, so the object count alone tells a test which label is open.
    other.objectList.resize(1);
    other.guideLines = {{1, 2000}};
    second = (folder / "other.qbx").string();
    ASSERT_TRUE(qb::file::saveLabelFile(second, other));
    broken = (folder / "broken.qbx").string();
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before a test drops the file.
    std::ofstream(broken, std::ios::binary) << "not a label";
  }
  // Plays a whole drop on the window: the enter event, then the drop itself. Both events hold only
  // a pointer to the mime data, so it has to stay alive until they are delivered. Events are
  // processed at the end so that work the window queued is done before the caller looks at the
  // label.
  void drop(const std::vector<std::string>& files) {
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& f : files) urls.push_back(QUrl::fromLocalFile(qb::platform::toQString(f)));
    data.setUrls(urls);
    const QPointF at(400, 300);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window.get(), &enter);
    // The enter event is expected to be accepted whatever is dragged, even a picture or two files;
    // what does not qualify is turned down at the drop.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window.get(), &dropped);
    QApplication::processEvents();
  }
  // The label as a drop must leave it when it does nothing.
  void expectFirstLabelUntouched(int snapshotsBefore, const char* why) {
    // Callers set currentObject to 1 and count the snapshots before they drop. Opening a label
    // puts currentObject back to 0, so a 1 here also shows that the first label was not simply
    // read again.
    EXPECT_EQ(doc().currentFilePath, first) << why;
    EXPECT_EQ(doc().objectList.size(), 4u) << why;
    EXPECT_EQ(doc().currentObject, 1) << why;
    EXPECT_EQ(snapshots(), snapshotsBefore) << why;
  }

  std::string first, second, broken;
};

TEST_F(DroppedFilesTest, ALabelFileOpensWithAFreshHistory) {
  doc().currentObject = 1;
  // The second label has a guide 1 as well, so a selection carried over would look valid there;
  // only the reset to 0 shows that it was cleared.
  window->designCanvas().editor().editing().selectedGuide = 1;
  drop({second});
  EXPECT_EQ(doc().currentFilePath, second);
  EXPECT_EQ(doc().objectList.size(), 1u);
  EXPECT_EQ(doc().guideLines.size(), 1u);
  EXPECT_EQ(doc().currentObject, 0);
  EXPECT_EQ(window->designCanvas().editor().editing().selectedGuide, 0);
  EXPECT_EQ(window->designCanvas().editor().editing().openingLabelFile, 0);
  EXPECT_FALSE(app::undoHistory().canUndo());
  EXPECT_TRUE(window->windowTitle().contains(u("other.qbx")));
  EXPECT_TRUE(canvas()->hasFocus());
}

TEST_F(DroppedFilesTest, AFileThatDoesNotOpenLeavesTheLabelAsItWas) {
  doc().currentObject = 1;
  const int before = snapshots();
  drop({broken});
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages().back().text, u("文件打开失败！\n") + qb::platform::toQString(broken));
  expectFirstLabelUntouched(before, "broken file");
  EXPECT_EQ(window->designCanvas().editor().editing().openingLabelFile, 0);
}

TEST_F(DroppedFilesTest, AModifiedLabelIsOfferedForSavingFirst) {
  doc().currentObject = 1;
  doc().documentModified = 1;
  const int before = snapshots();
  // The question is asked inside drop(), so the answer has to be waiting before the call.
  dialogs.answerMessage(MessageAnswer::Cancel);
  drop({second});
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages().back().text, u("当前标签已经被修改，请问是否保存？"));
  expectFirstLabelUntouched(before, "cancelled");
  // After the cancel the label still counts as modified, so the second drop needs an answer too.
  // No goes on to open the dropped file.
  dialogs.answerMessage(MessageAnswer::No);
  drop({second});
  EXPECT_EQ(doc().currentFilePath, second);
}

TEST_F(DroppedFilesTest, OtherFilesAndSeveralFilesChangeNothingTheOpenLabelIsReadAgain) {
  doc().currentObject = 1;
  const int before = snapshots();
  const std::string picture = (folder / "logo.bmp").string();
  std::ofstream(picture) << "BM";
  drop({picture});
  expectFirstLabelUntouched(before, "picture");
  // The same file named twice still counts as several files; duplicates are not folded into one.
  drop({second, second});
  expectFirstLabelUntouched(before, "two files");
  EXPECT_TRUE(dialogs.messages().empty());
  // The open label's own file, unmodified, is read again: no question.
  drop({first});
  EXPECT_EQ(doc().currentFilePath, first);
  EXPECT_EQ(doc().objectList.size(), 4u);
  EXPECT_EQ(doc().currentObject, 0);
  EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(DroppedFilesTest, BlockingWindowsHoldDropsBackButTheNewLabelWindowGivesWay) {
  doc().currentObject = 1;
  const int before = snapshots();
  {
    // This window is neither shown nor given a parent, and it still holds the drop back. The
    // enclosing block destroys it before the second half, where a drop has to succeed.
    QDialog settings;
    settings.setObjectName(u("打印设置"));
    drop({second});
    expectFirstLabelUntouched(before, "print settings open");
  }
  QDialog newLabel(window.get());
  // The window lives on the stack, so the drop may hide it but must not delete it.
  newLabel.setObjectName(u("新建标签"));
  newLabel.show();
  drop({second});
  EXPECT_FALSE(newLabel.isVisible());
  EXPECT_EQ(doc().currentFilePath, second);
}

}  // namespace
