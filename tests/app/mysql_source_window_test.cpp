// The MySQL window against the test MariaDB server (test.sh starts one), on
// the real main window through the data-source wizard: connect, list,
// preview Chinese texts, fields, a range and a statement, OK and the
// definition, a wrong password and a refused port, a statement that writes,
// the stored table found again by its exact name; and a server that takes
// the connection but never answers, which leaves the window usable and lets
// 取消 close it at once.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <random>

#include "app/data_sources/data_source_window_access_names.h"
#include "app/data_sources/data_source_window_custom_names.h"
#include "app/data_sources/data_source_window_mysql_names.h"
#include "app/data_sources/data_source_wizard_names.h"
#include "app/data_sources/database_source_window.h"
#include "app/data_sources/source_window_names.h"
#include "app/print_windows/input_print_window_names.h"
#include "data/db/odbc_texts.h"
#include "data/run/field_sums.h"
#include "data/run/record_count.h"
#include "data/run/row_readers.h"
#include "data/run/source_cache.h"
#include "data/support/source_fixtures.h"
#include "editor/combined/combined_data_window_names.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "support/database_window_driver.h"

namespace app = qb::app;
namespace document = qb::document;
namespace testing_ = qb::data::testing;
using namespace qb::apptest;
using qb::platform::gbk;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr const char* kMySql = "数据源窗口_MySQL 数据库";

class MySqlWindowTest : public DatabaseWindowTest {
 protected:
  // A connection text for MariaDB's own ODBC driver to the test server.
  QString mariaDbOdbcText() const {
    return u("Driver={MariaDB Unicode};Server=") + q(server->host) + u(";Port=") +
           QString::number(server->port) + u(";Database=") + q(database) + u(";UID=") + q(server->user) +
           u(";PWD=") + q(server->password);
  }
  void SetUp() override {
    DatabaseWindowTest::SetUp();
    server = testing_::testMySqlServer();
    if (!server) GTEST_SKIP() << "no MySQL test server: QB_TEST_MYSQL_HOST is not set (test.sh starts one)";
    database = "qb_window_" + std::to_string(std::random_device()());
    std::string sql = "insert into " + database + ".goods values";
    for (int i = 1; i <= 25; ++i)
      sql += std::string(i > 1 ? "," : "") + "(" + std::to_string(690000 + i) + ",'标签纸" +
             std::to_string(i) + "'," + std::to_string(i % 7) + ")";
    std::string error;
    ASSERT_TRUE(testing_::runOnMySql(
        *server,
        {"create database " + database + " character set gbk", "create table " + database + ".Goods2(a int)",
         "create table " + database + ".goods(code bigint, name varchar(20), qty int) character set gbk",
         gbk(sql)},
        error))
        << error;
  }
  void TearDown() override {
    std::string ignored;
    if (server && !database.empty()) testing_::runOnMySql(*server, {"drop database " + database}, ignored);
    DatabaseWindowTest::TearDown();
  }
  void fillConnection(QWidget& w, const std::string& password, int port = 0, const std::string& base = {}) {
    typeInto(w, qb::app::data_source_window_mysql::服务器地址编辑框, q(server->host));
    typeInto(w, qb::app::data_source_window_mysql::端口编辑框, QString::number(port ? port : server->port));
    typeInto(w, qb::app::data_source_window_mysql::用户名编辑框, q(server->user));
    typeInto(w, qb::app::source_window::密码编辑框, q(password));
    typeInto(w, qb::app::data_source_window_mysql::数据库编辑框, q(base.empty() ? database : base));
  }
  std::optional<testing_::MySqlServer> server;
  std::string database;
};

