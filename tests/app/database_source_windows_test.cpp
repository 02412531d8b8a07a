// The windows of the database kinds on the real main window, reached through
// the data-source wizard: every kind the wizard offers opens its window; the
// SQLite window over SQLite files made here; the custom window through the
// SQLite ODBC driver; SQL Server, Oracle and DB2, whose statements the
// stand-in driver cannot run, over a recording backend that answers them and
// keeps every statement and connection text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <map>

#include "app/data_sources/data_source_window_access_names.h"
#include "app/data_sources/data_source_window_custom_names.h"
#include "app/data_sources/data_source_window_db2_names.h"
#include "app/data_sources/data_source_window_mysql_names.h"
#include "app/data_sources/data_source_window_oracle_names.h"
#include "app/data_sources/data_source_window_sqlite_names.h"
#include "app/data_sources/data_source_window_sqlserver_names.h"
#include "app/data_sources/data_source_wizard_names.h"
#include "app/data_sources/database_source_window.h"
#include "app/data_sources/source_connection.h"
#include "app/data_sources/source_window_names.h"
#include "app/frame/command_registry.h"
#include "app/frame/main_window_names.h"
#include "app/print_windows/input_print_window_names.h"
#include "app/shell/main_window.h"
#include "data/support/kind_fixtures.h"
#include "data/support/source_fixtures.h"
#include "editor/combined/combined_data_window_names.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "support/database_window_driver.h"

namespace app = qb::app;
namespace db = qb::data::db;
namespace document = qb::document;
using namespace qb::apptest;
using qb::platform::gbk;

