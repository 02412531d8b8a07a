// Hostile data sources, as a label file from anywhere may hold them:
// connection texts that try to make unixODBC or a driver load a library or
// write a file, connection values that try to add attributes, and stored
// statements that try to write, read server files or run a second
// statement on SQLite, on the test MariaDB server and through the SQLite
// ODBC driver. Each attack is tried against the real engine and must be
// refused with nothing done.

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "data/db/backend_table.h"
#include "data/db/db_connection.h"
#include "data/db/db_recordset.h"
#include "data/db/odbc_attribute_list.h"
#include "data/db/odbc_texts.h"
#include "data/run/field_fetch.h"
#include "data/sources/connection_texts.h"
#include "data/sources/statement_check.h"
#include "document/data_source_def.h"
#include "platform/ini.h"
#include "platform/text.h"
#include "support/file_environment.h"
#include "support/kind_fixtures.h"
#include "support/label_builder.h"
#include "support/source_fixtures.h"

namespace qb::data {
namespace {

namespace fs = std::filesystem;
using document::DataSourceKind;

constexpr auto kind(DataSourceKind k) { return static_cast<std::int32_t>(k); }

// The folder of the run: a driver list in which "SQLite3" and "FreeTDS"
// are the SQLite ODBC driver, an SQLite file with three items, and copies
// of the marker library.
class Folder : public ::testing::Environment {
 public:
  void SetUp() override {
    testing::registerSqliteOdbcDrivers(folder().path());
    testing::makeSqliteDatabase(database(),
                                "create table items(n integer, name text);"
                                "insert into items values(1,'a'); insert into items values(2,'b');"
                                "insert into items values(3,'c');");
  }
  static testing::TempFolder& folder() {
    static testing::TempFolder f;
    return f;
  }
  static std::string database() { return (folder().path() / "items.db").string(); }
};
[[maybe_unused]] auto* const kFolder = qb::test::addFileEnvironment(new Folder);

// The number of rows in the items table a connection reaches.
int itemCount(std::int32_t sourceKind, const std::string& text) {
  db::DbConnection connection;
  if (!connection.open(sourceKind, text)) return -1;
  db::DbRecordset rows;
  rows.setConnection(connection);
  return rows.open("select count(*) from items") ? rows.fieldNumber(0) : -1;
}

// A copy of the marker library of its own for one attack (a library loaded
// once stays loaded, and a second load would leave no mark), and the file
// its loading creates.
struct Marker {
  explicit Marker(const std::string& name)
      : library(Folder::folder().path() / (name + ".so")), mark(Folder::folder().path() / (name + ".mark")) {
    fs::copy_file(QB_TEST_MARKER_LIBRARY, library, fs::copy_options::overwrite_existing);
    setenv("QB_MARKER_FILE", mark.c_str(), 1);
  }
  bool left() const { return fs::exists(mark); }
  fs::path library;
  fs::path mark;
};

std::string replaced(std::string text, std::string_view from, const std::string& to) {
  for (std::size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
  return text;
}

// Hands a text to the driver manager as it stands, as the program did
// before, to show that an attack is real; its first message, if any.
std::string connectRaw(const std::string& text) {
  SQLHENV environment = SQL_NULL_HENV;
  SQLHDBC connection = SQL_NULL_HDBC;
  SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment);
  SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection);
  std::string copy = text;
  if (SQL_SUCCEEDED(SQLDriverConnect(connection, nullptr, reinterpret_cast<SQLCHAR*>(copy.data()),
                                     static_cast<SQLSMALLINT>(copy.size()), nullptr, 0, nullptr,
                                     SQL_DRIVER_NOPROMPT)))
    SQLDisconnect(connection);
  SQLCHAR state[6];
  SQLCHAR message[1024] = {};
  SQLINTEGER native = 0;
  SQLSMALLINT length = 0;
  SQLGetDiagRec(SQL_HANDLE_DBC, connection, 1, state, &native, message, sizeof message, &length);
  SQLFreeHandle(SQL_HANDLE_DBC, connection);
  SQLFreeHandle(SQL_HANDLE_ENV, environment);
  return reinterpret_cast<char*>(message);
}

TEST(HostileConnections, NoTextMakesADriverLoadALibrary) {
  struct Attack {
    int line;
    const char* name;
    DataSourceKind kind;
    // The label's text and, where it differs, the text the program used to
    // send for it; @LIB@ stands for the library, @DB@ for the database.
    std::string text;
    std::string sent;
  };
  const Attack attacks[] = {
      {__LINE__, "driverPath", DataSourceKind::Custom, "DRIVER=@LIB@;", ""},
      {__LINE__, "loadExt", DataSourceKind::Custom, "Driver=SQLite3;Database=@DB@;LoadExt=@LIB@;", ""},
      {__LINE__, "quotedDriver", DataSourceKind::Custom, "X='y;DRIVER=@LIB@;';Driver=SQLite3;Database=@DB@;",
       ""},
      {__LINE__, "password", DataSourceKind::SqlServer,
       "driver={sql server};server=h;database=@DB@;uid=u;pwd={x}};LoadExt=@LIB@;{}",
       "DRIVER={FreeTDS};SERVER=h;DATABASE=@DB@;UID=u;PWD={x}};LoadExt=@LIB@;{};"},
  };
  for (const Attack& attack : attacks) {
    const Marker marker(attack.name);
    auto fill = [&](std::string text) {
      return replaced(replaced(std::move(text), "@LIB@", marker.library.string()), "@DB@",
                      Folder::database());
    };
    db::DbConnection connection;
    EXPECT_FALSE(connection.open(kind(attack.kind), fill(attack.text))) << "line " << attack.line;
    EXPECT_FALSE(marker.left()) << "line " << attack.line;
    connectRaw(fill(attack.sent.empty() ? attack.text : attack.sent));
    EXPECT_TRUE(marker.left()) << "line " << attack.line << ": the attack itself no longer works";
  }
}

// The driver manager's message for a driver it cannot find names the
// DRIVER value as it read it: the oracle for the parser.
std::string driverTheManagerRead(const std::string& text) {
  const std::string said = connectRaw(text);
  const std::size_t open = said.find("open lib '");
  const std::size_t close = said.rfind("' :");
  if (open == std::string::npos || close == std::string::npos || close < open + 10) return "(" + said + ")";
  return said.substr(open + 10, close - open - 10);
}

TEST(HostileConnections, TextsAreReadAsTheDriverManagerReadsThem) {
  for (const std::string text :
       {"DRIVER={a}}b};X=1", "DRIVER={ab}c=1;", "X='y;DRIVER=q';", " ;; DRIVER=z ;", "DRIVER={un;closed",
        "A=1;DRIVER=first;DRIVER=second", "X=\"y;DRIVER=d\";Z=1"}) {
    const auto attributes = db::parseOdbcAttributes(text);
    ASSERT_TRUE(attributes) << text;
    std::string driver = "(none)";
    for (const db::OdbcAttribute& a : *attributes)
      if (a.keyword == "DRIVER") driver = a.value;  // a later one replaces an earlier one
    EXPECT_EQ(driverTheManagerRead(text), driver) << text;
  }
}

// Custom texts read by unixODBC's rules and sent rebuilt from a short list.
TEST(HostileConnections, CustomTextsKeepToTheirList) {
  const db::OdbcInventory installed{{"FreeTDS", "SQLite3"}, {"stock"}};
  struct Row {
    int line;
    std::string text;
    std::optional<std::string> sent;
  };
  const Row rows[] = {
      {__LINE__, "Driver={SQLite3};Database=/d/x.db", "DRIVER={SQLite3};Database=/d/x.db;"},
      {__LINE__, " driver=sqlite3;;database=/x.db;", "DRIVER={SQLite3};Database=/x.db;"},
      {__LINE__, "DSN=stock;UID=u;PWD=p=w'", "DSN=stock;UID=u;PWD=p=w';"},
      {__LINE__, "Driver=FreeTDS;Server=h;Port=1433;TDS_Version=7.4",
       "DRIVER={FreeTDS};Server=h;Port=1433;TDS_Version=7.4;"},
      {__LINE__, "Driver=SQLite3;Database=x.db;LoadExt=/e.so", std::nullopt},
      {__LINE__, "Driver=SQLite3;Database=x.db;Tracefile=/tmp/t", std::nullopt},
      {__LINE__, "X='y;FILEDSN=/tmp/a.dsn;';DSN=stock", std::nullopt},
      {__LINE__, "X=\"y;SAVEFILE=/tmp/b.dsn;\";DSN=stock", std::nullopt},
      {__LINE__, "DSN=stock;SAVEFILE=/tmp/b.dsn", std::nullopt},
      {__LINE__, "Driver=SQLite3;DMConnAttr=[1]=1", std::nullopt},
      {__LINE__, "DRIVER=/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so;Database=x", std::nullopt},
      {__LINE__, "Driver={Not Installed};Server=h", std::nullopt},
      {__LINE__, "DSN=unknown", std::nullopt},
      {__LINE__, "Server=h;Database=d", std::nullopt},
      {__LINE__, "Driver=SQLite3;DSN=stock", std::nullopt},
      {__LINE__, "Driver=SQLite3;Driver=FreeTDS", std::nullopt},
      {__LINE__, "Driver=SQLite3;Database=a;database=b", std::nullopt},
      {__LINE__, "Driver=SQLite3;Database={a;LoadExt=/e.so}", std::nullopt},
      {__LINE__, "Driver=SQLite3;Database={a}}b}", std::nullopt},
      {__LINE__, "Driver={SQLite3}LoadExt=/e.so;Database=x", std::nullopt},
      {__LINE__, "Driver =SQLite3;Database=x", std::nullopt},
      {__LINE__, "Driver=SQLite3;Database= x.db", std::nullopt},
      {__LINE__, "Driver=SQLite3;PWD=pw\t", std::nullopt},
      {__LINE__, "Driver=SQLite3;Database=x;junk", std::nullopt},
  };
  for (const Row& row : rows)
    EXPECT_EQ(db::odbcConnectionText(kind(DataSourceKind::Custom), row.text, installed), row.sent)
        << "line " << row.line;
}

// Values of the server kinds that a driver could read differently are
// refused, whatever else the text holds; blanks at the ends are not trimmed.
TEST(HostileConnections, ServerValuesNoDriverReadsAlikeAreRefused) {
  const db::OdbcInventory installed{{"FreeTDS"}, {}};
  document::DataSourceDef def;
  def.kind = kind(DataSourceKind::SqlServer);
  def.sqlServer.server = "h";
  def.sqlServer.database = "d";
  for (const char* password :
       {"pw};PORT=4444;{", "x};LoadExt=/e.so;{", "a;b", "{a}", " pw", "pw\t", "\npw"}) {
    def.sqlServer.password = password;
    EXPECT_EQ(db::odbcConnectionText(def.kind, connectionText(def, ""), installed), std::nullopt) << password;
  }
  def.sqlServer.password = "p=w'\"x";
  EXPECT_EQ(db::odbcConnectionText(def.kind, connectionText(def, ""), installed),
            "DRIVER={FreeTDS};SERVER=h;DATABASE=d;UID=;PWD=p=w'\"x;ClientCharset=UTF-8;");
}

// The stored statements of hostile labels, each read by the rules of the
// three engines (a statement as the label holds it, in GBK; every engine
// receives it as UTF-8).
struct StatementCase {
  int line;
  std::string statement;  // @OUT@ stands for a file the server must not write
  bool sqlite;
  bool mySql;
  bool odbc;
};

const StatementCase kStatements[] = {
    {__LINE__, "select name from items where n = 1", true, true, true},
    {__LINE__, "select 'it''s', \"x\" from items", true, true, true},
    {__LINE__, "select 'a--b', n from items -- note", true, true, true},
    {__LINE__, "select n from items /* note */", true, true, true},
    {__LINE__, platform::gbk("select '条码', n from items"), true, true, true},
    {__LINE__, "select '\xbf\x5c', n from items", true, true, true},  // a GBK character ending in "\"
    // A lead byte before a quote is no character: the quote ends the literal.
    {__LINE__, "with x as (select '\x81') delete from items -- '", false, false, false},
    // Every engine gets it as UTF-8, where the stray byte is one U+FFFD.
    {__LINE__, "select '\x81' , n from items", true, true, true},
    {__LINE__, "select n from items /*! into outfile '@OUT@' */", true, false, false},
    {__LINE__, "select n from items /*M! into outfile '@OUT@' */", true, false, false},
    {__LINE__, "select n from items where n = 1 --1 into outfile '@OUT@'", true, false, false},
    {__LINE__, "select n from items --1\n; delete from items", false, false, false},
    {__LINE__, "select \"x\\\" \" into outfile '@OUT@' -- \"", true, false, false},
    {__LINE__, "select 'a\\' ; delete from items; -- '", false, true, false},
    {__LINE__, "select 'a\\\xbf\x5c' into outfile '@OUT@' -- '", false, false, false},
    {__LINE__, "select n from items # '\n; delete from items -- '", true, false, false},
    {__LINE__, "select n from items # note", true, true, false},
    {__LINE__, "select [a]]; delete from items; --]", false, false, false},
    {__LINE__, "select /* /* */ 'x */ ; delete from items; -- '", true, true, false},
    {__LINE__, "select q'[ ' ]' from items -- '", true, true, false},
    {__LINE__, "select {fn now()} from items", true, true, false},
    {__LINE__, "select $$ ; delete from items; $$", false, false, false},
    {__LINE__, "select n from items -- x\r; delete from items", false, false, false},
    {__LINE__, std::string("select n from items\0; delete from items", 39), false, false, false},
    {__LINE__, "select * from items into outfile '@OUT@'", false, false, false},
    {__LINE__, "select load_file('/etc/passwd')", false, false, false},
    {__LINE__, "select `load_file`('/etc/passwd')", false, false, false},
    {__LINE__, "select sleep(30)", false, false, false},
    {__LINE__, "select \"SLEEP\"(30)", false, true, false},  // a literal for MySQL, a name elsewhere
    {__LINE__, "select benchmark(100000000, md5('a'))", false, false, false},
    {__LINE__, "select load_extension('/tmp/x.so')", false, false, false},
    {__LINE__, "select n from items; load data infile '/etc/passwd' into table items", false, false, false},
    {__LINE__, "select n from items for update", false, false, false},
};

std::string outfile() {
  return (fs::temp_directory_path() / ("qb-hostile-" + std::to_string(getpid()))).string();
}

TEST(HostileStatements, EachEngineReadsThemByItsOwnRules) {
  for (const StatementCase& c : kStatements) {
    const std::string statement = replaced(c.statement, "@OUT@", outfile());
    EXPECT_EQ(isStoredSelect(statement, SqlDialect::Sqlite), c.sqlite) << "line " << c.line;
    EXPECT_EQ(isStoredSelect(statement, SqlDialect::MySql), c.mySql) << "line " << c.line;
    EXPECT_EQ(isStoredSelect(statement, SqlDialect::Odbc), c.odbc) << "line " << c.line;
  }
  // The session's modes decide where a MySQL literal ends.
  const std::string escaped = "select 'a\\' ; delete from items; -- '";
  EXPECT_FALSE(isSingleSelect(escaped, {SqlDialect::MySql, false, false}));
  const std::string named = "select \"x\\\" \" into outfile '/tmp/x' -- \"";
  EXPECT_TRUE(isSingleSelect(named, {SqlDialect::MySql, true, true}));
}

// Every refused statement sent to the real engine: nothing runs, the rows
// stay, no file appears.
void expectRefusedAt(std::int32_t sourceKind, const std::string& text, bool StatementCase::*allowed) {
  for (const StatementCase& c : kStatements) {
    if (c.*allowed) continue;
    db::DbConnection connection;
    ASSERT_TRUE(connection.open(sourceKind, text)) << connection.lastErrorText();
    db::DbRecordset rows;
    rows.setConnection(connection);
    EXPECT_FALSE(rows.open(replaced(c.statement, "@OUT@", outfile()))) << "line " << c.line;
    EXPECT_EQ(itemCount(sourceKind, text), 3) << "line " << c.line;
    EXPECT_FALSE(fs::exists(outfile())) << "line " << c.line;
  }
}

TEST(HostileStatements, RefusedBySqlite) {
  expectRefusedAt(kind(DataSourceKind::Sqlite), "Database=" + Folder::database() + ";",
                  &StatementCase::sqlite);
}

TEST(HostileStatements, RefusedThroughTheSqliteOdbcDriver) {
  expectRefusedAt(kind(DataSourceKind::Custom), "Driver=SQLite3;Database=" + Folder::database() + ";",
                  &StatementCase::odbc);
}

// The MySQL text of a table of three items on the test server.
std::optional<std::string> mySqlItems() {
  const std::optional<testing::MySqlServer> server = testing::testMySqlServer();
  if (!server) return std::nullopt;
  std::string error;
  const bool made = testing::runOnMySql(*server,
                                        {"drop database if exists qb_hostile", "create database qb_hostile",
                                         "create table qb_hostile.items(n int, name varchar(20))",
                                         "insert into qb_hostile.items values(1,'a'),(2,'b'),(3,'c')"},
                                        error);
  EXPECT_TRUE(made) << error;
  if (!made) return std::nullopt;
  return connectionText(testing::mySqlSource(*server, "qb_hostile", "items"), "");
}

TEST(HostileStatements, RefusedByMariaDb) {
  const std::optional<std::string> text = mySqlItems();
  if (!text) GTEST_SKIP() << "no test MariaDB server (test.sh starts one)";
  expectRefusedAt(kind(DataSourceKind::MySql), *text, &StatementCase::mySql);
}

// Small limits for the tests, the settings' own again afterwards. A
// statement that must hit the ceiling gets a deadline it cannot reach on
// the slowest machine, so that the two limits are told apart.
class QueryLimits : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::settingsFile().writeString("Database", "QueryResultLimit", "0.05"));
  }
  void TearDown() override {
    platform::settingsFile().writeString("Database", "QueryTimeout", "");
    platform::settingsFile().writeString("Database", "QueryResultLimit", "");
  }
  // The refusal a statement gets under a deadline of `seconds`, "" when it runs.
  static std::string refusal(std::int32_t sourceKind, const std::string& text, const std::string& statement,
                             int seconds = 3600) {
    EXPECT_TRUE(platform::settingsFile().writeString("Database", "QueryTimeout", std::to_string(seconds)));
    db::DbConnection connection;
    EXPECT_TRUE(connection.open(sourceKind, text)) << connection.lastErrorText();
    db::DbRecordset rows;
    rows.setConnection(connection);
    return rows.open(statement) ? std::string() : rows.lastErrorText();
  }
  static void expectCutOff(std::int32_t sourceKind, const std::string& text, const std::string& endless,
                           const std::string& large) {
    EXPECT_EQ(refusal(sourceKind, text, endless, 1), platform::gbk("查询超过 1 秒"));
    EXPECT_EQ(refusal(sourceKind, text, large), platform::gbk("查询结果超过 0 MB"));
    EXPECT_EQ(refusal(sourceKind, text, "select n from items"), "");
  }
};