TEST_F(MySqlWindowTest, ConnectListPreviewAndStoreARange) {
  throughWizard(qb::app::data_source_wizard::MySQL单选框, kMySql, [&](QWidget& w) {
    fillConnection(w, server->password);
    click(w, qb::app::data_source_window_mysql::连接);
    EXPECT_EQ(statusOf(w, qb::app::data_source_window_mysql::my状态条1), u(" 连接表共有1个字段！"));
    EXPECT_EQ(items(w, qb::app::source_window::表名列表框), (QStringList{u("Goods2"), u("goods")}));
    const QString untouched = labelText(w, qb::app::source_window::数量标签);
    clickItem(w, qb::app::source_window::表名列表框, 1);
    EXPECT_EQ(items(w, qb::app::source_window::字段名列表框), (QStringList{u("code"), u("name"), u("qty")}));
    // Choosing a table lists its fields without counting them; a column's values count.
    EXPECT_EQ(labelText(w, qb::app::source_window::数量标签), untouched);
    clickItem(w, qb::app::source_window::字段名列表框, 1);
    EXPECT_EQ(labelText(w, qb::app::source_window::数量标签), u("共有25条数据！"));
    const QStringList names = column(w, qb::app::data_source_window_mysql::MYSQL超级框, 0);
    ASSERT_EQ(names.size(), 21);
    EXPECT_EQ(names.at(0), u("标签纸1"));
    EXPECT_EQ(names.back(), u("......"));
    tick(w, qb::app::source_window::字段名列表框, 0);
    tick(w, qb::app::source_window::字段名列表框, 1);
    click(w, qb::app::data_source_window_mysql::范围单选框mysql);
    typeInto(w, qb::app::data_source_window_mysql::开始mysql, u("3"));
    typeInto(w, qb::app::data_source_window_mysql::结束mysql, u("7"));
    QTest::keyClick(qb::platform::findControl<QLineEdit>(w, qb::app::data_source_window_mysql::结束mysql),
                    Qt::Key_Tab);
    EXPECT_EQ(labelText(w, qb::app::source_window::数量标签), u("共: 5 条记录"));
    screenshot(w, "mysql_source_window");
    click(w, qb::app::source_window::确认);
  });
  const document::DataSourceDef& def = source();
  EXPECT_EQ(def.kind, 4);
  EXPECT_EQ(def.mySql.host, server->host);
  EXPECT_EQ(def.mySql.port, server->port);
  EXPECT_EQ(def.mySql.database, database);
  EXPECT_EQ(def.mySql.password, server->password);
  EXPECT_EQ(def.mySql.table, "goods");
  EXPECT_EQ(def.mySql.fieldNumbers, (document::IntList{0, 1}));
  EXPECT_EQ(def.fieldNames, (document::TextList{"code", "name"}));
  EXPECT_EQ(def.mySql.range, "3-7");
  EXPECT_EQ(def.recordCount, 5);
  EXPECT_EQ(def.sampleValues, (document::TextList{"690003", gbk("标签纸3"), "3"}));

  // Opened again: connected anew, goods (not Goods2) found by its exact name.
  reopen(4, kMySql, [&](QWidget& w) {
    EXPECT_EQ(currentRow(w, qb::app::source_window::表名列表框), 1);
    EXPECT_EQ(ticked(w, qb::app::source_window::字段名列表框), (std::vector<int>{0, 1}));
    EXPECT_TRUE(qb::platform::findControl<QRadioButton>(w, qb::app::data_source_window_mysql::范围单选框mysql)
                    ->isChecked());
    EXPECT_EQ(labelText(w, qb::app::source_window::数量标签), u("共: 5 条记录"));
    click(w, qb::app::source_window::取消);
  });
}