namespace {

// Wraps a UTF-8 literal of this source as a QString, so Chinese captions and cell texts can be
// compared with what the widgets hold.
QString u(const char* s) { return QString::fromUtf8(s); }

// zone (made first, listed after goods), goods: 25 rows (code, 名称, qty,
// price), 库存: 3 rows, and a view.
void makeShop(const std::filesystem::path& file) {
  // goods is the second table made and the view comes last, so a list sorted by name can be told
  // from one in creation order. zone stays empty.
  std::string sql =
      "create table zone(z text);create table goods(code integer, 名称 text, qty integer, price real);";
  // Row i holds code 690000+i, name 标签纸i, qty i%7 and price i.5. Row 3 is thus 690003, 标签纸3, 3,
  // 3.5, and row 10 has qty 3 again. The expected samples and counts below are worked out from
  // this rule, so changing it changes them.
  for (int i = 1; i <= 25; ++i)
    sql += "insert into goods values(" + std::to_string(690000 + i) + ",'标签纸" + std::to_string(i) + "'," +
           std::to_string(i % 7) + "," + std::to_string(i) + ".5);";
  sql += "create table 库存(编号 text, 数量 integer);insert into 库存 values('A',1),('B',2),('C',3);";
  sql += "create view cheap as select * from goods where price < 5;";
  qb::data::testing::makeSqliteDatabase(file, sql);
}

// Puts shop.sdb into the test's folder before each test and keeps its full name in path, the text
// typed into the window's file box. Tests that need another place or a missing file build their
// own name from folder.
class SqliteWindowTest : public DatabaseWindowTest {
 protected:
  void SetUp() override {
    DatabaseWindowTest::SetUp();
    makeShop(folder / "shop.sdb");
    path = QString::fromStdString((folder / "shop.sdb").string());
  }
  QString path;
};

// The caption of the SQLite window, which throughWizard and reopen are given along with the steps
// to run on it.
constexpr const char* kSqlite = "数据源窗口_Sqlite 数据库";

TEST_F(SqliteWindowTest, ConnectListsTablesFieldsAndValuesAndOkStoresTheRange) {
  // The steps run on the window inside this call, and what they stored is checked after it
  // returns. An ASSERT in the lambda leaves just the lambda, so the steps after it, the click on
  // OK included, are skipped while the test itself goes on.
  const bool finished = throughWizard(qb::app::data_source_wizard::Sqlite单选框, kSqlite, [&](QWidget& w) {
    // The group with the tables and fields is disabled until a connection has been made.
    EXPECT_FALSE(qb::platform::findControl<QWidget>(w, qb::app::source_window::分组框2)->isEnabled());
    typeInto(w, qb::app::source_window::文件名编辑框, path);
    click(w, qb::app::data_source_window_sqlite::连接);
    // Sorted by name, goods comes before zone although zone was made first, and 库存 follows the
    // ASCII names. The view cheap is left out.
    EXPECT_EQ(items(w, qb::app::source_window::表名列表框),
              (QStringList{u("goods"), u("zone"), u("库存")}));  // by name, no view
    // Connecting ticks the first table by itself, so the fields, the count and the values checked
    // next are those of goods without a click.
    EXPECT_EQ(ticked(w, qb::app::source_window::表名列表框), std::vector<int>{0});
    EXPECT_EQ(items(w, qb::app::source_window::字段名列表框),
              (QStringList{u("code"), u("名称"), u("qty"), u("price")}));
    EXPECT_EQ(labelText(w, qb::app::source_window::数量标签), u("共: 25 条记录"));
    const QStringList codes = column(w, qb::app::data_source_window_sqlite::Sqlite超级框, 0);
    // The grid holds 20 of the 25 values and a closing "......" line, 21 in all. The size is
    // asserted first because front() and back() need a list that is not empty.
    ASSERT_EQ(codes.size(), 21);
    EXPECT_EQ(codes.front(), u("690001"));
    EXPECT_EQ(codes.back(), u("......"));
    // A click on a field shows that column alone in the grid, while a tick chooses the field for
    // the source. Here 名称 is clicked to look at it; the two ticks below decide what is stored.
    clickItem(w, qb::app::source_window::字段名列表框, 1);
    EXPECT_EQ(titles(w, qb::app::data_source_window_sqlite::Sqlite超级框), QStringList{u("名称")});
    EXPECT_EQ(column(w, qb::app::data_source_window_sqlite::Sqlite超级框, 0).at(2), u("标签纸3"));
    tick(w, qb::app::source_window::字段名列表框, 1);
    tick(w, qb::app::source_window::字段名列表框, 3);
    // Choosing the range fills its end with the record count of the table, 25, before anything is
    // typed.
    click(w, qb::app::data_source_window_sqlite::范围单选框Sqlite);
    EXPECT_EQ(qb::platform::findControl<QLineEdit>(w, qb::app::data_source_window_sqlite::结束Sqlite)->text(),
              u("25"));
    typeInto(w, qb::app::data_source_window_sqlite::开始Sqlite, u("3"));
    typeInto(w, qb::app::data_source_window_sqlite::结束Sqlite, u("7"));
    // Tab takes the focus out of the end box and so finishes the edit; the count is checked after
    // that. Both ends belong to the range: 3 to 7 is 7 - 3 + 1 = 5 records.
    QTest::keyClick(qb::platform::findControl<QLineEdit>(w, qb::app::data_source_window_sqlite::结束Sqlite),
                    Qt::Key_Tab);
    EXPECT_EQ(labelText(w, qb::app::source_window::数量标签), u("共: 5 条记录"));
    screenshot(w, "sqlite_source_window");
    click(w, qb::app::source_window::确认);
  });
  EXPECT_TRUE(finished);
  const document::DataSourceDef& def = source();
  // Kind numbers as these tests use them: 5 is SQL Server, 9 SQLite, 11 the custom connection, and
  // 0 a source without a kind.
  EXPECT_EQ(def.kind, 9);
  EXPECT_EQ(def.sqlite.path, qb::platform::fromQString(path));
  EXPECT_EQ(def.sqlite.table, "goods");
  // Field numbers are positions in the table counted from 0, so 1 and 3 are 名称 and price.
  EXPECT_EQ(def.sqlite.fieldNumbers, (document::IntList{1, 3}));
  // Names and values in the document are GBK bytes, so an expected Chinese text goes through gbk()
  // here, where widget texts go through u().
  EXPECT_EQ(def.fieldNames, (document::TextList{gbk("名称"), "price"}));
  EXPECT_EQ(def.sqlite.range, "3-7");
  EXPECT_EQ(def.recordCount, 5);
  // The sample is the first record of the range, row 3, with all four columns of the table and not
  // just the two ticked ones. Its qty is 3 % 7 = 3.
  EXPECT_EQ(def.sampleValues, (document::TextList{"690003", gbk("标签纸3"), "3", "3.5"}));

  // Opened again, the window shows the stored source as it was left.
  reopen(9, kSqlite, [&](QWidget& w) {
    // No click on connect is needed after reopening: the window has already read the file again
    // and found the stored table, fields and range.
    EXPECT_EQ(currentRow(w, qb::app::source_window::表名列表框), 0);
    EXPECT_EQ(ticked(w, qb::app::source_window::字段名列表框), (std::vector<int>{1, 3}));
    EXPECT_TRUE(
        qb::platform::findControl<QRadioButton>(w, qb::app::data_source_window_sqlite::范围单选框Sqlite)
            ->isChecked());
    EXPECT_EQ(qb::platform::findControl<QLineEdit>(w, qb::app::data_source_window_sqlite::开始Sqlite)->text(),
              u("3"));
    EXPECT_EQ(labelText(w, qb::app::source_window::数量标签), u("共: 5 条记录"));
    click(w, qb::app::source_window::取消);
  });
  // Cancel leaves the stored range as it was.
  EXPECT_EQ(source().sqlite.range, "3-7");
}

TEST_F(SqliteWindowTest, AStatementIsStoredOnlyOnceItRanAndGaveRows) {
  throughWizard(qb::app::data_source_wizard::Sqlite单选框, kSqlite, [&](QWidget& w) {
    typeInto(w, qb::app::source_window::文件名编辑框, path);
    click(w, qb::app::data_source_window_sqlite::连接);
    // With a statement as the source, the fields come from its result, so the field list of the
    // table is disabled.
    click(w, qb::app::data_source_window_sqlite::sql单选框1);
    EXPECT_FALSE(
        qb::platform::findControl<QListWidget>(w, qb::app::source_window::字段名列表框)->isEnabled());
    // A statement that writes never runs, and OK keeps the window open.
    typeInto(w, qb::app::data_source_window_sqlite::sql编辑框, u("delete from goods"));
    // OK runs the statement that is still in the box. The delete is refused with one message, and
    // the window has to stay open for the steps that follow.
    click(w, qb::app::source_window::确认);
    EXPECT_EQ(dialogs().messageTexts(), std::vector<QString>{u("执行Sql语句错误！")});
    ASSERT_TRUE(w.isVisible());
    // One that runs and gives no row changes nothing, without a word.
    const QString counted = labelText(w, qb::app::source_window::数量标签);
    const QStringList shown = column(w, qb::app::data_source_window_sqlite::Sqlite超级框, 0);
    typeInto(w, qb::app::data_source_window_sqlite::sql编辑框, u("select 名称 from goods where qty > 100"));
    click(w, qb::app::data_source_window_sqlite::Sqlite按钮);
    // Still the one message of the refused delete; the empty result added none.
    EXPECT_EQ(dialogs().messageTexts().size(), 1u);
    EXPECT_EQ(labelText(w, qb::app::source_window::数量标签), counted);
    EXPECT_EQ(column(w, qb::app::data_source_window_sqlite::Sqlite超级框, 0), shown);
    // A statement typed but not run yet runs at OK.
    typeInto(w, qb::app::data_source_window_sqlite::sql编辑框,
             u("select 名称, price from goods where qty = 3"));
    // The run button is not pressed for this last statement. OK has to run it itself, or the
    // source would be stored without the fields and the sample checked below.
    click(w, qb::app::source_window::确认);
  });
  const document::DataSourceDef& def = source();
  // A statement is kept in the range text behind the mark "sql|", in the place where a record
  // range such as "3-7" would stand.
  EXPECT_EQ(def.sqlite.range, gbk("sql|select 名称, price from goods where qty = 3"));
  // For a statement the numbers count the columns of its result: price is 1 here, although it is
  // column 3 of goods.
  EXPECT_EQ(def.sqlite.fieldNumbers, (document::IntList{0, 1}));
  EXPECT_EQ(def.fieldNames, (document::TextList{gbk("名称"), "price"}));
  // i % 7 is 3 for rows 3, 10, 17 and 24, hence four records. The first of them, row 3, gives the
  // sample.
  EXPECT_EQ(def.recordCount, 4);
  // The sample has just the two columns the statement selects, unlike a table source, whose sample
  // holds the whole record.
  EXPECT_EQ(def.sampleValues, (document::TextList{gbk("标签纸3"), "3.5"}));
}

TEST_F(SqliteWindowTest, AMissingFileOpensNothingAndOkWithdrawsTheKind) {
  throughWizard(qb::app::data_source_wizard::Sqlite单选框, kSqlite, [&](QWidget& w) {
    typeInto(w, qb::app::source_window::文件名编辑框,
             QString::fromStdString((folder / "absent.sdb").string()));
    click(w, qb::app::data_source_window_sqlite::连接);
    EXPECT_EQ(statusOf(w, qb::app::data_source_window_sqlite::Sqlite状态条), u(" Sqlite 打开失败！"));
    // SQLite by default creates a database file that is not there when it is opened. The failed
    // connection must not leave such an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "absent.sdb"));
    // OK still closes the window though nothing was connected; what becomes of the source is seen
    // in the object list.
    click(w, qb::app::source_window::确认);
  });
  EXPECT_EQ(doc().objectList.size(), 0u);  // the wizard withdrew the source that got no field
}

// The kind lines of the 数据库 page's tree, one per source.
QStringList kindLines(app::MainWindow& window) {
  QStringList lines;
  auto* tree = qb::platform::findControl<QTreeWidget>(window, qb::app::main_window::数据源树型框);
  if (!tree) return lines;
  for (QTreeWidgetItemIterator it(tree); *it; ++it)
    if ((*it)->text(0).startsWith(u("类型: "))) lines << (*it)->text(0);
  return lines;
}

// A stored source whose file is gone by OK loses its kind, and the 数据库
// page and the panel's source combos say so at once.
TEST_F(SqliteWindowTest, AStoredSourceWhoseFileIsGoneAtOkIsShownWithoutItsKind) {
  throughWizard(qb::app::data_source_wizard::Sqlite单选框, kSqlite, [&](QWidget& w) {
    typeInto(w, qb::app::source_window::文件名编辑框, path);
    click(w, qb::app::data_source_window_sqlite::连接);
    tick(w, qb::app::source_window::字段名列表框, 0);
    click(w, qb::app::source_window::确认);
  });
  ASSERT_EQ(source().kind, 9);
  EXPECT_EQ(kindLines(window()), QStringList{u("类型: Sqlite 数据库")});
  // Only the file name is changed, without a click on connect, so it is OK that has to find out
  // that the file cannot be opened.
  reopen(9, kSqlite, [&](QWidget& w) {
    typeInto(w, qb::app::source_window::文件名编辑框, QString::fromStdString((folder / "gone.sdb").string()));
    click(w, qb::app::source_window::确认);
  });
  // A source that was already stored stays in the document with kind 0, whereas a new one that got
  // no field is withdrawn altogether.
  EXPECT_EQ(source().kind, 0);
  EXPECT_EQ(kindLines(window()), QStringList{u("类型: 无数据库连接！")});
}

// Texts drawn on the label and bound on the wizard's last page show the
// first record of the range on the canvas, each its own field.
TEST_F(SqliteWindowTest, BoundTextsShowTheirFieldsOfTheFirstRecord) {
  // Two texts are drawn one below the other, from 400 to 1200 and from 1600 to 2400, so the boxes
  // do not overlap. They have to exist before the wizard opens, since its last page lists the
  // objects a field can be bound to.
  chooseTool(10);
  drag(at(500, 400), at(4000, 1200));
  chooseTool(10);
  drag(at(500, 1600), at(4000, 2400));
  ASSERT_EQ(objects(), 2);
  // The first lambda drives the SQLite window, the second the last page of the wizard, which is
  // reached once the window was closed with OK.
  const bool finished = throughWizard(
      qb::app::data_source_wizard::Sqlite单选框, kSqlite,
      [&](QWidget& w) {
        typeInto(w, qb::app::source_window::文件名编辑框, path);
        click(w, qb::app::data_source_window_sqlite::连接);
        tick(w, qb::app::source_window::字段名列表框, 1);  // 名称
        tick(w, qb::app::source_window::字段名列表框, 3);  // price
        click(w, qb::app::data_source_window_sqlite::范围单选框Sqlite);
        typeInto(w, qb::app::data_source_window_sqlite::开始Sqlite, u("3"));
        typeInto(w, qb::app::data_source_window_sqlite::结束Sqlite, u("7"));
        click(w, qb::app::source_window::确认);
      },
      [&](QWidget& wizard) {
        // The page lists just the ticked fields, so from here on price has index 1, not the 3 it
        // has in the table.
        ASSERT_EQ(items(wizard, qb::app::data_source_wizard::字段列表框),
                  (QStringList{u("名称"), u("price")}));
        ASSERT_EQ(items(wizard, qb::app::data_source_wizard::图形列表框).size(), 2);
        // The order matters: a tick binds the field to the object selected at that moment, so each
        // object is clicked before its field is ticked.
        clickItem(wizard, qb::app::data_source_wizard::图形列表框, 0);
        tick(wizard, qb::app::data_source_wizard::字段列表框, 0);
        clickItem(wizard, qb::app::data_source_wizard::图形列表框, 1);
        tick(wizard, qb::app::data_source_wizard::字段列表框, 1);
      });
  ASSERT_TRUE(finished);
  // Lets events that are still pending be handled before the drawn texts are read.
  QApplication::processEvents();
  // object() counts from 1 and objectList from 0: object(1) and objectList[0] are both the text
  // bound to 名称.
  EXPECT_EQ(object(1).text().source.fieldName, gbk("名称"));
  // Row 3 is the first of the range 3 to 7, so the texts show 标签纸3 and 3.5 and not the first row
  // of the table.
  EXPECT_EQ(doc().objectList[0].runtimeText, gbk("标签纸3"));
  EXPECT_EQ(doc().objectList[1].runtimeText, "3.5");
}

// A relative file name is read beside the saved label, wherever the program
// was started, and is stored as typed.
TEST_F(SqliteWindowTest, ARelativeNameIsReadBesideTheLabelFile) {
  // The folder is made before the database because SQLite creates files but no folders.
  const std::filesystem::path labels = folder / "labels";
  std::filesystem::create_directories(labels);
  makeShop(labels / "near.sdb");
  // The answer has to be waiting before the save command runs, as the command asks for a file
  // name. Saving gives the document the path that the relative name is read against.
  dialogs().answerFile(qb::platform::toQString((labels / "shop.qbx").string()));
  app::commands().run(app::Command::saveLabelCommand);
  ASSERT_EQ(doc().currentFilePath, (labels / "shop.qbx").string());
  // If the program ran in the labels folder, near.sdb would be found through the working directory
  // as well, and the test would prove nothing.
  ASSERT_NE(std::filesystem::current_path(), labels);

  throughWizard(qb::app::data_source_wizard::Sqlite单选框, kSqlite, [&](QWidget& w) {
    typeInto(w, qb::app::source_window::文件名编辑框, u("near.sdb"));
    click(w, qb::app::data_source_window_mysql::连接);
    EXPECT_EQ(items(w, qb::app::source_window::表名列表框), (QStringList{u("goods"), u("zone"), u("库存")}));
    tick(w, qb::app::source_window::字段名列表框, 0);
    click(w, qb::app::source_window::确认);
  });
  // The name is kept as typed and not turned into a full path.
  EXPECT_EQ(source().sqlite.path, "near.sdb");
  EXPECT_EQ(source().recordCount, 25);
  // A file here would mean that the name had been opened against the working directory, where
  // SQLite would have created it.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "near.sdb"));
}

// The wizard offers eleven kinds; each opens its own window.
TEST_F(DatabaseWindowTest, EveryKindOfTheWizardOpensItsWindow) {
  // Each radio button of the wizard with the caption its window must show. The test uses the plain
  // base fixture, because the windows are just opened and cancelled and need no database.
  const std::pair<qb::platform::ControlName, const char*> kinds[] = {
      {qb::app::data_source_wizard::文本文件单选框, "数据源窗口_文本文件(*.txt;*.csv)"},
      {qb::app::data_source_wizard::Excel单选框, "数据源窗口_Excel 文件(*.xls;*.xlsx)"},
      {qb::app::data_source_wizard::Access单选框, "数据源窗口_Access 数据库(*.mdb;*.accdb)"},
      {qb::app::data_source_wizard::MySQL单选框, "数据源窗口_MySQL 数据库"},
      {qb::app::data_source_wizard::SQLServer单选框, "数据源窗口_SQL Server 数据库"},
      {qb::app::data_source_wizard::EDB单选框, "数据源窗口_EDB数据库(*.edb)"},
      {qb::app::data_source_wizard::DBF单选框, "数据源窗口_DBF数据库(*.dbf)"},
      {qb::app::data_source_wizard::Oracle单选框, "数据源窗口_Oracle 数据库"},
      {qb::app::data_source_wizard::Sqlite单选框, kSqlite},
      {qb::app::data_source_wizard::DB2单选框, "数据源窗口_DB2 数据库"},
      {qb::app::data_source_wizard::自定义单选框, "自定义数据源窗口"},
  };
  for (const auto& [radio, caption] : kinds) {
    // Set by the steps themselves. If the window did not appear, none of the checks inside the
    // lambda would run, and the flag is what turns that into a failure.
    bool opened = false;
    throughWizard(radio, caption, [&](QWidget& w) {
      opened = true;
      // The window has to fit a screen of 1024 by 768. The width is taken from the size hint, the
      // height from the size the window really has.
      EXPECT_LE(w.sizeHint().width(), 1024) << caption;
      EXPECT_LE(w.size().height(), 768) << caption;
      // Reports every control without an accessible name as a failure of its own, so one run shows
      // them all.
      for (const std::string& name : controlsWithoutAccessibleName(w))
        ADD_FAILURE() << caption << ": " << name;
      // The picture is named after the radio button, which differs from kind to kind, so no
      // picture replaces another.
      screenshot(w, std::string("open_") + std::string(radio.utf8()));
      QTest::mouseClick(qb::platform::findControl<QAbstractButton>(w, qb::app::source_window::取消),
                        Qt::LeftButton);
    });
    EXPECT_TRUE(opened) << caption;
  }
}

// Custom connection texts through the SQLite ODBC driver.
class CustomWindowTest : public SqliteWindowTest {
 protected:
  // The shop file comes from the base fixture. The driver registration goes into a temporary
  // folder of its own, which as a member exists before SetUp runs; it provides the name SQLite3
  // that the connection text uses.
  void SetUp() override {
    SqliteWindowTest::SetUp();
    qb::data::testing::registerSqliteOdbcDrivers(odbc.path());
  }
  qb::data::testing::TempFolder odbc;
};

TEST_F(CustomWindowTest, AnOdbcTextListsReadsAndStores) {
  const QString text =
      u("Driver={SQLite3};Database=") + QString::fromStdString((folder / "shop.sdb").string());
  throughWizard(qb::app::data_source_wizard::自定义单选框, "自定义数据源窗口", [&](QWidget& w) {
    typeInto(w, qb::app::data_source_window_custom::连接文本编辑框, text);
    click(w, qb::app::data_source_window_custom::自定义连接);
    EXPECT_EQ(statusOf(w, qb::app::data_source_window_custom::自定义状态条), u(" 数据库连接成功！"));
    // In the order the driver lists them.
    EXPECT_EQ(items(w, qb::app::data_source_window_access::表名列表框),
              (QStringList{u("zone"), u("goods"), u("库存")}));
    clickItem(w, qb::app::data_source_window_access::表名列表框, 2);
    EXPECT_EQ(items(w, qb::app::data_source_window_access::字段名列表框),
              (QStringList{u("编号"), u("数量")}));
    EXPECT_EQ(labelText(w, qb::app::input_print_window::数量标签), u("共: 3 条记录"));
    // Three values are below the limit of the grid, so the list is complete and has no closing
    // "......" line.
    clickItem(w, qb::app::data_source_window_access::字段名列表框, 0);
    EXPECT_EQ(column(w, qb::app::data_source_window_custom::自定义超级框, 0),
              (QStringList{u("A"), u("B"), u("C")}));
    click(w, qb::app::data_source_window_custom::sql单选框1);
    // 数量 > 1 holds for B and C, which gives two records with B as the first.
    typeInto(w, qb::app::data_source_window_custom::sql编辑框, u("select 编号 from 库存 where 数量 > 1"));
    click(w, qb::app::data_source_window_custom::自定义SQL执行按钮);
    // The count of a statement is worded differently from the count of a table above, so the two
    // texts cannot be swapped.
    EXPECT_EQ(labelText(w, qb::app::input_print_window::数量标签), u("共: 2条数据！"));
    screenshot(w, "custom_source_window");
    click(w, qb::editor::combined_data_window::确认);
  });
  const document::DataSourceDef& def = source();
  EXPECT_EQ(def.kind, 11);
  EXPECT_EQ(def.custom.connectionString, qb::platform::fromQString(text));
  // The table that was clicked is stored next to the statement, but the field names, the count and
  // the sample come from the statement's result.
  EXPECT_EQ(def.custom.table, gbk("库存"));
  EXPECT_EQ(def.custom.range, gbk("sql|select 编号 from 库存 where 数量 > 1"));
  EXPECT_EQ(def.fieldNames, document::TextList{gbk("编号")});
  EXPECT_EQ(def.recordCount, 2);
  EXPECT_EQ(def.sampleValues, document::TextList{"B"});
}

TEST_F(CustomWindowTest, ATextThatDoesNotConnectStoresNothing) {
  // The first text names a driver that is not registered, the second gives the path of a library
  // where a registered name belongs. Both have to end in the same failure status.
  for (const char* text : {"Driver={Not Installed};Database=x", "DRIVER=/tmp/evil.so;Database=x"}) {
    throughWizard(qb::app::data_source_wizard::自定义单选框, "自定义数据源窗口", [&](QWidget& w) {
      typeInto(w, qb::app::data_source_window_custom::连接文本编辑框, u(text));
      click(w, qb::app::data_source_window_custom::自定义连接);
      EXPECT_EQ(statusOf(w, qb::app::data_source_window_custom::自定义状态条), u(" 数据库连接失败！"))
          << text;
      // After a failed connection the group stays disabled, just as before the first attempt.
      EXPECT_FALSE(qb::platform::findControl<QWidget>(w, qb::app::source_window::分组框2)->isEnabled())
          << text;
      click(w, qb::editor::combined_data_window::确认);
    });
    // The list has to be empty after each pass, so the second text also starts from a document
    // without a source.
    EXPECT_TRUE(doc().objectList.empty()) << text;
  }
}

// A backend that answers the statements of a table it was given and keeps
// every statement it is sent; any other statement fails.
class RecordingBackend final : public db::DbBackend {
 public:
  using Answers =
      std::map<std::string, std::pair<std::vector<std::string>, std::vector<std::vector<std::string>>>>;
  // The log is borrowed and must outlive the backend. The answers map the exact text of a
  // statement to its column names and rows; listingFails makes the table listing fail although the
  // connection opens.
  RecordingBackend(Answers answers, std::vector<std::string>* log, bool listingFails = false)
      : answers_(std::move(answers)), log_(log), listingFails_(listingFails) {}
  // Opening succeeds whatever the attributes are, so a failure seen in a window comes from a
  // statement or from the listing.
  bool open(const db::ConnectionAttributes&) override { return true; }
  bool isOpen() const override { return true; }
  void close() override {}
  // The statement is logged before it is looked up, so failing ones are in the log too. The lookup
  // is by exact text: a changed blank or quote makes the statement unknown, and the null cursor
  // stands for its failure.
  std::unique_ptr<db::DbCursor> query(std::string_view statement) override {
    log_->emplace_back(statement);
    const auto found = answers_.find(std::string(statement));
    if (found == answers_.end()) return nullptr;
    auto rows = std::make_unique<db::ResultRows>(found->second.first);
    // Rows are handed on with the length they were given. numbered() yields one value per row even
    // where the answer names two columns, which is enough when a test reads the first column.
    for (const auto& row : found->second.second) {
      std::vector<db::DbValue> values;
      // Every value is handed over as text, numbers and counts such as "30" included.
      for (const std::string& v : row) values.push_back(db::DbValue::ofText(v));
      rows->addRow(std::move(values));
    }
    return rows;
  }
  // Leaves "(tables)" in the log, so a test that compares the whole log would notice a listing
  // through the driver where a catalogue statement is expected.
  std::vector<std::string> listTables(bool) override {
    log_->push_back("(tables)");
    return {};
  }
  // No value means that the listing failed, which differs from an empty list, a database without
  // tables. The failing case returns before anything is logged.
  std::optional<std::vector<std::string>> tableListing(bool system) override {
    if (listingFails_) return std::nullopt;
    return listTables(system);
  }
  std::string lastError() const override { return {}; }

