// The header window offscreen: the three kinds and their rows, the object
// list with aliases and without data sources, captions by position and
// alignment, the margin boxes, and 确定 storing only a header that passes
// its checks.

#include "app/print_windows/header_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/print_windows/header_window_names.h"
#include "editor/combined/combined_data_window_names.h"
#include "platform/text.h"
#include "support/app_fixture.h"

namespace qb::app {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
using apptest::namedChild;

document::LayerEntry entry(const char* name, document::ObjectType type, const char* alias = "") {
  document::LayerEntry e;
  e.name = platform::gbk(name);
  e.object.setKind(type);
  e.object.alias = platform::gbk(alias);
  return e;
}

class HeaderWindowTest : public apptest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    record.kind = 0;
    record.text = platform::gbk("产品清单");
    doc.objectList = {entry("文字1", document::ObjectType::Text, "标题"),
                      entry("矩形1", document::ObjectType::Rectangle, "矩形1"),
                      entry("数据源1", document::ObjectType::DataSource)};
  }
  static void choose(QComboBox* combo, int item) {
    combo->setCurrentIndex(item);
    emit combo->activated(item);
  }
  document::HeaderSettings record;
  document::LabelDocument doc;
  platform::ScriptedDialogs dialogs;
  platform::DialogsScope scope{dialogs};
};

TEST_F(HeaderWindowTest, KindsEnableTheirRowsAndListTheObjects) {
  HeaderWindow window(record, doc);
  window.show();
  EXPECT_EQ(window.windowTitle(), u("页眉设置"));
  EXPECT_TRUE(namedChild<QRadioButton>(window, qb::app::header_window::页眉_文字单选框)->isChecked());
  EXPECT_EQ(namedChild<QLineEdit>(window, qb::app::header_window::眉文字框)->text(), u("产品清单"));
  EXPECT_FALSE(namedChild<QComboBox>(window, qb::app::header_window::眉图层组合框)->isEnabled());
  apptest::screenshot(window, "header_window");
  namedChild<QRadioButton>(window, qb::app::header_window::页眉_图形单选框)->click();
  auto* objects = namedChild<QComboBox>(window, qb::app::header_window::眉图层组合框);
  EXPECT_TRUE(objects->isEnabled());
  EXPECT_FALSE(namedChild<QLineEdit>(window, qb::app::header_window::眉文字框)->isEnabled());
  ASSERT_EQ(objects->count(), 3);
  EXPECT_EQ(objects->itemText(1), u("文字1(标题)"));
  EXPECT_EQ(objects->itemText(2), u("矩形1"));
  namedChild<QRadioButton>(window, qb::app::header_window::页眉_文件单选框)->click();
  EXPECT_TRUE(namedChild<QLineEdit>(window, qb::app::header_window::眉文件路径框)->isEnabled());
  EXPECT_FALSE(objects->isEnabled());
}

TEST_F(HeaderWindowTest, CaptionsAndMarginsFollowPositionAndAlignment) {
  record.leftMargin = 6.0f;
  HeaderWindow window(record, doc);
  choose(namedChild<QComboBox>(window, qb::app::header_window::眉位置组合框), 1);
  EXPECT_EQ(namedChild<QLabel>(window, qb::app::header_window::标签6)->text(), u("底边距:"));
  auto* alignment = namedChild<QComboBox>(window, qb::app::header_window::眉对齐组合框);
  choose(alignment, 2);
  EXPECT_EQ(namedChild<QLabel>(window, qb::app::header_window::标签4)->text(), u("右边距:"));
  choose(alignment, 3);
  EXPECT_EQ(namedChild<QLabel>(window, qb::app::header_window::标签4)->text(), u("左边距:"));
  auto* top = namedChild<QLineEdit>(window, qb::app::header_window::眉顶边距编辑框);
  top->setText(u("7.5"));
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(top, &out);
  EXPECT_EQ(top->text(), u("7.50"));
  choose(alignment, 1);
  auto* left = namedChild<QLineEdit>(window, qb::app::header_window::眉左边距编辑框);
  EXPECT_EQ(left->text(), u("0.00"));
  EXPECT_FALSE(left->isEnabled());
  namedChild<QPushButton>(window, qb::app::header_window::确认)->click();
  EXPECT_EQ(record.position, 1);
  EXPECT_EQ(record.alignment, 1);
  EXPECT_FLOAT_EQ(record.leftMargin, 0.0f);
  EXPECT_FLOAT_EQ(record.topMargin, 7.5f);
}

TEST_F(HeaderWindowTest, GraphicHeaderStoresTheObjectsOwnName) {
  HeaderWindow window(record, doc);
  namedChild<QRadioButton>(window, qb::app::header_window::页眉_图形单选框)->click();
  namedChild<QComboBox>(window, qb::app::header_window::眉图层组合框)->setCurrentIndex(1);
  namedChild<QCheckBox>(window, qb::app::header_window::眉打印跳过选择框)->setChecked(true);
  namedChild<QPushButton>(window, qb::app::header_window::确认)->click();
  EXPECT_EQ(record.kind, 1);
  EXPECT_EQ(record.graphicName, platform::gbk("文字1"));
  EXPECT_EQ(record.keepInLabels, 0);
}

TEST_F(HeaderWindowTest, RefusedOkAndCancelStoreNothing) {
  const document::HeaderSettings before = record;
  {
    HeaderWindow window(record, doc);
    namedChild<QRadioButton>(window, qb::app::header_window::页眉_图形单选框)->click();
    choose(namedChild<QComboBox>(window, qb::app::header_window::眉位置组合框), 1);
    namedChild<QPushButton>(window, qb::app::header_window::确认)->click();
    ASSERT_EQ(dialogs.messageTexts().size(), 1u);
    EXPECT_EQ(dialogs.messageTexts()[0], u("请选择作为页眉的图形！"));
    EXPECT_EQ(record, before);
    namedChild<QPushButton>(window, qb::app::header_window::取消)->click();
  }
  EXPECT_EQ(record, before);
}

TEST_F(HeaderWindowTest, FileHeaderKeepsAnEmptyPath) {
  record.filePath = "old.qbx";
  HeaderWindow window(record, doc);
  namedChild<QRadioButton>(window, qb::app::header_window::页眉_文件单选框)->click();
  namedChild<QLineEdit>(window, qb::app::header_window::眉文件路径框)->clear();
  namedChild<QPushButton>(window, qb::app::header_window::确认)->click();
  EXPECT_EQ(record.kind, 2);
  EXPECT_EQ(record.filePath, "");
}

}  // namespace
}  // namespace qb::app
