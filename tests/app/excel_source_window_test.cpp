#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest/QTest>

#include "app/data_sources/data_source_window_access_names.h"
#include "app/data_sources/data_source_window_excel.h"
#include "app/data_sources/data_source_window_excel_names.h"
#include "app/data_sources/source_definition_store.h"
#include "app/frame/frame.h"
#include "app/print_windows/input_print_window_names.h"
#include "data/support/kind_fixtures.h"
#include "document/label_document.h"
#include "editor/combined/combined_data_window_names.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/source_tree.h"
#include "support/source_window_fixture.h"

namespace app = qb::app;
namespace doc = qb::document;
using qb::platform::gbk;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class ExcelSourceWindowTest : public qb::apptest::SourceWindowTest {
 protected:
  void SetUp() override {
    SourceWindowTest::SetUp();
    app::workingSourceDefinition() = {};
    qb::data::testing::makeGoodsXlsx(folder_.path() / "goods.xlsx");
  }
  doc::DataSourceDef stored(const std::string& path, const std::string& range, doc::IntList fields) {
    doc::DataSourceDef def;
    def.kind = 2;
    def.excel.path = path;
    def.excel.sheetNumber = "1";
    def.excel.sheet = "goods$";
    def.excel.fieldNumbers = std::move(fields);
    def.excel.allFieldNames = gbk("codequilbar2008名称quilbar2008qtyquilbar2008price");
    def.excel.range = range;
    def.recordCount = 5;
    return def;
  }
};

TEST_F(ExcelSourceWindowTest, ARestoredRangeComesBackAndOkStoresTheOtherWorkbook) {
  useSource(stored(fixturePath("goods.xlsx"), "3-7", {2, 4}));
  app::ExcelSourceWindow window(qb::app::labelDocument());
  auto* fields = child<QListWidget>(window, qb::app::data_source_window_excel::字段名列表框);
  ASSERT_EQ(fields->count(), 4);
  EXPECT_EQ(fields->item(1)->text(), u("名称"));
  EXPECT_EQ(fields->item(1)->checkState(), Qt::Checked);
  EXPECT_EQ(fields->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(fields->item(3)->checkState(), Qt::Checked);
  EXPECT_TRUE(child<QRadioButton>(window, qb::app::data_source_window_excel::excel范围单选框)->isChecked());
  EXPECT_EQ(child<QLineEdit>(window, qb::app::data_source_window_excel::excel开始)->text(), u("3"));
  EXPECT_EQ(child<QLabel>(window, qb::app::input_print_window::数量标签)->text(), u("共: 5 条记录"));
  EXPECT_EQ(window.state().rangeLimit, 25);
  EXPECT_EQ(statusText(window, qb::app::data_source_window_excel::excel状态条),
            u("该文件有 4 列×25 行数据！"));
  qb::apptest::screenshot(window, "excel_source_window_xlsx");

  const std::string xls = qb::platform::fromNativePath(std::string(QB_TEST_DATA) + "/kinds/goods.xls");
  dialogs_.answerFile(qb::platform::toQString(xls));
  QTest::mouseClick(child<QPushButton>(window, qb::app::data_source_window_excel::excel按钮1),
                    Qt::LeftButton);
  EXPECT_TRUE(child<QRadioButton>(window, qb::app::data_source_window_excel::excel全部单选框)->isChecked());
  ASSERT_GE(fields->count(), 2);
  fields->setCurrentRow(1);
  EXPECT_EQ(gridColumn(window, qb::app::data_source_window_excel::excel超级框, 0).mid(0, 3),
            (QStringList{u("条码纸"), u("碳带"), u("标签")}));
  fields->item(1)->setCheckState(Qt::Checked);
  QTest::mouseClick(child<QPushButton>(window, qb::editor::combined_data_window::确认), Qt::LeftButton);

  const doc::DataSourceDef& def = storedDefinition();
  EXPECT_EQ(def.kind, 2);
  EXPECT_EQ(def.excel.path, xls);
  EXPECT_EQ(def.excel.sheetNumber, "1");
  EXPECT_EQ(def.excel.fieldNumbers, (doc::IntList{2}));
  EXPECT_EQ(def.fieldNames, (std::vector<std::string>{gbk("名称")}));
  EXPECT_EQ(def.excel.allFieldNames, gbk("codequilbar2008名称quilbar2008qtyquilbar2008price"));
  EXPECT_EQ(def.excel.range, "");
  EXPECT_EQ(def.recordCount, 25);
  EXPECT_EQ(def.excel.totalRecords, 25);
  ASSERT_EQ(def.sampleValues.size(), 4u);
  EXPECT_EQ(def.sampleValues[1], gbk("条码纸"));
}

TEST_F(ExcelSourceWindowTest, TheFieldPreviewShowsTwentyValuesAndAMarker) {
  useSource(stored(fixturePath("goods.xlsx"), "", {1}));
  app::ExcelSourceWindow window(qb::app::labelDocument());
  const QStringList values = gridColumn(window, qb::app::data_source_window_excel::excel超级框, 0);
  ASSERT_EQ(values.size(), 21);
  EXPECT_EQ(values[0], u("690123456789"));
  EXPECT_EQ(values[20], u("......"));
  EXPECT_EQ(child<QLabel>(window, qb::app::input_print_window::数量标签)->text(), u("共: 25 条记录"));
  EXPECT_TRUE(child<QRadioButton>(window, qb::app::data_source_window_excel::excel全部单选框)->isChecked());
}

TEST_F(ExcelSourceWindowTest, AStoredStatementRunsAtOnceAndOkTakesItsColumns) {
  useSource(
      stored(fixturePath("goods.xlsx"), gbk("sql|select code, 名称 from [goods$] where qty >= 20"), {1}));
  app::ExcelSourceWindow window(qb::app::labelDocument());
  EXPECT_TRUE(child<QRadioButton>(window, qb::app::data_source_window_excel::excel_sql单选框)->isChecked());
  EXPECT_FALSE(child<QListWidget>(window, qb::app::data_source_window_excel::字段名列表框)->isEnabled());
  EXPECT_FALSE(child<QPushButton>(window, qb::app::data_source_window_excel::刷新按钮)->isEnabled());
  auto* grid = child<QTableWidget>(window, qb::app::data_source_window_excel::excel超级框);
  ASSERT_EQ(grid->columnCount(), 2);
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), u("名称"));
  EXPECT_EQ(gridColumn(window, qb::app::data_source_window_excel::excel超级框, 1),
            (QStringList{u("行20"), u("行21"), u("行22"), u("行23"), u("行24"), u("行25")}));
  EXPECT_EQ(child<QLabel>(window, qb::app::input_print_window::数量标签)->text(), u("共: 6 条记录"));
  window.confirm();
  const doc::DataSourceDef& def = storedDefinition();
  EXPECT_EQ(def.excel.fieldNumbers, (doc::IntList{1, 2}));
  EXPECT_EQ(def.excel.allFieldNames, gbk("codequilbar2008名称"));
  EXPECT_EQ(def.recordCount, 6);
  EXPECT_EQ(def.sampleValues, (std::vector<std::string>{"20", gbk("行20")}));
}

