// The page-number window offscreen: captions by position and alignment, the
// production mark, the page range and the start number as 确定 stores
// them, and 取消 storing nothing.

#include "app/print_windows/page_number_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "app/print_windows/images_window_names.h"
#include "app/print_windows/page_number_window_names.h"
#include "editor/combined/combined_data_window_names.h"
#include "platform/text.h"
#include "support/app_fixture.h"

namespace qb::app {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
using apptest::namedChild;

class PageNumberWindowTest : public apptest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    record.position = 2;
    record.alignment = 0;
    record.startNumber = 1;
    record.connector = " - ";
    document::LayerEntry text;
    text.name = platform::gbk("文字1");
    text.object.setKind(document::ObjectType::Text);
    text.object.alias = platform::gbk("批号");
    document::LayerEntry box;
    box.name = platform::gbk("矩形1");
    box.object.setKind(document::ObjectType::Rectangle);
    doc.objectList = {box, text};
  }
  static void choose(QComboBox* combo, int item) {
    combo->setCurrentIndex(item);
    emit combo->activated(item);
  }
  document::PageNumberSettings record;
  document::LabelDocument doc;
  platform::ScriptedDialogs dialogs;
  platform::DialogsScope scope{dialogs};
};

TEST_F(PageNumberWindowTest, CaptionsFollowPositionAndAlignment) {
  PageNumberWindow window(record, doc);
  window.show();
  EXPECT_EQ(window.windowTitle(), u("页码设置"));
  EXPECT_EQ(namedChild<QLabel>(window, qb::app::page_number_window::标签10)->text(), u("左边距:"));
  EXPECT_EQ(namedChild<QLabel>(window, qb::app::page_number_window::标签9)->text(), u("顶边距:"));
  auto* alignment = namedChild<QComboBox>(window, qb::app::page_number_window::页对齐组合框);
  EXPECT_EQ(alignment->itemText(0), u("左侧"));  // no renaming at opening
  choose(namedChild<QComboBox>(window, qb::app::page_number_window::页位置组合框), 2);
  EXPECT_EQ(alignment->itemText(0), u("顶边"));
  EXPECT_EQ(alignment->itemText(2), u("底边"));

  auto* offset = namedChild<QLineEdit>(window, qb::app::page_number_window::码左边距编辑框);
  offset->setText(u("3.00"));
  choose(alignment, 1);
  EXPECT_EQ(offset->text(), u("0.00"));
  EXPECT_FALSE(offset->isEnabled());
  choose(alignment, 2);
  EXPECT_TRUE(offset->isEnabled());
  EXPECT_EQ(offset->text(), u("0.00"));
  EXPECT_EQ(namedChild<QLabel>(window, qb::app::page_number_window::标签9)->text(), u("底边距:"));
  apptest::screenshot(window, "page_number_window");
}

TEST_F(PageNumberWindowTest, OkStoresTheRecordAsTheBoxesSay) {
  PageNumberWindow window(record, doc);
  namedChild<QLineEdit>(window, qb::app::page_number_window::页起始编辑框)->setText(u("0.5"));
  namedChild<QLineEdit>(window, qb::app::page_number_window::首部文字框)->setText(u("第"));
  namedChild<QLineEdit>(window, qb::app::page_number_window::页边距编辑框)->setText(u("7.5"));
  qb::apptest::stepButton(window, qb::app::page_number_window::页边距编辑框, "_增加")->click();
  namedChild<QCheckBox>(window, qb::app::page_number_window::打印生产线选择框)
      ->click();  // the placeholder stays chosen
  namedChild<QRadioButton>(window, qb::app::page_number_window::跳页单选框)->click();
  namedChild<QLineEdit>(window, qb::app::page_number_window::页码_增减量框)->setText(u("2"));
  auto* marks = namedChild<QComboBox>(window, qb::app::page_number_window::线图层组合框);
  ASSERT_EQ(marks->count(), 2);  // the placeholder and the text, not the rectangle
  EXPECT_EQ(marks->itemText(1), u("文字1(批号)"));
  namedChild<QPushButton>(window, qb::app::page_number_window::确认)->click();
  EXPECT_EQ(record.startNumber, 1);
  EXPECT_EQ(record.headText, platform::gbk("第"));
  EXPECT_FLOAT_EQ(record.edgeMargin, 8.5f);
  EXPECT_EQ(record.productionMark, 0);
  EXPECT_EQ(record.pageFilter, 2);
  EXPECT_EQ(record.position, 2);
}

TEST_F(PageNumberWindowTest, ProductionMarkStoresTheChosenObject) {
  PageNumberWindow window(record, doc);
  namedChild<QCheckBox>(window, qb::app::page_number_window::打印生产线选择框)->click();
  namedChild<QComboBox>(window, qb::app::page_number_window::线图层组合框)->setCurrentIndex(1);
  namedChild<QPushButton>(window, qb::app::page_number_window::确认)->click();
  EXPECT_EQ(record.productionMark, 1);
  EXPECT_EQ(record.markObjectIndex, 2);
}

TEST_F(PageNumberWindowTest, CancelStoresNothing) {
  const document::PageNumberSettings before = record;
  PageNumberWindow window(record, doc);
  namedChild<QLineEdit>(window, qb::app::page_number_window::页起始编辑框)->setText(u("9"));
  namedChild<QRadioButton>(window, qb::app::page_number_window::偶数单选框)->click();
  namedChild<QPushButton>(window, qb::app::page_number_window::取消)->click();
  EXPECT_EQ(record, before);
}

}  // namespace
}  // namespace qb::app