TEST_F(MySqlWindowTest, AStatementIsStoredWithItsColumnsAndOneThatWritesIsRefused) {
  throughWizard(qb::app::data_source_wizard::MySQL单选框, kMySql, [&](QWidget& w) {
    fillConnection(w, server->password);
    click(w, qb::app::data_source_window_mysql::连接);
    click(w, qb::app::data_source_window_mysql::sql单选框1);
    for (const char* writes : {"update goods set qty = 0", "show tables", "select 1; drop table goods"}) {
      typeInto(w, qb::app::data_source_window_mysql::sql编辑框, u(writes));
      click(w, qb::app::data_source_window_mysql::mysql按钮);
    }
    EXPECT_EQ(dialogs().messageTexts(), std::vector<QString>(3, u("执行Sql语句错误！")));
    typeInto(w, qb::app::data_source_window_mysql::sql编辑框, u("select name, qty from goods where qty = 3"));
    click(w, qb::app::data_source_window_mysql::mysql按钮);
    EXPECT_EQ(titles(w, qb::app::data_source_window_mysql::MYSQL超级框), (QStringList{u("name"), u("qty")}));
    EXPECT_EQ(labelText(w, qb::app::source_window::数量标签), u("共有4条数据！"));
    click(w, qb::app::source_window::确认);
  });
  EXPECT_EQ(source().mySql.range, "sql|select name, qty from goods where qty = 3");
  EXPECT_EQ(source().fieldNames, (document::TextList{"name", "qty"}));
  EXPECT_EQ(source().recordCount, 4);
  EXPECT_EQ(source().sampleValues, (document::TextList{gbk("标签纸3"), "3"}));
}

// A refused login, no server and an unknown database each fail with the
// kind's message and the engine's own words below it, never the password.
TEST_F(MySqlWindowTest, AFailedConnectSaysTheEnginesReasonWithoutThePassword) {
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
  const int closedPort = probe.serverPort();
  probe.close();
  const struct {
    std::string password;
    int port;
    std::string database;
    const char* reason;  // what the engine says, in its words
  } cases[] = {{"wrong-Secret-1", 0, {}, "Access denied"},
               {"wrong-Secret-2", closedPort, {}, "Can't connect"},
               {server->password, 0, "qb_no_such_base", "Unknown database"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const std::size_t before = dialogs().messageTexts().size();
    throughWizard(qb::app::data_source_wizard::MySQL单选框, kMySql, [&](QWidget& w) {
      fillConnection(w, c.password, c.port, c.database);
      QElapsedTimer clock;
      clock.start();
      click(w, qb::app::data_source_window_mysql::连接);
      EXPECT_LT(clock.elapsed(), 10000);
      EXPECT_EQ(statusOf(w, qb::app::data_source_window_mysql::my状态条1), u(" 数据库连接失败！"));
      EXPECT_FALSE(qb::platform::findControl<QWidget>(w, qb::app::source_window::分组框2)->isEnabled());
      click(w, qb::editor::combined_data_window::确认);
    });
    const std::vector<QString> all = dialogs().messageTexts();
    const std::vector<QString> said(all.begin() + std::ptrdiff_t(before), all.end());
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].startsWith(u("连接MYSQL服务器失败！\n"))) << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(u(c.reason))) << said[0].toStdString();
    EXPECT_FALSE(said[0].contains(u("Secret")));
    EXPECT_TRUE(doc().objectList.empty());
  }
}

// A database without tables goes on to the column listing, which fails;
// a table of exactly 20 rows shows them and a "......" row after them.
TEST_F(MySqlWindowTest, NoTablesFailTheFieldListingAndTwentyRowsEndWithTheMarker) {
  const std::string empty = database + "_empty", twenty = database + "_twenty";
  std::string sql = "insert into " + twenty + ".t values";
  for (int i = 1; i <= 20; ++i) sql += std::string(i > 1 ? "," : "") + "(" + std::to_string(i) + ")";
  std::string error;
  ASSERT_TRUE(testing_::runOnMySql(
      *server,
      {"create database " + empty, "create database " + twenty, "create table " + twenty + ".t(n int)", sql},
      error))
      << error;
  throughWizard(qb::app::data_source_wizard::MySQL单选框, kMySql, [&](QWidget& w) {
    fillConnection(w, server->password, 0, empty);
    click(w, qb::app::data_source_window_mysql::连接);
    EXPECT_EQ(statusOf(w, qb::app::data_source_window_mysql::my状态条1), u(" 取字段列表失败！"));
    EXPECT_TRUE(items(w, qb::app::source_window::表名列表框).isEmpty());
    click(w, qb::app::source_window::取消);
  });
  throughWizard(qb::app::data_source_wizard::MySQL单选框, kMySql, [&](QWidget& w) {
    fillConnection(w, server->password, 0, twenty);
    click(w, qb::app::data_source_window_mysql::连接);
    clickItem(w, qb::app::source_window::字段名列表框, 0);
    const QStringList shown = column(w, qb::app::data_source_window_mysql::MYSQL超级框, 0);
    ASSERT_EQ(shown.size(), 21);
    EXPECT_EQ(shown.at(19), u("20"));
    EXPECT_EQ(shown.back(), u("......"));
    click(w, qb::app::source_window::取消);
  });
  testing_::runOnMySql(*server, {"drop database " + empty, "drop database " + twenty}, error);
}