 private:
  Answers answers_;
  std::vector<std::string>* log_;
  bool listingFails_;
};

// Replaces the program's way of opening a connection by one that hands out recording backends, and
// gathers what they are sent in connections and statements.
class ServerWindowTest : public DatabaseWindowTest {
 protected:
  void TearDown() override {
    // The installed maker captures this fixture, so it must be taken out before the fixture goes;
    // a later test would otherwise call into a destroyed object.
    app::sourceBackendMaker() = saved;
    DatabaseWindowTest::TearDown();
  }
  // Installs the answers for the connections opened from now on; a second call replaces the first.
  // Each connection gets a new backend with its own copy of the answers, but all of them write to
  // the same log.
  void answer(RecordingBackend::Answers answers, bool listingFails = false) {
    // The log is written by the worker threads one statement at a time, each
    // while the window waits.
    app::sourceBackendMaker() = [this, answers, listingFails](std::int32_t kind, const std::string& text) {
      // Noted on each opening, so the length of this list is the number of connections made.
      connections.push_back({kind, text});
      return app::SourceOpening{std::make_shared<RecordingBackend>(answers, &statements, listingFails), {}};
    };
  }
  // Read when the fixture is constructed, before a test can call answer(), so it holds the
  // original maker.
  app::SourceBackendMaker saved = app::sourceBackendMaker();
  std::vector<std::pair<std::int32_t, std::string>> connections;
  std::vector<std::string> statements;
};

// Makes n rows of one value each, "N1" up to "Nn", so an expected value also tells which row it
// came from.
std::vector<std::vector<std::string>> numbered(int n) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 1; i <= n; ++i) rows.push_back({"N" + std::to_string(i)});
  return rows;
}

