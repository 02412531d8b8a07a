/*
 * Drives the EDB data source window through its real controls and checks the source definition it
 * leaves in the label. Each test first puts a definition in place with useSource, then builds the
 * window, which fills its controls from that definition; connecting reads the file, and confirming
 * stores the result for storedDefinition to return. The fixture makes a password-protected
 * goods.edb from a CSV file before each test. File names and field names are stored as GBK text,
 * while the controls show Unicode.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest/QTest>

#include "app/data_sources/data_source_window_edb.h"
#include "app/data_sources/data_source_window_edb_names.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_window_names.h"
#include "app/frame/frame.h"
#include "app/print_windows/input_print_window_names.h"
#include "data/edb/csv_import.h"
#include "data/support/kind_fixtures.h"
#include "document/label_document.h"
#include "editor/combined/combined_data_window_names.h"
#include "platform/text.h"
#include "support/source_window_fixture.h"

namespace app = qb::app;
namespace doc = qb::document;
using qb::platform::gbk;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class EdbSourceWindowTest : public qb::apptest::SourceWindowTest {
 protected:
  void SetUp() override {
    SourceWindowTest::SetUp();
    // The working definition is shared by the whole program, so it is emptied here to keep one
    // test's source from showing up in the next.
    app::workingSourceDefinition() = {};
    qb::data::testing::makeGoodsCsv(folder_.path() / "goods.csv");
    std::string error;
    ASSERT_TRUE(qb::data::edb::convertCsvToEdb((folder_.path() / "goods.csv").string(),
                                               (folder_.path() / "goods.edb").string(), "pw", error))
        << error;
  }
  // Builds a definition of goods.edb as a label would hold it. Field numbers count from 0 into
  // allFieldNames, so {1} means 名称. The record count is taken as given and not worked out from the
  // range, so callers keep the two in step: "5-10" includes both ends and goes with 6.
  doc::DataSourceDef stored(const std::string& range, doc::IntList fields, int count) {
    doc::DataSourceDef def;
    def.kind = 6;
    def.edb.path = fixturePath("goods.edb");
    def.edb.password = "pw";
    def.edb.allFieldNames = {"code", gbk("名称"), "qty", "price"};
    def.edb.fieldNumbers = std::move(fields);
    def.edb.range = range;
    def.recordCount = count;
    return def;
  }
};

TEST_F(EdbSourceWindowTest, ARestoredRangeListsOnlyItsCountUntilAConnect) {
  useSource(stored("5-10", {1}, 6));
  app::EdbSourceWindow window(app::labelDocument());
  EXPECT_TRUE(child<QRadioButton>(window, qb::app::data_source_window_edb::范围单选框edb)->isChecked());
  EXPECT_EQ(child<QLineEdit>(window, qb::app::data_source_window_edb::开始edb)->text(), u("5"));
  EXPECT_EQ(child<QLineEdit>(window, qb::app::data_source_window_edb::结束edb)->text(), u("10"));
  EXPECT_EQ(child<QLabel>(window, qb::app::source_window::数量标签)->text(), u("共: 6 条记录"));
  auto* fields = child<QListWidget>(window, qb::app::data_source_window_edb::字段列表框);
  ASSERT_EQ(fields->count(), 4);
  EXPECT_EQ(fields->item(1)->checkState(), Qt::Checked);
  fields->setCurrentRow(1);
  // Before a connect the list has as many rows as the stored count, but it starts at the file's
  // first record and not at the range's start: the six rows are records 1 to 6, although the range
  // is 5-10.
  EXPECT_EQ(gridColumn(window, qb::app::data_source_window_edb::edb超级框, 0),
            (QStringList{u("条码纸"), u("碳带"), u("标签"), u("x"), u("行5"), u("行6")}));
  EXPECT_EQ(gridTitles(window, qb::app::data_source_window_edb::edb超级框), QStringList{QString()});
}

TEST_F(EdbSourceWindowTest, ARestoredSourceChangedToAnotherFileStoresThatFile) {
  writeFile("prices.csv", qb::apptest::gbkBytes("品名,单价\r\n铅笔,1.5\r\n橡皮,0.8\r\n"));
  std::string error;
  ASSERT_TRUE(qb::data::edb::convertCsvToEdb((folder_.path() / "prices.csv").string(),
                                             (folder_.path() / "prices.edb").string(), "", error))
      << error;
  // The old range 5-10 cannot fit the new file, which has two records, so the connect has to drop
  // it and go back to all records.
  useSource(stored("5-10", {1}, 6));
  app::EdbSourceWindow window(app::labelDocument());
  child<QLineEdit>(window, qb::app::source_window::文件名编辑框)
      ->setText(qb::platform::toQString(fixturePath("prices.edb")));
  // prices.edb was made without a password; the restored "pw" has to go before the connect.
  child<QLineEdit>(window, qb::app::source_window::密码编辑框)->clear();
  QTest::mouseClick(child<QPushButton>(window, qb::app::source_window::连接按钮), Qt::LeftButton);
  EXPECT_TRUE(child<QRadioButton>(window, qb::app::data_source_window_edb::全部单选框edb)->isChecked());
  auto* fields = child<QListWidget>(window, qb::app::data_source_window_edb::字段列表框);
  ASSERT_EQ(fields->count(), 2);
  EXPECT_EQ(fields->item(0)->text(), u("品名"));
  fields->item(1)->setCheckState(Qt::Checked);
  window.confirm();
  const doc::DataSourceDef& def = storedDefinition();
  EXPECT_EQ(def.edb.path, fixturePath("prices.edb"));
  EXPECT_EQ(def.edb.password, "");
  EXPECT_EQ(def.edb.allFieldNames, (std::vector<std::string>{gbk("品名"), gbk("单价")}));
  EXPECT_EQ(def.edb.fieldNumbers, (doc::IntList{1}));
  EXPECT_EQ(def.fieldNames, (std::vector<std::string>{gbk("单价")}));
  // An empty range stands for all records, and the count is then that of the file, 2.
  EXPECT_EQ(def.edb.range, "");
  EXPECT_EQ(def.recordCount, 2);
  // There is one sample for each field of the file, chosen or not: only 单价 is checked, yet sample
  // 0 is the 品名 of the first record.
  ASSERT_EQ(def.sampleValues.size(), 2u);
  EXPECT_EQ(def.sampleValues[0], gbk("铅笔"));
}

TEST_F(EdbSourceWindowTest, ConnectListsTheFileAndOkStoresItsFieldsAndPassword) {
  useSource({});
  app::EdbSourceWindow window(app::labelDocument());
  child<QLineEdit>(window, qb::app::source_window::文件名编辑框)
      ->setText(qb::platform::toQString(fixturePath("goods.edb")));
  child<QLineEdit>(window, qb::app::source_window::密码编辑框)->setText(u("pw"));
  QTest::mouseClick(child<QPushButton>(window, qb::app::source_window::连接按钮), Qt::LeftButton);
  EXPECT_EQ(statusText(window, qb::app::data_source_window_edb::edb状态条), u(" 数据库连接成功！"));
  EXPECT_EQ(child<QLabel>(window, qb::app::source_window::数量标签)->text(), u("共: 25 条记录"));
  auto* fields = child<QListWidget>(window, qb::app::data_source_window_edb::字段列表框);
  ASSERT_EQ(fields->count(), 4);
  EXPECT_EQ(fields->item(1)->text(), u("名称"));
  fields->setCurrentRow(1);
  const QStringList values = gridColumn(window, qb::app::data_source_window_edb::edb超级框, 0);
  // The file has 25 records, but the preview stops after 20 and adds a row of dots, which makes
  // 21.
  ASSERT_EQ(values.size(), 21);
  EXPECT_EQ(values[20], u("......"));
  // Selecting all and then inverting leaves no field checked, whatever was checked before, so the
  // two checks below give exactly {0, 1}.
  QTest::mouseClick(child<QPushButton>(window, qb::app::source_window::全选按钮), Qt::LeftButton);
  QTest::mouseClick(child<QPushButton>(window, qb::app::source_window::反选按钮), Qt::LeftButton);
  fields->item(0)->setCheckState(Qt::Checked);
  fields->item(1)->setCheckState(Qt::Checked);
  QTest::mouseClick(child<QRadioButton>(window, qb::app::data_source_window_edb::范围单选框edb),
                    Qt::LeftButton);
  // Only the start is typed. The end is the file's last record, so the stored range is "3-25" and
  // the count 25 - 3 + 1 = 23.
  child<QLineEdit>(window, qb::app::data_source_window_edb::开始edb)->setText(u("3"));
  // A password typed after the connect is not the one the file opened with.
  child<QLineEdit>(window, qb::app::source_window::密码编辑框)->setText(u("other"));
  qb::apptest::screenshot(window, "edb_source_window");
  QTest::mouseClick(child<QPushButton>(window, qb::app::source_window::确认), Qt::LeftButton);

  const doc::DataSourceDef& def = storedDefinition();
  EXPECT_EQ(def.kind, 6);
  EXPECT_EQ(def.edb.path, fixturePath("goods.edb"));
  EXPECT_EQ(def.edb.password, "pw");
  EXPECT_EQ(def.edb.fieldNumbers, (doc::IntList{0, 1}));
  EXPECT_EQ(def.fieldNames, (std::vector<std::string>{"code", gbk("名称")}));
  EXPECT_EQ(def.edb.allFieldNames.size(), 4u);
  EXPECT_EQ(def.edb.range, "3-25");
  EXPECT_EQ(def.recordCount, 23);
  ASSERT_EQ(def.sampleValues.size(), 4u);
  // Samples come from the first record of the range: 标签 is the name in record 3, not in record 1.
  EXPECT_EQ(def.sampleValues[1], gbk("标签"));
}

TEST_F(EdbSourceWindowTest, ARelativeNameConnectsAndStoresAgainstTheLabelsFolder) {
  useSource({});
  // The label's folder is what a relative name is resolved against, so the label needs a path
  // before the connect. The name is stored as typed, without the folder.
  qb::app::labelDocument().currentFilePath = fixturePath("label.qbx");
  app::EdbSourceWindow window(app::labelDocument());
  child<QLineEdit>(window, qb::app::source_window::文件名编辑框)->setText(u("goods.edb"));
  child<QLineEdit>(window, qb::app::source_window::密码编辑框)->setText(u("pw"));
  window.connectSource();
  EXPECT_EQ(statusText(window, qb::app::data_source_window_edb::edb状态条), u(" 数据库连接成功！"));
  window.confirm();
  EXPECT_EQ(storedDefinition().kind, 6);
  EXPECT_EQ(storedDefinition().edb.path, "goods.edb");
  EXPECT_EQ(storedDefinition().recordCount, 25);
}

// Three windows are opened in turn on the same stored source. An untouched window leaves it alone
// on confirm, a wrong password is reported and empties the field list, and a name with no file
// behind it withdraws the source.
TEST_F(EdbSourceWindowTest, FailuresAreReportedAndOkKeepsOrWithdrawsAsTheFileSays) {
  useSource(stored("", {0}, 25));
  {
    app::EdbSourceWindow window(app::labelDocument());
    window.confirm();  // never connected: nothing changes
    EXPECT_EQ(storedDefinition(), stored("", {0}, 25));
  }
  {
    app::EdbSourceWindow window(app::labelDocument());
    // This window is closed without a confirm, so the failed connect cannot reach the stored
    // definition.
    child<QLineEdit>(window, qb::app::source_window::密码编辑框)->setText(u("wrong"));
    window.connectSource();
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_EQ(dialogs_.messages()[0].text, u("数据库打开失败！"));
    EXPECT_EQ(statusText(window, qb::app::data_source_window_edb::edb状态条), u(" 数据库连接失败！"));
    EXPECT_EQ(child<QListWidget>(window, qb::app::data_source_window_edb::字段列表框)->count(), 0);
  }
  app::EdbSourceWindow window(app::labelDocument());
  child<QLineEdit>(window, qb::app::source_window::文件名编辑框)->setText(u("/nowhere/none.edb"));
  window.confirm();
  // Kind 0 means that the label has no data source any more. Confirming was enough for that; no
  // connect was tried by hand.
  EXPECT_EQ(storedDefinition().kind, 0);
}

}  // namespace