TEST_F(ExcelSourceWindowTest, AStatementThatIsNoSelectIsRefused) {
  useSource(stored(fixturePath("goods.xlsx"), "", {1}));
  app::ExcelSourceWindow window(qb::app::labelDocument());
  QTest::mouseClick(child<QRadioButton>(window, qb::app::data_source_window_excel::excel_sql单选框),
                    Qt::LeftButton);
  child<QLineEdit>(window, qb::app::data_source_window_excel::excel_sql编辑框)
      ->setText(u("delete from [goods$]"));
  QTest::mouseClick(child<QPushButton>(window, qb::app::data_source_window_excel::excel按钮), Qt::LeftButton);
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_EQ(dialogs_.messages()[0].text, u("执行Sql语句错误！"));
}

TEST_F(ExcelSourceWindowTest, WorkbooksThatDoNotOpenLeaveNothingToStore) {
  struct FailCase {
    const char* file;
    const char* sheetNumber;
  };
  const FailCase cases[] = {{"gone.xlsx", "1"}, {"goods.xlsx", "3"}, {"goods.xlsx", "0"}, {"goods.csv", "1"}};
  qb::data::testing::makeGoodsCsv(folder_.path() / "goods.csv");
  for (const FailCase& c : cases) {
    doc::DataSourceDef def = stored(fixturePath(c.file), "", {1});
    def.excel.sheetNumber = c.sheetNumber;
    useSource(def);
    app::ExcelSourceWindow window(qb::app::labelDocument());
    EXPECT_EQ(statusText(window, qb::app::data_source_window_excel::excel状态条),
              u("该文件没有指定表格序号！"))
        << c.file << " " << c.sheetNumber;
    EXPECT_EQ(child<QListWidget>(window, qb::app::data_source_window_excel::字段名列表框)->count(), 0)
        << c.file;
    window.confirm();
    EXPECT_EQ(storedDefinition().kind, 0) << c.file;
    EXPECT_EQ(storedDefinition().excel.path, fixturePath(c.file));
  }
}

}  // namespace
