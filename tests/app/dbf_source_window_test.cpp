/*
 * Drives the DBF data source window as a user would: useSource puts a definition in place, a
 * window is built on the current label, its controls are clicked or its methods called, and
 * storedDefinition shows what OK wrote. The definition is read while the window is built, so
 * useSource has to come before the constructor. A stored statement runs during construction,
 * whereas a stored file and range wait for a connect. Rows come from a goods.dbf written anew for
 * each test.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest/QTest>
#include <filesystem>

#include "app/data_sources/data_source_window_dbf.h"
#include "app/data_sources/data_source_window_dbf_names.h"
#include "app/data_sources/data_source_window_edb_names.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_window_names.h"
#include "app/frame/frame.h"
#include "app/print_windows/input_print_window_names.h"
#include "data/support/kind_fixtures.h"
#include "document/label_document.h"
#include "editor/combined/combined_data_window_names.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/source_window_fixture.h"

namespace app = qb::app;
namespace doc = qb::document;
using qb::platform::gbk;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class DbfSourceWindowTest : public qb::apptest::SourceWindowTest {
 protected:
  void SetUp() override {
    SourceWindowTest::SetUp();
    // The working definition is reached through a free function and outlives any one window, so it
    // is emptied to keep one test's choices out of the next.
    app::workingSourceDefinition() = {};
    qb::data::testing::makeGoodsDbf(folder_.path() / "goods.dbf");
  }
  // Builds a definition as a label would hold it. The count of 5 fits the range 3-7 (7 - 3 + 1)
  // and differs from the file's 25 records, so a test can tell a stored count from a freshly read
  // one.
  doc::DataSourceDef stored(const std::string& range, doc::IntList fields) {
    doc::DataSourceDef def;
    def.kind = 7;
    def.dbf.path = fixturePath("goods.dbf");
    def.dbf.allFieldNames = {"code", gbk("名称"), "qty", "price"};
    def.dbf.fieldNumbers = std::move(fields);
    def.dbf.range = range;
    def.dbf.driver = 3;
    def.recordCount = 5;
    return def;
  }
};

TEST_F(DbfSourceWindowTest, ARestoredDefinitionConnectsOnDemandAndOkStoresTheNewChoice) {
  // Field numbers start at zero: {1, 3} ticks 名称 and price, so item 1 is checked and item 2, qty,
  // is not.
  useSource(stored("3-7", {1, 3}));
  app::DbfSourceWindow window(qb::app::labelDocument());
  auto* fields = child<QListWidget>(window, qb::app::data_source_window_dbf::字段列表框);
  ASSERT_EQ(fields->count(), 4);
  EXPECT_EQ(fields->item(1)->checkState(), Qt::Checked);
  EXPECT_EQ(fields->item(2)->checkState(), Qt::Unchecked);
  EXPECT_EQ(child<QComboBox>(window, qb::app::data_source_window_dbf::连接驱动组合框)->currentIndex(), 3);
  EXPECT_TRUE(child<QRadioButton>(window, qb::app::data_source_window_dbf::范围单选框dbf)->isChecked());
  EXPECT_EQ(child<QLabel>(window, qb::app::source_window::数量标签)->text(), u("共: 5 条记录"));
  EXPECT_FALSE(window.state().connection.isOpen());

  QTest::mouseClick(child<QPushButton>(window, qb::app::source_window::连接按钮), Qt::LeftButton);
  EXPECT_EQ(statusText(window, qb::app::data_source_window_dbf::dbf状态条), u(" 数据库连接成功！"));
  // Connecting drops the restored range: the choice moves to all records and the count goes from
  // the stored 5 to the file's 25.
  EXPECT_TRUE(child<QRadioButton>(window, qb::app::data_source_window_dbf::全部单选框dbf)->isChecked());
  EXPECT_EQ(child<QLabel>(window, qb::app::source_window::数量标签)->text(), u("共: 25 条记录"));
  fields->setCurrentRow(1);
  const QStringList values = gridColumn(window, qb::app::data_source_window_dbf::dbf超级框, 0);
  // The preview holds 20 of the 25 values and a closing row of dots, 21 in all.
  ASSERT_EQ(values.size(), 21);
  EXPECT_EQ(values.mid(0, 3), (QStringList{u("条码纸"), u("碳带"), u("标签")}));
  EXPECT_EQ(values[20], u("......"));
  // The restored ticks do not survive connecting, so this one alone must end up in fieldNumbers;
  // field 3 is gone.
  fields->item(1)->setCheckState(Qt::Checked);
  child<QComboBox>(window, qb::app::data_source_window_dbf::连接驱动组合框)->setCurrentIndex(0);
  qb::apptest::screenshot(window, "dbf_source_window");
  QTest::mouseClick(child<QPushButton>(window, qb::app::source_window::确认), Qt::LeftButton);

  const doc::DataSourceDef& def = storedDefinition();
  EXPECT_EQ(def.kind, 7);
  EXPECT_EQ(def.dbf.path, fixturePath("goods.dbf"));
  EXPECT_EQ(def.dbf.fieldNumbers, (doc::IntList{1}));
  EXPECT_EQ(def.fieldNames, (std::vector<std::string>{gbk("名称")}));
  EXPECT_EQ(def.dbf.allFieldNames, (std::vector<std::string>{"code", gbk("名称"), "qty", "price"}));
  EXPECT_EQ(def.dbf.range, "");
  EXPECT_EQ(def.recordCount, 25);
  EXPECT_EQ(def.dbf.driver, 0);
  // Samples cover all four columns, not just the ticked one, and are indexed by field number,
  // unlike fieldNames, which lists only the chosen field.
  ASSERT_EQ(def.sampleValues.size(), 4u);
  EXPECT_EQ(def.sampleValues[1], gbk("条码纸"));
}

TEST_F(DbfSourceWindowTest, OkBeforeAnyConnectionKeepsTheStoredDefinition) {
  useSource(stored("", {0}));
  const std::size_t stepsBefore = historySteps();
  app::DbfSourceWindow window(qb::app::labelDocument());
  child<QLineEdit>(window, qb::app::source_window::文件名编辑框)->setText(u("other.dbf"));
  window.confirm();
  EXPECT_EQ(storedDefinition(), stored("", {0}));
  // An edited file name without a connection must not add an undo step either.
  EXPECT_EQ(historySteps(), stepsBefore);
}

TEST_F(DbfSourceWindowTest, AStoredStatementRunsAtOnceAndItsColumnsAreTheFields) {
  // The range text also carries statements: what follows "sql|" is run. Here qty >= 24 leaves rows
  // 24 and 25, hence two records, and the two selected columns replace the stored field list {0}
  // with {0, 1}.
  useSource(stored(gbk("sql|select code, 名称 from [goods.dbf] where qty >= 24"), {0}));
  app::DbfSourceWindow window(qb::app::labelDocument());
  EXPECT_TRUE(child<QRadioButton>(window, qb::app::data_source_window_dbf::sql单选框_dbf)->isChecked());
  EXPECT_FALSE(child<QListWidget>(window, qb::app::data_source_window_dbf::字段列表框)->isEnabled());
  EXPECT_EQ(gridTitles(window, qb::app::data_source_window_dbf::dbf超级框),
            (QStringList{u("code"), u("名称")}));
  EXPECT_EQ(gridColumn(window, qb::app::data_source_window_dbf::dbf超级框, 1),
            (QStringList{u("行24"), u("行25")}));
  EXPECT_EQ(child<QLabel>(window, qb::app::source_window::数量标签)->text(), u("共有2条数据！"));
  EXPECT_EQ(statusText(window, qb::app::data_source_window_dbf::dbf状态条), u(" 连接表共有2个字段！"));
  window.confirm();
  EXPECT_EQ(storedDefinition().dbf.fieldNumbers, (doc::IntList{0, 1}));
  EXPECT_EQ(storedDefinition().recordCount, 2);
  EXPECT_EQ(storedDefinition().sampleValues, (std::vector<std::string>{"24", gbk("行24")}));
}

TEST_F(DbfSourceWindowTest, FileNamesLongerThanSixteenBytesAreRefused) {
  struct NameCase {
    std::string name;
    bool connects;
  };
  // The limit counts bytes and leaves out the extension. The letters a to p make 16 and connect; a
  // to q make 17 and are refused. The third name has only 15 characters, but its two Chinese ones
  // take 2 bytes each in GBK: 2 * 2 + 13 = 17.
  const NameCase cases[] = {
      {"abcdefghijklmnop.dbf", true},
      {"abcdefghijklmnopq.dbf", false},
      {"标签abcdefghijklm.dbf", false},
  };
  for (const NameCase& c : cases) {
    const std::filesystem::path file = qb::platform::toNativePath(fixturePath(c.name));
    std::filesystem::copy_file(folder_.path() / "goods.dbf", file,
                               std::filesystem::copy_options::overwrite_existing);
    useSource({});
    // Drops the previous case's messages, because a refused name is expected to give exactly one.
    dialogs_ = {};
    app::DbfSourceWindow window(qb::app::labelDocument());
    child<QLineEdit>(window, qb::app::source_window::文件名编辑框)
        ->setText(qb::platform::toQString(fixturePath(c.name)));
    window.connectSource();
    EXPECT_EQ(window.state().connection.isOpen(), c.connects) << c.name;
    if (!c.connects) {
      ASSERT_EQ(dialogs_.messages().size(), 1u) << c.name;
      EXPECT_EQ(dialogs_.messages()[0].text, u("DBF文件名的长度不能大于16！"));
      EXPECT_EQ(statusText(window, qb::app::data_source_window_dbf::dbf状态条), u(" 数据库连接失败！"));
    }
  }
}

TEST_F(DbfSourceWindowTest, ConnectWithoutAFileAsksForOneAndAVanishedFileWithdrawsTheKind) {
  {
    useSource({});
    app::DbfSourceWindow empty(qb::app::labelDocument());
    empty.connectSource();
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_EQ(dialogs_.messages()[0].text, u("请选择要打开dbf数据库文件！"));
  }
  useSource(stored("", {0}));
  app::DbfSourceWindow window(qb::app::labelDocument());
  window.connectSource();
  // Without an open connection confirm would leave the definition untouched, and the check for the
  // vanished file would prove nothing.
  ASSERT_TRUE(window.state().connection.isOpen());
  std::filesystem::remove(folder_.path() / "goods.dbf");
  window.confirm();
  EXPECT_EQ(storedDefinition().kind, 0);
  EXPECT_EQ(storedDefinition().dbf.path, fixturePath("goods.dbf"));
}

}  // namespace
