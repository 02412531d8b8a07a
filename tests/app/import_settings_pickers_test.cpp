#include "app/data_sources/import_settings_pickers.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include "app/data_sources/import_settings_pickers_names.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "support/app_fixture.h"

namespace app = qb::app;
using qb::platform::gbk;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class ImportSettingsPickersTest : public qb::apptest::FrameTest {};

TEST_F(ImportSettingsPickersTest, EachRadioGivesItsSeparatorAndCode) {
  struct RadioCase {
    qb::platform::ControlName radio;
    const char* other;
    std::string separator;
    std::int32_t code;
  };
  const RadioCase cases[] = {
      {qb::app::import_settings_pickers::行单选框0, "", "\r\n", 0},
      {qb::app::import_settings_pickers::空格单选框1, "", " ", 1},
      {qb::app::import_settings_pickers::斜杠单选框2, "", "/", 2},
      {qb::app::import_settings_pickers::逗号单选框3, "", ",", 3},
      {qb::app::import_settings_pickers::TAB单选框, "", "\t", 6},
      {qb::app::import_settings_pickers::其他单选框4, "；", ";", 4},
      {qb::app::import_settings_pickers::其他单选框4, "AB", "ab", 4},
      {qb::app::import_settings_pickers::其他单选框4, "", "", 4},
  };
  for (const RadioCase& c : cases) {
    app::ImportSettings settings;
    app::TextSeparatorDialog dialog(settings);
    qb::platform::findControl<QRadioButton>(dialog, c.radio)->setChecked(true);
    qb::platform::findControl<QLineEdit>(dialog, qb::app::import_settings_pickers::分割符编辑框)
        ->setText(u(c.other));
    QTest::mouseClick(qb::platform::findControl<QPushButton>(dialog, qb::app::import_settings_pickers::确认),
                      Qt::LeftButton);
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
  EXPECT_TRUE(qb::platform::findControl<QRadioButton>(dialog, qb::app::import_settings_pickers::行单选框0)
                  ->isChecked());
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
  auto* list = qb::platform::findControl<QListWidget>(dialog, qb::app::import_settings_pickers::选择列表框1);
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