TEST_F(ServerWindowTest, SqlServerStatementsAndConnectionText) {
  // "top 0" returns no row but still the column names, which is how the window learns the fields.
  // "o]dd" has no answers of its own, because the test just checks that it is listed.
  answer({{"SELECT name From sysobjects WHERE xtype = 'u'", {{"name"}, {{"goods"}, {"o]dd"}}}},
          {"select count(*) from [goods]", {{""}, {{"30"}}}},
          {"select top 0 * from [goods]", {{"code", "name"}, {}}},
          {"select top 21 * from [goods]", {{"code", "name"}, numbered(21)}}});
  throughWizard(
      qb::app::data_source_wizard::SQLServer单选框, "数据源窗口_SQL Server 数据库", [&](QWidget& w) {
        typeInto(w, qb::app::data_source_window_mysql::服务器地址编辑框, u("srv"));
        typeInto(w, qb::app::data_source_window_mysql::数据库编辑框, u("shop"));
        typeInto(w, qb::app::data_source_window_mysql::用户名编辑框, u("sa"));
        // The semicolon separates the parts of a connection text, so this password has to arrive
        // there in braces, as {p;w}, or it would end after the p.
        typeInto(w, qb::app::source_window::密码编辑框, u("p;w"));
        EXPECT_EQ(qb::platform::findControl<QLineEdit>(w, qb::app::source_window::密码编辑框)->echoMode(),
                  QLineEdit::Password);
        click(w, qb::app::data_source_window_mysql::连接);
        EXPECT_EQ(items(w, qb::app::source_window::表名列表框), (QStringList{u("goods"), u("o]dd")}));
        EXPECT_EQ(labelText(w, qb::app::source_window::数量标签), u("共: 30条数据！"));
        clickItem(w, qb::app::source_window::字段名列表框, 0);
        EXPECT_EQ(column(w, qb::app::data_source_window_sqlserver::SQLsever超级框, 0).size(), 21);
        tick(w, qb::app::source_window::字段名列表框, 1);
        screenshot(w, "sqlserver_source_window");
        click(w, qb::app::source_window::确认);
      });
  // One connection serves all statements; looking at a field and pressing OK open no further one.
  ASSERT_EQ(connections.size(), 1u);
  EXPECT_EQ(connections[0], (std::pair<std::int32_t, std::string>{
                                5, "driver={sql server};server=srv;database=shop;uid=sa;pwd={p;w}"}));
  // The log has to match in order as well as in text. The last statement, "top 1", has no answer
  // and so fails, yet the table and password are stored all the same.
  EXPECT_EQ(statements, (std::vector<std::string>{
                            "SELECT name From sysobjects WHERE xtype = 'u'", "select count(*) from [goods]",
                            "select top 0 * from [goods]", "select count(*) from [goods]",
                            "select top 21 * from [goods]", "select top 1 * from [goods]"}));
  EXPECT_EQ(source().sqlServer.table, "goods");
  EXPECT_EQ(source().sqlServer.password, "p;w");
  // The password may stand in the connection text and the document but in no message shown to the
  // user.
  for (const QString& message : dialogs().messageTexts()) EXPECT_FALSE(message.contains(u("p;w")));
}

