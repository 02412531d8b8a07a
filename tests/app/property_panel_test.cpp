// The property panel on the real main window: fixture objects made current,
// their pages driven with QTest, the record and the undo history checked.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include "app/frame.h"
#include "app/label_history.h"
#include "app/main_window.h"
#include "document/label_document.h"
#include "editor/canvas_editor.h"
#include "editor/object_property_editor.h"
#include "editor/panel/colour_well.h"
#include "platform/text.h"
#include "support/app_fixture.h"
#include "support/fixture_objects.h"

namespace app = qb::app;
namespace doc = qb::document;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Chinese text arrives as an input method's commit, as a Pinyin IME sends it.
void commitText(QWidget* widget, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(widget, &event);
}

class PropertyPanelTest : public qb::apptest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    app::labelDocument() = qb::editortest::fixtureDocument();
    window = std::make_unique<app::MainWindow>();
    app::setMainWindow(window.get());
    window->resize(1024, 768);
    window->show();
    app::undoHistory().resetHistory();
  }
  void TearDown() override {
    window.reset();
    FrameTest::TearDown();
  }

  // Makes object n (1-based) current and shows its page, as a pick on the canvas does.
  doc::LabelObject& select(int n) {
    doc::LabelDocument& d = app::labelDocument();
    d.currentObject = n;
    qb::editor::canvasEditor().fillPropertyPanel(d.objectList[size_t(n - 1)].object.objectType);
    return d.objectList[size_t(n - 1)].object;
  }
  doc::LabelObject& object(int n) { return app::labelDocument().objectList[size_t(n - 1)].object; }
  template <typename T>
  T* control(const char* name) {
    T* w = window->control<T>(u(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  int snapshots() const { return app::undoHistory().count(); }

  std::unique_ptr<app::MainWindow> window;
};

TEST_F(PropertyPanelTest, PagesSwitchWithTheObjectType) {
  auto* pages = control<QTabWidget>("选择夹2");
  ASSERT_EQ(pages->count(), 16);
  const int types[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14};
  for (int i = 0; i < 13; ++i) {
    select(i + 1);
    EXPECT_EQ(pages->currentIndex(), types[i] + 1) << "type " << types[i];
  }
  EXPECT_EQ(snapshots(), 1) << "a fill takes no snapshot";
}

TEST_F(PropertyPanelTest, PenWidthTypedIntoTheCircleBox) {
  select(2);
  auto* width = control<QLineEdit>("圆形边框粗细");
  EXPECT_EQ(width->text(), "0.5");
  typeInto(width, "1.46");
  EXPECT_EQ(width->text(), "1.5");
  EXPECT_FLOAT_EQ(object(2).circle.borderWidth, 1.5f);
  EXPECT_EQ(snapshots(), 2);
  app::runUndoCommand();
  EXPECT_FLOAT_EQ(object(2).circle.borderWidth, 0.5f);
}

TEST_F(PropertyPanelTest, FillColourFromTheColourDialog) {
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope(dialogs);
  dialogs.answerColour(0x00FFFF);
  select(3);
  QTest::mouseClick(control<QWidget>("矩形底色选择器"), Qt::LeftButton);
  ASSERT_EQ(dialogs.colours().size(), 1u);
  EXPECT_EQ(dialogs.colours()[0].colour, 0xFFFFFFu);
  EXPECT_EQ(object(3).rectangle.fillColour, 0x00FFFF);
  // A cancelled dialog changes nothing.
  dialogs.cancelColour();
  QTest::mouseClick(control<QWidget>("矩形底色选择器"), Qt::LeftButton);
  EXPECT_EQ(object(3).rectangle.fillColour, 0x00FFFF);
  EXPECT_EQ(snapshots(), 2);
  app::runUndoCommand();
  EXPECT_EQ(object(3).rectangle.fillColour, 0xFFFFFF);
}

TEST_F(PropertyPanelTest, ParagraphFontSizeTypedIntoTheCombo) {
  select(6);
  auto* size = control<QComboBox>("段落字号组合框");
  typeInto(size->lineEdit(), "20");
  EXPECT_EQ(object(6).paragraph.font.size, 20);
  EXPECT_EQ(snapshots(), 2);
  app::runUndoCommand();
  EXPECT_EQ(object(6).paragraph.font.size, 12);
}

TEST_F(PropertyPanelTest, PictureMirroredByItsToolbarButton) {
  select(7);
  auto* bar = control<QToolBar>("图片工具条");
  QAction* mirror = bar->actions().at(0);
  EXPECT_EQ(mirror->text(), "水平镜像");
  QTest::mouseClick(bar->widgetForAction(mirror), Qt::LeftButton);
  EXPECT_EQ(object(7).picture.mirrorHorizontal, 1);
  EXPECT_FALSE(mirror->isChecked());
  EXPECT_EQ(snapshots(), 2);
  app::runUndoCommand();
  EXPECT_EQ(object(7).picture.mirrorHorizontal, 0);
}

TEST_F(PropertyPanelTest, LockedObjectRefusesTheChange) {
  app::labelDocument().objectList[1].locked = 1;
  select(2);
  auto* width = control<QLineEdit>("圆形边框粗细");
  typeInto(width, "3");
  EXPECT_FLOAT_EQ(object(2).circle.borderWidth, 0.5f);
  EXPECT_EQ(width->text(), "0.5");
  EXPECT_EQ(snapshots(), 1);
}

TEST_F(PropertyPanelTest, InPlaceEditorTakesChineseAndAsciiText) {
  select(6);
  qb::editor::ObjectPropertyEditor& properties = qb::editor::objectPropertyEditor();
  properties.openEmptyTextEditor();
  auto* box = control<QTextEdit>("文字编辑框");
  ASSERT_TRUE(box->isVisible());
  commitText(box, u("品名"));
  QTest::keyClicks(box, " Tea");
  QTest::keyClick(box, Qt::Key_Return);
  commitText(box, u("绿茶"));
  // Leaving the editor commits its text into the paragraph.
  ASSERT_EQ(properties.commitTextEditor(), 1);
  const doc::ParagraphSettings& p = object(6).paragraph;
  EXPECT_EQ(p.text, qb::platform::gbk("品名 Tea\r\n绿茶"));
  // Hard line breaks give lines of their own, without the CR LF.
  EXPECT_EQ(p.lines, (std::vector<std::string>{qb::platform::gbk("品名 Tea"), qb::platform::gbk("绿茶")}));
}

}  // namespace

namespace {

// Pictures of the panel for a person to look at: one per page, with the
// page's fixture object current. Written only when asked for.
TEST_F(PropertyPanelTest, ScreenshotsOfEveryPage) {
  QString folder = qEnvironmentVariable("QB_SCREENSHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "QB_SCREENSHOT_DIR names no folder for the pictures";
  QDir().mkpath(folder);
  window->resize(1600, 1000);
  QApplication::processEvents();
  window->grab().save(folder + "/main_window.png");
  auto* panel = control<QWidget>("总选择夹");
  for (int n = 1; n <= 13; ++n) {
    doc::LabelObject& o = select(n);
    QApplication::processEvents();
    panel->grab().save(folder + QString("/panel_page_%1.png").arg(o.objectType + 1, 2, 10, QChar('0')));
  }
  app::labelDocument().currentObject = 0;
  control<QTabWidget>("选择夹2")->setCurrentIndex(1);
  qb::editor::canvasEditor().fillPropertyPanel(0);
  panel->grab().save(folder + "/panel_page_01.png");
}

}  // namespace
