// The interface-variables window from the Tools menu's command: the objects
// it lists, the marks OK stores with one undo step, and the marks a saved
// label keeps when it is opened again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "app/frame/command_registry.h"
#include "app/frame/label_history.h"
#include "document/object_names.h"
#include "editor/combined/interface_variables_window_names.h"
#include "file/label_file_writer.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "support/canvas_window.h"
#include "support/fixture_objects.h"

namespace app = qb::app;
namespace doc = qb::document;

namespace {

// Drives the modal window through its menu command and checks which objects it lists and what
// confirming or cancelling does to the document's interfaceVariable flags. Each test opens a
// fixture label and calls runWindow, which queues its work on a timer first, because the command
// does not return while the window is open. Checks on the window run inside the callback; checks
// on the document follow once the window has closed. This helper turns UTF-8 literals, such as the
// window's name, into QStrings.
QString u(const char* s) { return QString::fromUtf8(s); }

class InterfaceVariablesTest : public qb::apptest::CanvasWindowTest {
 protected:
  // Runs the menu's command; `drive` works the modal window, then OK or Cancel.
  void runWindow(const std::function<void(QWidget&, QListWidget&)>& drive,
                 qb::platform::ControlName closeWith) {
    bool ran = false;
    // Queued before the command starts, so that it fires inside the window's own event loop. The
    // reference captures stay valid because the command returns only after the click below has
    // closed the window.
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      ASSERT_EQ(modal->objectName(), u("设置接口变量"));
      ran = true;
      drive(*modal, *qb::platform::findControl<QListWidget>(
                        *modal, qb::editor::interface_variables_window::选择列表框1));
      QTest::mouseClick(qb::platform::findControl<QAbstractButton>(*modal, closeWith), Qt::LeftButton);
    });
    ASSERT_TRUE(app::commands().run(app::Command::openInterfaceVariablesWindow));
    // A failed ASSERT in the lambda leaves only the lambda, so this flag shows that the window was
    // found under the right name.
    EXPECT_TRUE(ran);
  }
  QStringList texts(QListWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) out << list.item(i)->text();
    return out;
  }
};

TEST_F(InterfaceVariablesTest, MarksSurviveSaveAndReopen) {
  doc::LabelDocument label = qb::editortest::fixtureDocument();
  // Two texts of one name, one with an alias.
  doc::LayerEntry second = qb::editortest::textFixture();
  second.object.alias = qb::platform::gbk("价格");
  // The fixture's objects end at index 12, so this text becomes index 13.
  label.objectList.push_back(second);
  label.objectList[9].object.alias = label.objectList[9].name;
  openLabel(label);
  runWindow(
      [this](QWidget& w, QListWidget& list) {
        // Paragraph, picture, barcode, text, code and the second text, in array order.
        QStringList expected;
        for (size_t i : {5, 6, 7, 9, 12, 13})
          expected << QString::fromStdString(
              qb::platform::gbkToUtf8(doc::objectDisplayName(doc().objectList[i])));
        EXPECT_EQ(texts(list), expected);
        EXPECT_TRUE(texts(list)[5].endsWith(u("(价格)")));
        // Row 2 is object 7, the barcode; choosing a row shows that object's data in the edit box.
        list.setCurrentRow(2);
        EXPECT_EQ(
            qb::platform::findControl<QLineEdit>(w, qb::editor::interface_variables_window::编辑框1)->text(),
            "690123456789");
        // Rows 3 and 5 stand for objects 9 and 13, so the loop after the window closes shows that
        // each mark reaches its own object although the two share a name.
        list.item(3)->setCheckState(Qt::Checked);
        list.item(5)->setCheckState(Qt::Checked);
        qb::apptest::screenshot(w, "interface_variables_window");
      },
      qb::editor::interface_variables_window::超级按钮4);
  const auto& objects = doc().objectList;
  for (size_t i = 0; i < objects.size(); ++i)
    EXPECT_EQ(objects[i].object.interfaceVariable, i == 9 || i == 13 ? 1 : 0) << objects[i].name;
  EXPECT_EQ(snapshots(), 2);
  app::commands().run(app::Command::runUndoCommand);
  EXPECT_EQ(doc().objectList[9].object.interfaceVariable, 0);
  // The redo brings both marks back, which the save below relies on.
  app::commands().run(app::Command::runRedoCommand);

  // Saved and opened again, the same items are checked.
  ASSERT_TRUE(qb::file::saveLabelFile(path, doc()));
  // The answer has to be waiting before the open command asks for a file.
  dialogs.answerFile(QString::fromStdString(path));
  app::commands().run(app::Command::openLabelCommand);
  EXPECT_EQ(doc().objectList[13].object.interfaceVariable, 1);
  runWindow(
      [](QWidget&, QListWidget& list) {
        for (int i = 0; i < list.count(); ++i)
          EXPECT_EQ(list.item(i)->checkState(), i == 3 || i == 5 ? Qt::Checked : Qt::Unchecked) << i;
        list.item(3)->setCheckState(Qt::Unchecked);
      },
      qb::editor::interface_variables_window::超级按钮1);
  EXPECT_EQ(doc().objectList[9].object.interfaceVariable, 1) << "cancel changes nothing";
}

TEST_F(InterfaceVariablesTest, UnlistedObjectsKeepTheirFlagAndOkAlwaysTakesAStep) {
  doc::LabelDocument label = qb::editortest::fixtureDocument();
  // The listed objects begin at index 5, so this one has no row and OK must not clear its flag.
  label.objectList[0].object.interfaceVariable = 1;  // a line
  openLabel(label);
  runWindow([](QWidget&, QListWidget&) {}, qb::editor::interface_variables_window::超级按钮4);
  EXPECT_EQ(doc().objectList[0].object.interfaceVariable, 1);
  EXPECT_EQ(snapshots(), 2) << "confirming without changes still counts";
}

}  // namespace