TEST_F(ServerWindowTest, OracleStatementsAndConnectionText) {
  // Oracle gives the field names as rows of a catalogue query, so CODE and NAME are values here.
  // The table name is a quoted string in that query and a double-quoted identifier in the others.
  answer(
      {{"select table_name from user_tables", {{"TABLE_NAME"}, {{"GOODS"}}}},
       {"select count(*) from \"GOODS\"", {{""}, {{"2"}}}},
       {"select column_name from user_tab_columns where table_name='GOODS'", {{"C"}, {{"CODE"}, {"NAME"}}}},
       {"select \"NAME\" from \"GOODS\" where rownum <= 22", {{"NAME"}, numbered(22)}}});
  throughWizard(qb::app::data_source_wizard::Oracle单选框, "数据源窗口_Oracle 数据库", [&](QWidget& w) {
    auto* version = qb::platform::findControl<QComboBox>(w, qb::app::data_source_window_oracle::版本组合框);
    EXPECT_EQ(version->count(), 5);
    // The expected connection text belongs to this entry of the version list. It joins database
    // and server to "ORCL_db1" as the data source.
    version->setCurrentIndex(3);
    typeInto(w, qb::app::data_source_window_oracle::oracle服务器地址编辑框, u("db1"));
    typeInto(w, qb::app::data_source_window_oracle::oracle数据库编辑框, u("ORCL"));
    typeInto(w, qb::app::data_source_window_oracle::oracle用户名编辑框, u("scott"));
    typeInto(w, qb::app::data_source_window_oracle::oracle密码编辑框, u("tiger"));
    click(w, qb::app::data_source_window_oracle::oracle连接);
    EXPECT_EQ(statusOf(w, qb::app::data_source_window_oracle::oracle状态条), u(" 连接表共有2个字段！"));
    EXPECT_EQ(labelText(w, qb::app::data_source_window_oracle::Oracle数量标签), u("共有2条数据！"));
    // Index 1 is NAME, and the statement selects that column alone. It asks for 22 rows, one more
    // than the 21 values shown, and the extra row is what calls for the closing "......" line.
    clickItem(w, qb::app::data_source_window_oracle::Oracle字段名列表框, 1);
    const QStringList values = column(w, qb::app::data_source_window_oracle::Oracle超级框, 0);
    ASSERT_EQ(values.size(), 22);  // 21 values and "......"
    EXPECT_EQ(values.back(), u("......"));
    // A column's values do not recount the table.
    EXPECT_EQ(labelText(w, qb::app::data_source_window_oracle::Oracle数量标签), u("共有2条数据！"));
    screenshot(w, "oracle_source_window");
    click(w, qb::app::data_source_wizard::取消);
  });
  ASSERT_EQ(connections.size(), 1u);
  EXPECT_EQ(connections[0].second,
            "Provider=OraOLEDB.Oracle;Data Source=ORCL_db1;User Id=scott;Password=tiger;");
  // The log ends with the column's statement: no second count was sent for it, and Cancel read no
  // sample.
  EXPECT_EQ(statements,
            (std::vector<std::string>{"select table_name from user_tables", "select count(*) from \"GOODS\"",
                                      "select column_name from user_tab_columns where table_name='GOODS'",
                                      "select \"NAME\" from \"GOODS\" where rownum <= 22"}));
}