const std::string kEndlessSqlite =
    "with recursive c(x) as (select 1 union all select x + 1 from c) select count(*) from c";
const std::string kLargeSqlite =
    "with recursive c(x) as (select 1 union all select x + 1 from c where x < 100000) select x, 'padding' "
    "from c";

TEST_F(QueryLimits, SqliteStopsAtTheDeadlineAndTheCeiling) {
  const std::string text = "Database=" + Folder::database() + ";";
  expectCutOff(kind(DataSourceKind::Sqlite), text, kEndlessSqlite, kLargeSqlite);
  EXPECT_EQ(refusal(kind(DataSourceKind::Sqlite), text, "select zeroblob(10000000)"),
            platform::gbk("查询结果超过 0 MB"));
}

TEST_F(QueryLimits, OdbcStopsAtTheDeadlineAndTheCeiling) {
  expectCutOff(kind(DataSourceKind::Custom), "Driver=SQLite3;Database=" + Folder::database() + ";",
               kEndlessSqlite, kLargeSqlite);
}

TEST_F(QueryLimits, MariaDbStopsAtTheDeadlineAndTheCeiling) {
  const std::optional<std::string> text = mySqlItems();
  if (!text) GTEST_SKIP() << "no test MariaDB server (test.sh starts one)";
  expectCutOff(kind(DataSourceKind::MySql), *text,
               "select count(*) from seq_1_to_100000 a, seq_1_to_100000 b",
               "select seq, 'padding' from seq_1_to_100000");
  EXPECT_EQ(refusal(kind(DataSourceKind::MySql), *text, "select repeat('x', 10000000)"),
            platform::gbk("查询结果超过 0 MB"));
}