// A server that takes the connection and never says a word.
TEST_F(DatabaseWindowTest, ASilentServerLeavesTheWindowUsableAndCancelClosesIt) {
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  bool sawBusy = false;
  qint64 cancelledAfter = -1;
  throughWizard(qb::app::data_source_wizard::MySQL单选框, kMySql, [&](QWidget& w) {
    typeInto(w, qb::app::data_source_window_mysql::服务器地址编辑框, u("127.0.0.1"));
    typeInto(w, qb::app::data_source_window_mysql::端口编辑框, QString::number(silent.serverPort()));
    QElapsedTimer clock;
    clock.start();
    // While the connection waits, the window's events still run.
    QTimer::singleShot(300, &w, [&] {
      auto& window = dynamic_cast<app::DatabaseSourceWindow&>(w);
      sawBusy =
          window.busy() &&
          !qb::platform::findControl<QPushButton>(w, qb::app::data_source_window_mysql::连接)->isEnabled() &&
          !qb::platform::findControl<QPushButton>(w, qb::app::source_window::确认)->isEnabled() &&
          qb::platform::findControl<QPushButton>(w, qb::app::source_window::取消)->isEnabled() &&
          statusOf(w, qb::app::data_source_window_mysql::my状态条1) == u(" 正在连接MySQL...");
      screenshot(w, "mysql_source_window_busy");
      QTest::mouseClick(qb::platform::findControl<QPushButton>(w, qb::app::source_window::取消),
                        Qt::LeftButton);
    });
    click(w, qb::app::data_source_window_mysql::连接);
    cancelledAfter = clock.elapsed();
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_TRUE(sawBusy);
  EXPECT_GE(cancelledAfter, 0);
  // 取消 ends the wait: well before the client's 10 s connect deadline, with
  // room for a loaded machine (the click comes at 300 ms, after a screenshot).
  EXPECT_LT(cancelledAfter, 5000);
  EXPECT_TRUE(doc().objectList.empty());
  silent.close();
}

// Left alone, the same server is given up at the client's connect deadline.
TEST_F(DatabaseWindowTest, ASilentServerIsGivenUpAtTheDeadline) {
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  qint64 waited = -1;
  throughWizard(qb::app::data_source_wizard::MySQL单选框, kMySql, [&](QWidget& w) {
    typeInto(w, qb::app::data_source_window_mysql::服务器地址编辑框, u("127.0.0.1"));
    typeInto(w, qb::app::data_source_window_mysql::端口编辑框, QString::number(silent.serverPort()));
    QElapsedTimer clock;
    clock.start();
    click(w, qb::app::data_source_window_mysql::连接);
    waited = clock.elapsed();
    EXPECT_EQ(statusOf(w, qb::app::data_source_window_mysql::my状态条1), u(" 数据库连接失败！"));
    EXPECT_TRUE(
        qb::platform::findControl<QPushButton>(w, qb::app::data_source_window_mysql::连接)->isEnabled());
    click(w, qb::app::data_source_wizard::取消);
  });
  EXPECT_GE(waited, 9000);
  EXPECT_LT(waited, 20000);
}

// The custom window over an ODBC text for MariaDB's own ODBC driver, which
// reads "x" as a string: every statement names a table in the engine's
// backticks (a backtick in the name doubled, its dot part of the name), the
// tables are listed by their names alone, views left out, and the run reads
// the table the window stored.
TEST_F(MySqlWindowTest, ACustomOdbcTextForMariaDbQuotesNamesAsTheEngineDoes) {
  const std::vector<std::string> drivers = qb::data::db::installedOdbcInventory().drivers;
  if (std::find(drivers.begin(), drivers.end(), "MariaDB Unicode") == drivers.end())
    GTEST_SKIP() << "the MariaDB ODBC driver is not installed (odbc-mariadb)";
  std::string error;
  ASSERT_TRUE(testing_::runOnMySql(
      *server,
      {"create table " + database + ".`a``b.c`(x int)",
       "insert into " + database + ".`a``b.c` values(1),(2),(3)",
       "create view " + database + ".cheap as select code from " + database + ".goods where qty < 3"},
      error))
      << error;
  const QString text = mariaDbOdbcText();
  throughWizard(qb::app::data_source_wizard::自定义单选框, "自定义数据源窗口", [&](QWidget& w) {
    typeInto(w, qb::app::data_source_window_custom::连接文本编辑框, text);
    click(w, qb::app::data_source_window_custom::自定义连接);
    EXPECT_EQ(statusOf(w, qb::app::data_source_window_custom::自定义状态条), u(" 数据库连接成功！"));
    QStringList tables = items(w, qb::app::data_source_window_access::表名列表框);
    tables.sort();
    EXPECT_EQ(tables, (QStringList{u("Goods2"), u("a`b.c"), u("goods")}));
    const int odd = items(w, qb::app::data_source_window_access::表名列表框).indexOf(u("a`b.c"));
    ASSERT_GE(odd, 0);
    clickItem(w, qb::app::data_source_window_access::表名列表框, odd);
    EXPECT_EQ(items(w, qb::app::data_source_window_access::字段名列表框), QStringList{u("x")});
    EXPECT_EQ(labelText(w, qb::app::input_print_window::数量标签), u("共: 3 条记录"));
    clickItem(w, qb::app::data_source_window_access::字段名列表框, 0);
    EXPECT_EQ(column(w, qb::app::data_source_window_custom::自定义超级框, 0),
              (QStringList{u("1"), u("2"), u("3")}));
    tick(w, qb::app::data_source_window_access::字段名列表框, 0);
    click(w, qb::editor::combined_data_window::确认);
  });
  const document::DataSourceDef& def = source();
  EXPECT_EQ(def.custom.table, "a`b.c");
  EXPECT_EQ(def.recordCount, 3);
  EXPECT_EQ(def.sampleValues, document::TextList{"1"});

  // The print run counts and reads the stored table through the same driver.
  EXPECT_EQ(qb::data::countSourceRecords(def, ""), std::optional<std::int32_t>(3));
  qb::data::SourceCacheEntry entry;
  ASSERT_EQ(qb::data::readSourceRow(def, 2, entry, "", {}), qb::data::RowAnswer::ReadOk);
  EXPECT_EQ(entry.rowValues, std::vector<std::string>{"2"});
}

// The custom window over MariaDB's ODBC driver with a record range: the
// totals of a field over the range, which the label count can come from,
// are what the rows hold, in the paging MariaDB takes (it rejects TOP).
TEST_F(MySqlWindowTest, ACustomOdbcRangeOnMariaDbSumsTheRangesRows) {
  const std::vector<std::string> drivers = qb::data::db::installedOdbcInventory().drivers;
  if (std::find(drivers.begin(), drivers.end(), "MariaDB Unicode") == drivers.end())
    GTEST_SKIP() << "the MariaDB ODBC driver is not installed (odbc-mariadb)";
  std::string error;
  ASSERT_TRUE(
      testing_::runOnMySql(*server,
                           {"create table " + database + ".lots(n int, qty int)",
                            "insert into " + database + ".lots values(1,10),(2,20),(3,30),(4,40),(5,50)"},
                           error))
      << error;
  const QString text = mariaDbOdbcText();
  struct Row {
    int line;
    const char* first;  // "" all records
    const char* last;
    std::int32_t total;
  } const rows[] = {
      {__LINE__, "", "", 150},
      {__LINE__, "2", "4", 90},
      {__LINE__, "1", "1", 10},
      {__LINE__, "5", "5", 50},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    throughWizard(qb::app::data_source_wizard::自定义单选框, "自定义数据源窗口", [&](QWidget& w) {
      typeInto(w, qb::app::data_source_window_custom::连接文本编辑框, text);
      click(w, qb::app::data_source_window_custom::自定义连接);
      ASSERT_EQ(statusOf(w, qb::app::data_source_window_custom::自定义状态条), u(" 数据库连接成功！"));
      const int lots = items(w, qb::app::data_source_window_access::表名列表框).indexOf(u("lots"));
      ASSERT_GE(lots, 0);
      clickItem(w, qb::app::data_source_window_access::表名列表框, lots);
      tick(w, qb::app::data_source_window_access::字段名列表框, 1);
      if (*r.first) {
        click(w, qb::app::data_source_window_custom::范围单选框zdy);
        typeInto(w, qb::app::data_source_window_custom::开始zdy, u(r.first));
        typeInto(w, qb::app::data_source_window_custom::结束zdy, u(r.last));
        QTest::keyClick(qb::platform::findControl<QLineEdit>(w, qb::app::data_source_window_custom::结束zdy),
                        Qt::Key_Tab);
      }
      click(w, qb::app::source_window::确认);
    });
    const document::DataSourceDef& def = source();
    EXPECT_EQ(def.custom.range, *r.first ? std::string(r.first) + "-" + r.last : std::string());
    const qb::data::SumResult sum = qb::data::sumSourceField(def, "qty", "");
    EXPECT_TRUE(sum.reached);
    EXPECT_EQ(sum.total, r.total);
  }
}

// MySQL lists what "show tables;" gives, views among them; without a
// database that listing fails, and says so.
TEST_F(MySqlWindowTest, TheTablesAreWhatShowTablesGivesAndTheirFailureIsTold) {
  std::string error;
  ASSERT_TRUE(testing_::runOnMySql(
      *server,
      {"create view " + database + ".cheap as select code from " + database + ".goods where qty < 3"}, error))
      << error;
  throughWizard(qb::app::data_source_wizard::MySQL单选框, kMySql, [&](QWidget& w) {
    fillConnection(w, server->password);
    click(w, qb::app::data_source_window_mysql::连接);
    QStringList tables = items(w, qb::app::source_window::表名列表框);
    tables.sort();
    EXPECT_EQ(tables, (QStringList{u("Goods2"), u("cheap"), u("goods")}));
    click(w, qb::app::source_window::取消);
  });
  throughWizard(qb::app::data_source_wizard::MySQL单选框, kMySql, [&](QWidget& w) {
    typeInto(w, qb::app::data_source_window_mysql::服务器地址编辑框, q(server->host));
    typeInto(w, qb::app::data_source_window_mysql::端口编辑框, QString::number(server->port));
    typeInto(w, qb::app::data_source_window_mysql::用户名编辑框, q(server->user));
    typeInto(w, qb::app::data_source_window_mysql::密码编辑框, q(server->password));
    click(w, qb::app::data_source_window_mysql::连接);
    // The column listing runs after the failed table listing, and fails too.
    EXPECT_EQ(statusOf(w, qb::app::data_source_window_mysql::my状态条1), u(" 取字段列表失败！"));
    EXPECT_TRUE(items(w, qb::app::source_window::表名列表框).isEmpty());
    click(w, qb::app::data_source_wizard::取消);
  });
}

}  // namespace