TEST_F(ServerWindowTest, Db2ListsSchemaTablesAndStoresThem) {
  // The schema is answered with a trailing blank, "DB2INST1 ". The list and all later statements
  // have it without the blank; if it were kept, none of the answers below would match.
  answer({{"select tabname,tabschema,type from syscat.tables",
           {{"TABNAME", "TABSCHEMA", "TYPE"}, {{"GOODS", "DB2INST1 ", "T"}}}},
          {"select count(*) from \"DB2INST1\".\"GOODS\"", {{""}, {{"3"}}}},
          {"select * from \"DB2INST1\".\"GOODS\" where 1=0", {{"CODE"}, {}}},
          {"select * from \"DB2INST1\".\"GOODS\" fetch first 21 rows only", {{"CODE"}, numbered(3)}},
          {"select * from \"DB2INST1\".\"GOODS\" fetch first 2 rows only", {{"CODE"}, numbered(2)}}});
  throughWizard(qb::app::data_source_wizard::DB2单选框, "数据源窗口_DB2 数据库", [&](QWidget& w) {
    // Port and protocol are filled in beforehand and not typed here, yet both appear in the
    // connection text.
    EXPECT_EQ(qb::platform::findControl<QLineEdit>(w, qb::app::data_source_window_db2::端口编辑框)->text(),
              u("50000"));
    EXPECT_EQ(qb::platform::findControl<QLineEdit>(w, qb::app::data_source_window_db2::协议编辑框)->text(),
              u("TCPIP"));
    typeInto(w, qb::app::data_source_window_db2::服务器地址编辑框, u("db2host"));
    typeInto(w, qb::app::data_source_window_db2::数据库编辑框, u("SAMPLE"));
    typeInto(w, qb::app::data_source_window_db2::用户名编辑框, u("u"));
    typeInto(w, qb::app::data_source_window_db2::密码编辑框, u("p"));
    click(w, qb::app::data_source_window_db2::DB2连接按钮);
    EXPECT_EQ(items(w, qb::app::data_source_window_access::表名列表框), QStringList{u("DB2INST1.GOODS")});
    // The first field's values show at once.
    EXPECT_EQ(column(w, qb::app::data_source_window_db2::DB2超级框, 0),
              (QStringList{u("N1"), u("N2"), u("N3")}));
    tick(w, qb::app::data_source_window_access::字段名列表框, 0);
    click(w, qb::app::data_source_window_db2::范围单选框DB2);
    // Just the start is typed. The end keeps the record count, 3, so the stored range is "2-3"
    // with 3 - 2 + 1 = 2 records.
    typeInto(w, qb::app::data_source_window_db2::开始DB2, u("2"));
    screenshot(w, "db2_source_window");
    click(w, qb::app::source_window::确认);
  });
  EXPECT_EQ(
      connections.at(0).second,
      "Driver={IBM DB2 ODBC DRIVER};Database=SAMPLE;Hostname=db2host;Port=50000;Protocol=TCPIP;Uid=u;Pwd=p;");
  EXPECT_EQ(source().db2.table, "DB2INST1.GOODS");
  EXPECT_EQ(source().db2.range, "2-3");
  EXPECT_EQ(source().recordCount, 2);
  // The range starts at record 2, so the sample read fetches the first two rows and takes the last
  // of them, N2.
  EXPECT_EQ(source().sampleValues, document::TextList{"N2"});
  EXPECT_EQ(statements.back(), "select * from \"DB2INST1\".\"GOODS\" fetch first 2 rows only");
}

