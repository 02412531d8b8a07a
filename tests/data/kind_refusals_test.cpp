// What the backends of the file and server kinds refuse, and the rules they
// are built from: the "top N" rewrite, DBF code pages, the ODBC texts of the
// server kinds, custom texts, foreign and locked EDB files.

#include <gtest/gtest.h>
#include <shapefil.h>

#include "data/db/backend_table.h"
#include "data/db/db_recordset.h"
#include "data/db/dbf_code_pages.h"
#include "data/db/odbc_texts.h"
#include "data/db/top_rewrite.h"
#include "data/edb/csv_import.h"
#include "data/edb/edb_database.h"
#include "data/edb/edb_engine.h"
#include "data/edb/edb_writer.h"
#include "data/run/record_count.h"
#include "document/data_source_def.h"
#include "platform/ini.h"
#include "platform/text.h"
#include "support/source_fixtures.h"

namespace qb::data {
namespace {

using document::DataSourceKind;

constexpr auto kind(DataSourceKind k) { return static_cast<std::int32_t>(k); }

TEST(TopRewrite, MovesTopToALimitOfItsOwnSelect) {
  struct Case {
    int line;
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {__LINE__, "select top 20 * from [t]", "select * from [t] limit 20"},
      {__LINE__, "SELECT TOP 5 a FROM t;", "SELECT a FROM t limit 5;"},
      {__LINE__, "select SUM([q]) from (select top 4 [q] from [t]) TARVO",
       "select SUM([q]) from (select [q] from [t] limit 4) TARVO"},
      {__LINE__, "select top 2 * from (select top 9 a from t) x",
       "select * from (select a from t limit 9) x limit 2"},
      {__LINE__, "select '[select top 3' from [top 4]", "select '[select top 3' from [top 4]"},
      {__LINE__, "select top from t", "select top from t"},
      {__LINE__, "select topper from t", "select topper from t"},
      {__LINE__, "select * from t", "select * from t"},
  };
  for (const Case& c : cases) EXPECT_EQ(db::rewriteTopToLimit(c.in), c.out) << "line " << c.line;
}

TEST(DbfCodePage, FromLanguageDriverOrCpgAndGbkOtherwise) {
  const struct {
    const char* named;
    const char* charset;
  } rows[] = {
      {"LDID/77", "GBK"},
      {"LDID/122", "GBK"},
      {"LDID/87", "CP1252"},
      {"LDID/121", "CP949"},
      {"LDID/120", "CP950"},
      {"LDID/0", "GBK"},
      {"", "GBK"},
      {"UTF-8", "UTF-8"},
      {"utf8\r\n", "UTF-8"},
      {"65001", "UTF-8"},
      {"1252", "CP1252"},
      {"ANSI 1251", "CP1251"},
      {"Windows-1250", "CP1250"},
      {"cp936", "GBK"},
      {"GB2312", "GBK"},
      {"Big5", "CP950"},
      {"Shift_JIS", "CP932"},
      {"949", "CP949"},
      {"88591", "ISO-8859-1"},
      {"ISO 8859-15", "ISO-8859-15"},
      {"KOI8-R", "KOI8-R"},
      // A name the table does not hold reads as GBK: never an arbitrary
      // converter of the system.
      {"UTF-7", "GBK"},
      {"ISO-2022-CN-EXT", "GBK"},
      {"ISO-8859-17", "GBK"},
      {"12345678", "GBK"},
  };
  for (const auto& row : rows) EXPECT_EQ(db::dbfCharset(row.named), row.charset) << row.named;
}

TEST(OdbcTexts, ServerKindsMapToInstalledDriversOnly) {
  const db::OdbcInventory installed{{"FreeTDS", "IBM DB2 ODBC DRIVER"}, {}};
  EXPECT_EQ(db::odbcConnectionText(kind(DataSourceKind::SqlServer),
                                   "driver={sql server};server=h;database=d;uid=u;pwd=p=w", installed),
            "DRIVER={FreeTDS};SERVER=h;DATABASE=d;UID=u;PWD=p=w;ClientCharset=UTF-8;");
  EXPECT_EQ(
      db::odbcConnectionText(
          kind(DataSourceKind::Db2),
          "Driver={IBM DB2 ODBC DRIVER};Database=d;Hostname=h;Port=1;Protocol=TCPIP;Uid=u;Pwd=p;", installed),
      "DRIVER={IBM DB2 ODBC DRIVER};DATABASE=d;HOSTNAME=h;PORT=1;PROTOCOL=TCPIP;UID=u;PWD=p;");
  // No Oracle driver is installed in this list.
  EXPECT_EQ(db::odbcConnectionText(kind(DataSourceKind::Oracle), "Provider=OraOLEDB.Oracle;Data Source=x;",
                                   installed),
            std::nullopt);
}

// The vendor drivers' names are settings; a name that is not installed opens nothing.
TEST(OdbcTexts, VendorDriverNamesComeFromSettings) {
  EXPECT_EQ(db::odbcDriverName(kind(DataSourceKind::Oracle)), "Oracle");
  ASSERT_TRUE(platform::settingsFile().writeString("DataSource", "OracleDriver", "Oracle 21 ODBC driver"));
  ASSERT_TRUE(platform::settingsFile().writeString("DataSource", "Db2Driver", "/opt/ibm/libdb2o.so"));
  const db::OdbcInventory drivers{{"Oracle 21 ODBC driver", "/opt/ibm/libdb2o.so"}, {}};
  EXPECT_EQ(
      db::odbcConnectionText(kind(DataSourceKind::Oracle),
                             "Provider=OraOLEDB.Oracle;Data Source=orcl;User Id=u;Password=p;", drivers),
      "DRIVER={Oracle 21 ODBC driver};DBQ=orcl;DATABASE=orcl;UID=u;PWD=p;");
  // A library path is never a driver name, even when a setting holds one.
  EXPECT_EQ(db::odbcConnectionText(kind(DataSourceKind::Db2), "Database=d;", drivers), std::nullopt);
  platform::settingsFile().writeString("DataSource", "OracleDriver", "Oracle");
  platform::settingsFile().writeString("DataSource", "Db2Driver", "IBM DB2 ODBC DRIVER");
}

TEST(OdbcTexts, CustomOleDbTextsGoToTheirFileKinds) {
  auto kindOf = [](const char* text) { return db::customFileKind(db::ConnectionAttributes(text)); };
  EXPECT_EQ(kindOf("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=a.xls;Extended Properties='Excel 8.0'"),
            kind(DataSourceKind::Excel));
  EXPECT_EQ(kindOf("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=a.accdb;"), kind(DataSourceKind::Access));
  EXPECT_EQ(kindOf("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/d;Extended Properties=dBASE IV;"),
            kind(DataSourceKind::Dbf));
  EXPECT_EQ(kindOf("Provider=SQLOLEDB;Data Source=h;Initial Catalog=d"), std::nullopt);
  EXPECT_EQ(kindOf("Driver={FreeTDS};Server=h"), std::nullopt);
  // An OLE DB text naming no file kind is refused cleanly, without reaching ODBC.
  auto custom = db::makeBackend(kind(DataSourceKind::Custom));
  EXPECT_FALSE(custom->open(db::ConnectionAttributes("Provider=SQLOLEDB;Data Source=h;Initial Catalog=d")));
  EXPECT_FALSE(custom->isOpen());
  EXPECT_FALSE(custom->lastError().empty());
}

TEST(FileKinds, UnreadableFilesDoNotOpen) {
  testing::TempFolder folder;
  const std::string junk = folder.write("junk.xlsx", "not a zip");
  folder.write("book.xlsb", "PK");
  folder.write("old.xls", "not a workbook");
  folder.write("none.mdb", "not an Access file");
  auto open = [](DataSourceKind k, const std::string& text) {
    return db::makeBackend(kind(k))->open(db::ConnectionAttributes(text));
  };
  EXPECT_FALSE(open(DataSourceKind::Excel, "Data Source=" + junk));
  EXPECT_FALSE(open(DataSourceKind::Excel, "Data Source=" + folder.modelPath("book.xlsb")));
  EXPECT_FALSE(open(DataSourceKind::Excel, "Data Source=" + folder.modelPath("old.xls")));
  EXPECT_FALSE(open(DataSourceKind::Excel, "Data Source=" + folder.modelPath("absent.xlsx")));
  EXPECT_FALSE(open(DataSourceKind::Access, "DBQ=" + folder.modelPath("none.mdb")));
  EXPECT_FALSE(open(DataSourceKind::Access, "Data Source=" + folder.modelPath("absent.accdb")));
  EXPECT_FALSE(open(DataSourceKind::Dbf, "Data Source=" + folder.modelPath("absent")));
}

// An Access definition whose table number points at no entry of its list
// names no table, whatever the list held before.
TEST(FileKinds, AccessWithoutAChosenTableCountsNothing) {
  document::DataSourceDef def;
  def.kind = kind(DataSourceKind::Access);
  def.access.path = "/nonexistent/stock.mdb";
  def.access.tableNames = {"goods", "old"};
  def.access.tableNumber = 0;
  EXPECT_EQ(countSourceRecords(def, ""), std::nullopt);
}

// A DBF file whose .cpg names UTF-8 is read in UTF-8; its texts arrive as GBK.
TEST(FileKinds, DbfTextsFollowTheCodePageFile) {
  testing::TempFolder folder;
  DBFHandle dbf = DBFCreateEx((folder.path() / "u.dbf").c_str(), "UTF-8");
  ASSERT_NE(dbf, nullptr);
  DBFAddField(dbf, "name", FTString, 20, 0);
  DBFWriteStringAttribute(dbf, 0, 0, "条码");
  DBFClose(dbf);
  folder.write("broken.dbf", "not a table");
  db::DbConnection connection;
  ASSERT_TRUE(connection.open(kind(DataSourceKind::Dbf), "Dbq=" + folder.modelPath("") + ";"));
  EXPECT_EQ(connection.listTables(), std::vector<std::string>{"u.dbf"});
  db::DbRecordset rows;
  rows.setConnection(connection);
  ASSERT_TRUE(rows.open("select name from [u.dbf]"));
  EXPECT_EQ(rows.fieldText(0), platform::gbk("条码"));
}

class EdbFiles : public ::testing::Test {
 protected:
  std::string make(const std::string& name, const std::string& csv, const std::string& password = "") {
    folder_.write(name + ".csv", csv);
    std::string error;
    EXPECT_TRUE(edb::convertCsvToEdb((folder_.path() / (name + ".csv")).string(),
                                     (folder_.path() / (name + ".edb")).string(), password, error))
        << error;
    return folder_.modelPath(name + ".edb");
  }
  testing::TempFolder folder_;
};

TEST_F(EdbFiles, OpenOnlyWithTheirPasswordAndOnlyTheirOwnFormat) {
  const std::string path = make("a", "n,v\n1,2\n", "pw");
  edb::EdbDatabase database;
  EXPECT_FALSE(database.open(path, "wrong"));
  EXPECT_FALSE(database.open(path, ""));
  ASSERT_TRUE(database.open(path, "pw"));
  EXPECT_EQ(database.recordCount(), 1);
  // An SQLite file of another program is no EDB file.
  testing::makeSqliteDatabase(folder_.path() / "other.edb",
                              "create table edb_records(a); insert into edb_records values(1);");
  EXPECT_FALSE(database.open(folder_.modelPath("other.edb"), ""));
  folder_.write("text.edb", "n,v\n1,2\n");
  EXPECT_FALSE(database.open(folder_.modelPath("text.edb"), ""));
  EXPECT_FALSE(database.isOpen());
}

TEST_F(EdbFiles, KeepTypesOrderAndNullsAndSumOverATest) {
  const std::string path =
      make("b", platform::gbk("编码,名称,qty,price\n0012,\"a,\"\"b\"\"\",3,1.5\n7,乙,,2\n9,丙,4,x\n"));
  edb::EdbDatabase database;
  ASSERT_TRUE(database.open(path, ""));
  EXPECT_EQ(database.fieldCount(), 4);
  EXPECT_EQ(database.fieldName(2), platform::gbk("名称"));
  EXPECT_EQ(database.fieldNumber("qty"), 3);
  EXPECT_EQ(database.fieldNumber("qt"), 0);
  ASSERT_TRUE(database.goTo(1));
  EXPECT_EQ(database.fieldText(1), "12");  // a number column
  EXPECT_EQ(database.fieldText(2), "a,\"b\"");
  EXPECT_EQ(database.fieldText(4), "1.5");  // "x" below makes this a text column
  ASSERT_TRUE(database.goTo(2));
  EXPECT_EQ(database.fieldText(3), "");  // NULL
  EXPECT_FALSE(database.goTo(4));
  EXPECT_FALSE(database.goTo(0));
  const double total = database.sum([](const edb::EdbDatabase& d) { return db::fieldDouble(d.value(3)); },
                                    [](const edb::EdbDatabase& d) { return d.currentRecord() != 1; });
  EXPECT_EQ(total, 4.0);
  EXPECT_EQ(database.currentRecord(), 2);  // kept
}

TEST_F(EdbFiles, EngineKeepsSeveralOpenUnderAliases) {
  const std::string one = make("one", "n\n1\n2\n");
  const std::string two = make("two", "n\n1\n");
  edb::EdbEngine engine;
  ASSERT_TRUE(engine.open(one, "", "qbx"));
  ASSERT_TRUE(engine.open(two, ""));
  EXPECT_TRUE(engine.isOpen("qbx"));
  EXPECT_TRUE(engine.isOpen(two));
  EXPECT_EQ(engine.current(), nullptr);
  ASSERT_TRUE(engine.select("qbx"));
  EXPECT_EQ(engine.current()->recordCount(), 2);
  ASSERT_TRUE(engine.select(two));
  EXPECT_EQ(engine.current()->recordCount(), 1);
  engine.close(two);
  EXPECT_EQ(engine.current(), nullptr);
  EXPECT_FALSE(engine.select(two));
  EXPECT_FALSE(engine.open(folder_.modelPath("absent.edb"), "", "qbx"));
  EXPECT_FALSE(engine.isOpen("qbx"));  // the failed open closed the old one under that name
}

}  // namespace
}  // namespace qb::data