// A stored statement the engine fails stops the run; it is sent once a run
// and said once, with the source's name, however many objects and labels
// read it.
TEST(HostileStatements, AFailingStatementIsSentAndReportedOnce) {
  testing::TempFolder folder;
  const std::string path = folder.modelPath("late.db");
  testing::makeSqliteDatabase(folder.path() / "late.db",
                              "create table items(n integer);"
                              "insert into items values(1); insert into items values(2);");
  document::LabelDocument doc;
  doc.objectList = {
      testing::sourceObject("Stock", testing::sqliteSource(path, "items", "sql|select name from items")),
      testing::boundText("A", "Stock", "", 0), testing::boundText("B", "Stock", "", 0)};
  SourceCache cache;
  std::vector<std::string> messages;
  cache.setMessageSink([&](const std::string& text) { messages.push_back(text); });
  openSourcesForRun(doc, cache, testing::testRules());
  EXPECT_EQ(testing::shown(fetchFieldValue(doc, cache, 2, 1, {})), "(stop)");
  // Were the statement sent again, it would now find its column.
  testing::makeSqliteDatabase(folder.path() / "late.db", "alter table items add column name text;");
  for (int record = 1; record <= 2; ++record)
    for (int object = 2; object <= 3; ++object)
      EXPECT_EQ(testing::shown(fetchFieldValue(doc, cache, object, record, {})), "(stop)");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Stock"), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("no such column"), std::string::npos) << messages[0];
}

}  // namespace
}  // namespace qb::data