TEST_F(ServerWindowTest, AStoredTableComesBackByItsExactName) {
  // Goods2 stands before goods and matches it when case is ignored and just the beginning is
  // compared. A search that is not exact would therefore choose row 0. Goods2 has no answers, so
  // its fields cannot be mistaken for those of goods.
  answer({{"SELECT name From sysobjects WHERE xtype = 'u'", {{"name"}, {{"Goods2"}, {"goods"}}}},
          {"select count(*) from [goods]", {{""}, {{"4"}}}},
          {"select top 0 * from [goods]", {{"a", "b", "c"}, {}}}});
  throughWizard(qb::app::data_source_wizard::SQLServer单选框, "数据源窗口_SQL Server 数据库",
                [&](QWidget& w) {
                  click(w, qb::app::data_source_window_mysql::连接);
                  clickItem(w, qb::app::data_source_window_access::表名列表框, 1);
                  tick(w, qb::app::data_source_window_access::字段名列表框, 2);
                  click(w, qb::editor::combined_data_window::确认);
                });
  ASSERT_EQ(source().sqlServer.table, "goods");
  reopen(5, "数据源窗口_SQL Server 数据库", [&](QWidget& w) {
    // The tables are listed again without a click on connect, and the stored table is found at row
    // 1, with its third field ticked.
    EXPECT_EQ(currentRow(w, qb::app::data_source_window_access::表名列表框), 1);
    EXPECT_EQ(ticked(w, qb::app::data_source_window_access::表名列表框), std::vector<int>{1});
    EXPECT_EQ(ticked(w, qb::app::data_source_window_access::字段名列表框), std::vector<int>{2});
    EXPECT_EQ(labelText(w, qb::app::input_print_window::数量标签), u("共: 4条数据！"));
    click(w, qb::app::data_source_wizard::取消);
  });
}

