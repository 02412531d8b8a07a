// Definitions of data sources: range rules, the kind table, connection texts
// with their escaping, name quoting, the statement forms per kind and the
// single-SELECT check of stored statements.

#include <gtest/gtest.h>

#include "data/db/connection_attributes.h"
#include "data/sources/connection_texts.h"
#include "data/sources/kind_table.h"
#include "data/sources/range_rules.h"
#include "data/sources/source_statements.h"
#include "data/sources/statement_check.h"
#include "platform/text.h"

namespace qb::data {
namespace {

using document::DataSourceDef;
using document::DataSourceKind;
using platform::gbk;

DataSourceDef ofKind(DataSourceKind kind) {
  DataSourceDef def;
  def.kind = static_cast<int>(kind);
  return def;
}

TEST(RangeRules, FormsCountsAndStatements) {
  EXPECT_FALSE(isQueryRange(""));
  EXPECT_TRUE(isQueryRange("sql|select a from t where b='x-y'"));
  EXPECT_FALSE(isQueryRange("SQL|select 1"));
  EXPECT_EQ(rangeStatement("sql|select a from t where b='x-y'"), "select a from t where b='x-y'");
  EXPECT_EQ(rangeCount(rangeBounds("5-5")), 1);
  EXPECT_EQ(rangeCount(rangeBounds("1-10")), 10);
  EXPECT_EQ(rangeCount(rangeBounds("7-3")), 0);
  EXPECT_EQ(rangeStartOffset("5-10"), 4);
  EXPECT_EQ(rangeStartOffset("sql|select 1-2"), 0);
  EXPECT_EQ(rangeStartOffset("sql|3-4", false), -1);  // no query form: read as "a-b"
}

TEST(KindTable, NamesNumberingAndRoutes) {
  EXPECT_EQ(kindDisplayName(0), gbk("无数据库连接！"));
  EXPECT_EQ(kindDisplayName(9), gbk("Sqlite 数据库"));
  EXPECT_EQ(kindDisplayName(12), gbk("无数据库连接！"));
  EXPECT_EQ(kindTraits(1)->firstFieldNumber, 1);
  EXPECT_EQ(kindTraits(2)->firstFieldNumber, 1);
  EXPECT_EQ(kindTraits(5)->firstFieldNumber, 0);
  EXPECT_EQ(kindTraits(4)->engine, SourceEngine::MySql);
  EXPECT_EQ(kindTraits(9)->engine, SourceEngine::Sqlite);
  EXPECT_EQ(kindTraits(1)->engine, SourceEngine::TextFile);
  EXPECT_EQ(kindTraits(6)->engine, SourceEngine::Edb);
  EXPECT_EQ(kindTraits(11)->engine, SourceEngine::Database);
  EXPECT_FALSE(kindTraits(1)->queryForm);
  EXPECT_FALSE(kindTraits(6)->queryForm);
  EXPECT_EQ(kindTraits(0), nullptr);
}

TEST(KindTable, RelativePathsResolveAgainstTheLabelFolder) {
  DataSourceDef def = ofKind(DataSourceKind::TextFile);
  def.textFile.path = "data.txt";
  EXPECT_EQ(sourceFilePath(def, "D:\\labels\\a.qbx"), "D:\\labels\\data.txt");
  def.textFile.path = "\\\\server\\share\\data.txt";
  EXPECT_EQ(sourceFilePath(def, "D:\\labels\\a.qbx"), "\\\\server\\share\\data.txt");
  def.textFile.path = "C:\\data.txt";
  EXPECT_EQ(sourceFilePath(def, "D:\\labels\\a.qbx"), "C:\\data.txt");
  def.textFile.path = "data.txt";
  EXPECT_EQ(sourceFilePath(def, ""), "data.txt");
  EXPECT_EQ(fileNameOfPath("D:\\a/b\\c.csv"), "c.csv");
  EXPECT_EQ(fileNameOfPath("/tmp/x/c.csv"), "c.csv");
}

TEST(KindTable, NamesAreQuotedForTheEngine) {
  EXPECT_EQ(quoteName(*kindTraits(4), "we`ird"), "`we``ird`");
  EXPECT_EQ(quoteName(*kindTraits(4), "shop.items"), "`shop`.`items`");
  EXPECT_EQ(quoteName(*kindTraits(9), "a\"b.c"), "\"a\"\"b.c\"");
  EXPECT_EQ(quoteName(*kindTraits(5), "dbo.My]Table"), "[dbo].[My]]Table]");
  EXPECT_EQ(quoteName(*kindTraits(7), "data.dbf"), "[data.dbf]");
  EXPECT_EQ(quoteName(*kindTraits(8), "SCOTT.EMP"), "\"SCOTT\".\"EMP\"");
}

TEST(ConnectionTexts, DriverFormsPerKind) {
  DataSourceDef access = ofKind(DataSourceKind::Access);
  access.access.path = "C:\\db\\a.MDB";
  EXPECT_EQ(connectionText(access, ""),
            "Driver={Microsoft Access Driver (*.mdb)};DBQ=C:\\db\\a.MDB;Password=;");
  access.access.path = "C:\\db\\a.accdb";
  access.access.password = "pw";
  EXPECT_EQ(connectionText(access, ""),
            "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=C:\\db\\a.accdb;Jet OLEDB:Database Password=pw;");

  DataSourceDef excel = ofKind(DataSourceKind::Excel);
  excel.excel.path = "C:\\q.XLSX";
  EXPECT_EQ(connectionText(excel, ""),
            "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=C:\\q.XLSX;Extended Properties=\"Excel 12.0 "
            "Xml;HDR=yes;IMEX=1;\"");
  excel.excel.path = "C:\\q.xls";
  EXPECT_EQ(
      connectionText(excel, "", {.excelHeader = true, .excelKeepTypes = true}),
      "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\q.xls;Extended Properties='Excel 8.0;HDR=yes';");
  excel.excel.path = "C:\\q.csv";
  EXPECT_EQ(connectionText(excel, ""), "");

  DataSourceDef oracle = ofKind(DataSourceKind::Oracle);
  oracle.oracle.database = "DB1";
  oracle.oracle.server = "SRV1";
  oracle.oracle.user = "u";
  oracle.oracle.password = "p";
  EXPECT_EQ(connectionText(oracle, ""), "Provider=msdaora.1;Data Source=DB1_SRV1;User ID=u;Password=p;");
  oracle.oracle.server = "   ";
  EXPECT_EQ(connectionText(oracle, ""), "Provider=msdaora.1;Data Source=DB1;User ID=u;Password=p;");
  oracle.oracle.provider = 5;
  EXPECT_EQ(connectionText(oracle, ""), "");

  DataSourceDef dbf = ofKind(DataSourceKind::Dbf);
  dbf.dbf.path = "D:\\t\\goods.dbf";
  dbf.dbf.driver = 4;
  EXPECT_NE(connectionText(dbf, "").find("SourceDB=D:\\t\\goods.dbf;"), std::string::npos);
  dbf.dbf.driver = 1;
  EXPECT_NE(connectionText(dbf, "").find("SourceDB=D:\\t\\;"), std::string::npos);
  dbf.dbf.driver = 6;
  EXPECT_EQ(connectionText(dbf, ""), "");

  DataSourceDef server = ofKind(DataSourceKind::SqlServer);
  server.sqlServer = {"srv", "shop", "sa", "pw", "t", {}, ""};
  EXPECT_EQ(connectionText(server, ""), "driver={sql server};server=srv;database=shop;uid=sa;pwd=pw");
}

// A password holding ";", "}" or a leading quote cannot end its value early
// and add attributes of its own.
TEST(ConnectionTexts, ValuesAreEscaped) {
  DataSourceDef mysql = ofKind(DataSourceKind::MySql);
  mysql.mySql.host = "127.0.0.1";
  mysql.mySql.port = 3306;
  mysql.mySql.user = "u";
  for (const std::string password :
       {"a;Database=mysql", "x}y;Server=evil", "{}", " spaced ", "'q'", "plain", "\tpw\n", "pw\r\n"}) {
    mysql.mySql.password = password;
    mysql.mySql.database = "shop";
    const db::ConnectionAttributes attributes(connectionText(mysql, ""));
    EXPECT_EQ(attributes.value("Pwd"), password) << password;
    EXPECT_EQ(attributes.value("database"), "shop") << password;
    EXPECT_EQ(attributes.value("Server"), "127.0.0.1") << password;
  }
  EXPECT_EQ(escapeAttribute("plain"), "plain");
  EXPECT_EQ(escapeAttribute("a;b}c"), "{a;b}}c}");
}

TEST(ConnectionTexts, AttributesParseQuotedForms) {
  const db::ConnectionAttributes attributes(
      "Provider=X;Extended Properties=\"Excel 12.0;HDR=yes\";Data Source={C:\\a;b.xls};Other='it''s'");
  EXPECT_EQ(attributes.value("extended properties"), "Excel 12.0;HDR=yes");
  EXPECT_EQ(attributes.value("Data Source"), "C:\\a;b.xls");
  EXPECT_EQ(attributes.value("other"), "it's");
  EXPECT_EQ(attributes.value("HDR"), "");
}

TEST(StatementCheck, OnlyOneReadingSelect) {
  struct Row {
    int line;
    const char* statement;
    bool allowed;
  };
  const Row rows[] = {
      {__LINE__, "select a from t", true},
      {__LINE__, "  SELECT a FROM t WHERE b = 'x;y' ; ", true},
      {__LINE__, "with c as (select a from t) select a from c", true},
      {__LINE__, "select replace(a, 'delete', 'x') from t -- drop", true},
      {__LINE__, "select \"update\" from t", true},
      {__LINE__, "select 1; delete from t", false},
      {__LINE__, "delete from t", false},
      {__LINE__, "update t set a = 1", false},
      {__LINE__, "with c as (select 1) delete from t", false},
      {__LINE__, "select * into outfile '/tmp/x' from t", false},
      {__LINE__, "select 1 drop table t", false},
      {__LINE__, "select 'unterminated", false},
      {__LINE__, "select 1 /* open", false},
      {__LINE__, "", false},
      {__LINE__, "with c as (values(1)) table c", false},
  };
  for (const SqlDialect engine : {SqlDialect::Sqlite, SqlDialect::MySql, SqlDialect::Odbc})
    for (const Row& row : rows)
      EXPECT_EQ(isSingleSelect(row.statement, {engine}), row.allowed)
          << "line " << row.line << ", dialect " << static_cast<int>(engine);
}

TEST(SourceStatements, CountAndRowForms) {
  DataSourceDef sqlite = ofKind(DataSourceKind::Sqlite);
  sqlite.sqlite.table = "goods";
  EXPECT_EQ(countStatement(sqlite, ""), "select count(*) from \"goods\"");
  EXPECT_EQ(rowStatement(sqlite, ""), "select * from \"goods\"");
  sqlite.sqlite.range = "sql|select a from goods";
  EXPECT_EQ(countStatement(sqlite, ""), "select count(*) from (select a from goods)");
  EXPECT_EQ(rowStatement(sqlite, ""), "select a from goods");
  sqlite.sqlite.range = "sql|select 1) x; delete from goods; --";
  EXPECT_EQ(countStatement(sqlite, ""), std::nullopt);
  EXPECT_EQ(rowStatement(sqlite, ""), std::nullopt);
  sqlite.sqlite.range = "2-4";
  EXPECT_EQ(countStatement(sqlite, ""), std::nullopt);  // counted from the text

  DataSourceDef server = ofKind(DataSourceKind::SqlServer);
  server.sqlServer.table = "t";
  server.sqlServer.range = "sql|select a from t";
  EXPECT_EQ(countStatement(server, ""), "select count(*) from (select a from t) TARVO");
  DataSourceDef access = ofKind(DataSourceKind::Access);
  access.access.range = "sql|select a from t";
  EXPECT_EQ(countStatement(access, ""), "select count(*) from (select a from t)");

  // A sheet a custom connection listed in brackets is read under that name.
  DataSourceDef custom = ofKind(DataSourceKind::Custom);
  custom.custom.table = "[Sheet1$]";
  EXPECT_EQ(countStatement(custom, ""), "select count(*) from [Sheet1$]");
  EXPECT_EQ(rowStatement(custom, ""), "select * from [Sheet1$]");
  custom.custom.table = "goods";
  EXPECT_EQ(rowStatement(custom, ""), "select * from \"goods\"");
}

TEST(SourceStatements, SumFormsPerKind) {
  DataSourceDef access = ofKind(DataSourceKind::Access);
  access.access.tableNames = {"t"};
  access.access.tableNumber = 1;
  access.access.range = "1-5";
  EXPECT_EQ(sumStatements(access, "q", ""),
            (std::vector<std::string>{"select SUM([q]) from (select top 5 [q] from [t]) TARVO",
                                      "select SUM([q]) from (select top 0 [q] from [t]) TARVO"}));
  DataSourceDef mysql = ofKind(DataSourceKind::MySql);
  mysql.mySql.table = "t";
  mysql.mySql.range = "4-4";
  EXPECT_EQ(sumStatements(mysql, "q", ""),
            std::vector<std::string>{"select SUM(`q`) from (select `q` from `t` limit 3,1) `t`"});
  DataSourceDef sqlite = ofKind(DataSourceKind::Sqlite);
  sqlite.sqlite.table = "t";
  sqlite.sqlite.range = "2-3";
  EXPECT_EQ(sumStatements(sqlite, "q", ""),
            std::vector<std::string>{"select SUM(\"q\") from (select \"q\" from \"t\" limit 1,2)"});
  DataSourceDef db2 = ofKind(DataSourceKind::Db2);
  db2.db2.table = "T";
  db2.db2.range = "1-10";
  const auto db2Sums = sumStatements(db2, "Q", "");
  ASSERT_EQ(db2Sums.size(), 2u);
  EXPECT_NE(db2Sums[0].find("fetch first 10 rows only"), std::string::npos);
  EXPECT_NE(db2Sums[1].find("fetch first 0 rows only"), std::string::npos);
  DataSourceDef oracle = ofKind(DataSourceKind::Oracle);
  oracle.oracle.table = "T";
  oracle.oracle.range = "2-4";
  const auto oracleSums = sumStatements(oracle, "Q", "");
  ASSERT_EQ(oracleSums.size(), 1u);
  EXPECT_NE(oracleSums[0].find("where ROWNUM<= 4 minus"), std::string::npos);
  EXPECT_NE(oracleSums[0].find("where ROWNUM< 2)"), std::string::npos);
  DataSourceDef server = ofKind(DataSourceKind::SqlServer);
  server.sqlServer.table = "t";
  server.sqlServer.range = "sql|select q from t";
  EXPECT_EQ(sumStatements(server, "q", ""),
            std::vector<std::string>{"select SUM([q])  AS tarvo from (select q from t) DERIVEDTBL"});
  DataSourceDef custom = ofKind(DataSourceKind::Custom);
  custom.custom.table = "[Sheet1$]";
  for (const std::string& sum : sumStatements(custom, "q", "")) {
    EXPECT_NE(sum.find("from [Sheet1$]"), std::string::npos) << sum;
    EXPECT_EQ(sum.find("\"[Sheet1$]\""), std::string::npos) << sum;
  }
  EXPECT_FALSE(sumStatements(custom, "q", "").empty());
  EXPECT_TRUE(sumStatements(ofKind(DataSourceKind::TextFile), "F1", "").empty());
}

TEST(SourceStatements, CustomRangeSumsPageAsTheReportedEngineDoes) {
  DataSourceDef custom = ofKind(DataSourceKind::Custom);
  custom.custom.table = "t";
  custom.custom.range = "2-4";
  struct Row {
    int line;
    const char* engine;
    std::vector<std::string> sums;
  } const rows[] = {
      // No engine reported: the forms of TOP.
      {__LINE__,
       "",
       {"select SUM(\"q\") from (select top 4 \"q\" from \"t\") TARVO",
        "select SUM(\"q\") from (select top 1 \"q\" from \"t\") TARVO"}},
      {__LINE__,
       "Microsoft SQL Server",
       {"select SUM([q]) from (select top 4 [q] from [t]) TARVO",
        "select SUM([q]) from (select top 1 [q] from [t]) TARVO"}},
      {__LINE__, "MariaDB", {"select SUM(`q`) from (select `q` from `t` limit 1,3) TARVO"}},
      {__LINE__, "mysql", {"select SUM(`q`) from (select `q` from `t` limit 1,3) TARVO"}},
      {__LINE__, "SQLite", {"select SUM(\"q\") from (select \"q\" from \"t\" limit 1,3) TARVO"}},
      {__LINE__,
       "DB2/LINUXX8664",
       {"select SUM(\"q\") from (select \"q\" from \"t\" fetch first 4 rows only) TARVO",
        "select SUM(\"q\") from (select \"q\" from \"t\" fetch first 1 rows only) TARVO"}},
      // Any other engine: the standard's FETCH FIRST.
      {__LINE__,
       "PostgreSQL",
       {"select SUM(\"q\") from (select \"q\" from \"t\" fetch first 4 rows only) TARVO",
        "select SUM(\"q\") from (select \"q\" from \"t\" fetch first 1 rows only) TARVO"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    EXPECT_EQ(sumStatements(custom, "q", "", r.engine), r.sums);
  }
  // All records and a stored statement need no paging.
  custom.custom.range = "";
  EXPECT_EQ(sumStatements(custom, "q", "", "MariaDB"), std::vector<std::string>{"select SUM(`q`) from `t`"});
}

}  // namespace
}  // namespace qb::data
