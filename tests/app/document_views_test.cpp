// The main window shows the document after every step a user takes that
// replaces or restores it: the object list 图层组合框 lists its objects with
// the current one chosen, the property pages show the current object, the
// undo and redo buttons look as the history allows and the caption names
// the file. A notification the views miss leaves one of them out of step.
#include "app/shell/document_views.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <filesystem>

#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/frame/main_window_names.h"
#include "app/shell/main_window.h"
#include "document/label_document.h"
#include "document/object_names.h"
#include "file/undo_history.h"
#include "platform/text.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/source_tree.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace {

namespace app = qb::app;
namespace names = qb::app::main_window;
using qb::document::LabelDocument;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

class DocumentViewsTest : public qb::apptest::StartedProgramTest {
 protected:
  QComboBox& objectCombo() { return *window().control<QComboBox>(names::图层组合框); }

  QStringList comboLines() {
    QStringList lines;
    for (int i = 0; i < objectCombo().count(); ++i) lines << objectCombo().itemText(i);
    return lines;
  }

  // What the window should show of the document as it stands; the property
  // pages are looked at where the document was replaced or restored.
  void expectShowsDocument(const char* step, bool replaced = true) {
    SCOPED_TRACE(step);
    QApplication::processEvents();
    const LabelDocument& d = app::labelDocument();
    QStringList objects;
    for (auto entry = d.objectList.rbegin(); entry != d.objectList.rend(); ++entry)
      objects << qb::platform::toQString(qb::document::objectDisplayName(*entry));
    QStringList lines = comboLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.takeLast(), u("----------标签页面----------"));
    EXPECT_EQ(lines, objects);
    const auto* pages = window().control<QTabWidget>(names::选择夹2);
    if (d.currentObject > 0) {
      const auto& current = d.objectList[std::size_t(d.currentObject - 1)];
      EXPECT_EQ(objectCombo().currentText(),
                qb::platform::toQString(qb::document::objectDisplayName(current)));
      if (replaced) {
        EXPECT_EQ(pages->currentIndex(), qb::document::typeCode(current.object.objectType()) + 1);
      }
    } else if (d.selection.empty()) {
      EXPECT_EQ(objectCombo().currentIndex(), objectCombo().count() - 1);
      if (replaced) {
        EXPECT_EQ(pages->currentIndex(), 1) << "the label page";
      }
    }
    EXPECT_TRUE(objectCombo().isEnabled());
    EXPECT_TRUE(objectCombo().updatesEnabled());
    EXPECT_EQ(app::buttonShowsEnabled(window(), names::工具条_撤消), app::undoHistory().canUndo());
    EXPECT_EQ(app::buttonShowsEnabled(window(), names::工具条_重做), app::undoHistory().canRedo());
    const QString title = window().windowTitle();
    EXPECT_TRUE(title.startsWith(u("Quilbar"))) << title.toStdString();
    if (d.currentFilePath.empty())
      EXPECT_FALSE(title.contains(u(" - "))) << title.toStdString();
    else
      EXPECT_TRUE(title.endsWith(u(" - ") + qb::platform::toQString(d.currentFilePath)))
          << title.toStdString();
  }
};

TEST_F(DocumentViewsTest, TheWindowFollowsOpenUndoRedoAndNewLabel) {
  expectShowsDocument("the first label of the start");
  const std::filesystem::path example =
      std::filesystem::path(QB_SOURCE_DIR) / "examples" / "sample-labels.qbx";
  dialogs().answerFile(QString::fromStdString(example.string()));
  qb::apptest::runMenu(window(), "打开(&O)");
  ASSERT_FALSE(app::labelDocument().objectList.empty()) << "the example opened";
  ASSERT_EQ(app::labelDocument().currentFilePath, example.string());
  expectShowsDocument("opened");

  const std::size_t objects = app::labelDocument().objectList.size();
  qb::apptest::pickItem(&objectCombo(), objectCombo().itemText(0));
  ASSERT_EQ(app::labelDocument().currentObject, int(objects)) << "the topmost object chosen";
  dialogs().answerMessage(qb::platform::MessageAnswer::Yes);
  qb::apptest::runMenu(window(), "删除...");
  ASSERT_EQ(app::labelDocument().objectList.size(), objects - 1);
  expectShowsDocument("the topmost object deleted", false);

  const struct Step {
    const char* menu;
    std::size_t objects;
  } steps[] = {{"撤消(&U)", objects}, {"重做(&R)", objects - 1}, {"撤消(&U)", objects}};
  for (const Step& step : steps) {
    qb::apptest::runMenu(window(), step.menu);
    EXPECT_EQ(app::labelDocument().objectList.size(), step.objects) << step.menu;
    expectShowsDocument(step.menu);
  }

  // Should 新建 ask to save the label first, it is not saved.
  dialogs().answerMessage(qb::platform::MessageAnswer::No);
  qb::apptest::newLabelFromMenu(window(), {});
  QApplication::processEvents();
  EXPECT_TRUE(app::labelDocument().objectList.empty());
  expectShowsDocument("a new label");
}

}  // namespace
