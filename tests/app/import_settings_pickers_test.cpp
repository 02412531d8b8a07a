#include "app/data_sources/import_settings_pickers.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include "platform/text.h"
#include "support/app_fixture.h"

namespace app = qb::app;
using qb::platform::gbk;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class ImportSettingsPickersTest : public qb::apptest::FrameTest {};

TEST_F(ImportSettingsPickersTest, EachRadioGivesItsSeparatorAndCode) {
  struct RadioCase {
    const char* radio;  // null: none checked, the other separator counts
    const char* other;
    std::string separator;
    std::int32_t code;
  };
  const RadioCase cases[] = {
      {"行单选框0", "", "\r\n", 0},   {"空格单选框1", "", " ", 1}, {"斜杠单选框2", "", "/", 2},
      {"逗号单选框3", "", ",", 3},    {"TAB单选框", "", "\t", 6},  {"其他单选框4", "；", ";", 4},
      {"其他单选框4", "AB", "ab", 4}, {"其他单选框4", "", "", 4},
  };
  for (const RadioCase& c : cases) {
    app::ImportSettings settings;
    app::TextSeparatorDialog dialog(settings);
    dialog.findChild<QRadioButton*>(u(c.radio))->setChecked(true);
    dialog.findChild<QLineEdit*>(u("分割符编辑框"))->setText(u(c.other));
    QTest::mouseClick(dialog.findChild<QPushButton*>(u("确认")), Qt::LeftButton);
    EXPECT_EQ(settings.separator, c.separator) << c.radio << " " << c.other;
    EXPECT_EQ(settings.separatorCode, c.code) << c.radio;
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
}

TEST_F(ImportSettingsPickersTest, TheTextWindowShowsTheCallersCaptionAndRefusesToClose) {
  app::ImportSettings settings;
  settings.caption = gbk("导出文本设置:");
  app::TextSeparatorDialog dialog(settings);
  EXPECT_EQ(dialog.windowTitle(), u("导出文本设置:"));
  EXPECT_TRUE(dialog.findChild<QRadioButton*>(u("行单选框0"))->isChecked());
  dialog.show();
  EXPECT_FALSE(dialog.close());
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());
  qb::apptest::screenshot(dialog, "text_separator_dialog");
}

TEST_F(ImportSettingsPickersTest, TheAccessPickerAnswersTheCurrentTableNotTheChecked) {
  app::ImportSettings settings;
  settings.tableNames = {"goods", gbk("库存"), "orders"};
  app::AccessImportDialog dialog(settings);
  auto* list = dialog.findChild<QListWidget*>(u("选择列表框1"));
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
  list->item(2)->setCheckState(Qt::Checked);
  dialog.show();
  EXPECT_FALSE(dialog.close());
  dialog.confirm();
  EXPECT_EQ(settings.chosenTable, "goods");
  list->setCurrentRow(1);
  dialog.confirm();
  EXPECT_EQ(settings.chosenTable, gbk("库存"));
}

}  // namespace