// SQL Server and DB2 over tables whose rows cannot be read: a column's
// values that do not come say so and leave the count as it was (nothing like
// "共有 0 条记录！" is written), and a statement that counts no row (or
// cannot be counted) changes nothing, without a word.
TEST_F(ServerWindowTest, SqlServerAndDb2ReadFailuresAndEmptyStatementsChangeNothing) {
  struct Kind {
    qb::platform::ControlName radio;
    const char* title;
    qb::platform::ControlName connect;
    qb::platform::ControlName grid;
    qb::platform::ControlName run;
    const char* table;  // as the statements name it
  };
  // The two kinds differ in the controls for connecting, running and showing, and in the way a
  // statement names the table; everything else in the loop is shared.
  const Kind kinds[] = {
      {qb::app::data_source_wizard::SQLServer单选框, "数据源窗口_SQL Server 数据库",
       qb::app::data_source_window_sqlserver::连接, qb::app::data_source_window_sqlserver::SQLsever超级框,
       qb::app::data_source_window_sqlserver::sqlserver按钮, "[goods]"},
      {qb::app::data_source_wizard::DB2单选框, "数据源窗口_DB2 数据库",
       qb::app::data_source_window_db2::DB2连接按钮, qb::app::data_source_window_db2::DB2超级框,
       qb::app::data_source_window_db2::DB2执行sql按钮, "\"DB2INST1\".\"GOODS\""},
  };
  for (const Kind& k : kinds) {
    // Adds the window's title to each failure below, since both kinds run through the same lines.
    SCOPED_TRACE(k.title);
    statements.clear();
    const std::string table = k.table;
    // One map serves both kinds, each finding its own catalogue and column statements in it. The
    // count says 30, but no answer exists for the statement that reads the rows, so reading a
    // column fails while the table looks filled.
    answer({{"SELECT name From sysobjects WHERE xtype = 'u'", {{"name"}, {{"goods"}}}},
            {"select tabname,tabschema,type from syscat.tables",
             {{"A", "B", "C"}, {{"GOODS", "DB2INST1", "T"}}}},
            {"select count(*) from " + table, {{""}, {{"30"}}}},
            {"select top 0 * from " + table, {{"code"}, {}}},
            {"select * from " + table + " where 1=0", {{"code"}, {}}},
            {"select count(*) from (select code from goods where 1=0) TARVO", {{""}, {{"0"}}}},
            {"select code from goods where 1=0", {{"code"}, {}}}});
    throughWizard(k.radio, k.title, [&](QWidget& w) {
      typeInto(w, qb::app::data_source_window_db2::服务器地址编辑框, u("srv"));
      typeInto(w, qb::app::data_source_window_db2::数据库编辑框, u("shop"));
      click(w, k.connect);
      // Taken after connecting and compared after every later step; it must go on showing the 30
      // of the table.
      const QString counted = labelText(w, qb::app::input_print_window::数量标签);
      EXPECT_TRUE(counted.contains(u("30"))) << counted.toStdString();
      clickItem(w, qb::app::data_source_window_access::字段名列表框, 0);
      EXPECT_EQ(dialogs().messageTexts().back(), u("当前字段没有取出记录！"));
      EXPECT_EQ(labelText(w, qb::app::input_print_window::数量标签), counted);
      // The number of messages once the failed read has been reported. The statements below must
      // not add to it.
      const std::size_t messages = dialogs().messageTexts().size();
      click(w, qb::app::data_source_window_db2::sql单选框1);
      // The first statement is valid and counts 0 rows, the second has no answer at all, so even
      // counting it fails. Both must end the same way, without a message.
      for (const char* statement : {"select code from goods where 1=0", "select nothing from nowhere"}) {
        typeInto(w, qb::app::data_source_window_custom::sql编辑框, u(statement));
        click(w, k.run);
        EXPECT_EQ(dialogs().messageTexts().size(), messages) << statement;
        EXPECT_EQ(labelText(w, qb::app::input_print_window::数量标签), counted) << statement;
        // The grid has no columns left after the failed read, and neither statement puts any into
        // it.
        EXPECT_TRUE(titles(w, k.grid).isEmpty()) << statement;
      }
      click(w, qb::app::data_source_wizard::取消);
    });
  }
}

// A custom connection whose driver cannot list its tables has not
// connected: it says so, as a connection refused does, and stores nothing.
TEST_F(ServerWindowTest, ACustomConnectionWhoseTablesDoNotListHasFailed) {
  // The backend opens without trouble and refuses just the table listing, so the failure status
  // can come from nothing else.
  answer({}, true);
  throughWizard(qb::app::data_source_wizard::自定义单选框, "自定义数据源窗口", [&](QWidget& w) {
    typeInto(w, qb::app::data_source_window_custom::连接文本编辑框, u("DSN=shop"));
    click(w, qb::app::data_source_window_custom::自定义连接);
    EXPECT_EQ(statusOf(w, qb::app::data_source_window_custom::自定义状态条), u(" 数据库连接失败！"));
    EXPECT_FALSE(qb::platform::findControl<QWidget>(w, qb::app::source_window::分组框2)->isEnabled());
    click(w, qb::editor::combined_data_window::确认);
  });
  // OK was pressed with no field chosen, so the new source is withdrawn and the document stays
  // empty.
  EXPECT_TRUE(doc().objectList.empty());
}

}  // namespace
