// Every kind of data source reachable here, on the same table of goods:
// workbooks (.xlsx made by the test, the committed .xls), a DBF folder, an
// EDB file made by the CSV converter, and SQL Server, Oracle, DB2 and custom
// connections reaching an SQLite file through the SQLite ODBC driver
// registered under their drivers' names. Each store lists its tables,
// counts, pages with "top 20", moves to a record, reads NULL as "", takes
// Chinese names and sums over all records, ranges and statements.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/db/db_recordset.h"
#include "data/db/source_browse.h"
#include "data/edb/csv_import.h"
#include "data/run/field_sums.h"
#include "data/run/record_count.h"
#include "data/run/row_readers.h"
#include "data/sources/connection_texts.h"
#include "data/sources/source_statements.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/file_environment.h"
#include "support/kind_fixtures.h"
#include "support/source_fixtures.h"
#include "support/source_tree.h"

namespace qb::data {
namespace {

using document::DataSourceDef;
using document::DataSourceKind;
using platform::gbk;

struct Store {
  const char* name;
  DataSourceKind kind;
  const char* table;  // as the store lists it
  bool topPaging;     // the engine takes "top N" (the in-memory copies do)
  bool queryForm;     // a "sql|" range
};

const Store kStores[] = {
    {"Xlsx", DataSourceKind::Excel, "goods$", true, true},
    {"Xls", DataSourceKind::Excel, "goods$", true, true},
    {"Dbf", DataSourceKind::Dbf, "goods.dbf", true, true},
    {"Edb", DataSourceKind::Edb, "", false, false},
    {"SqlServer", DataSourceKind::SqlServer, "goods", false, true},
    {"Oracle", DataSourceKind::Oracle, "goods", false, true},
    {"Db2", DataSourceKind::Db2, "goods", false, true},
    {"CustomOdbc", DataSourceKind::Custom, "goods", false, true},
    {"CustomOleDbWorkbook", DataSourceKind::Custom, "goods$", true, true},
};

// The stores of the run, made once.
class Stores : public ::testing::Environment {
 public:
  void SetUp() override {
    const auto& dir = folder().path();
    testing::makeGoodsXlsx(dir / "goods.xlsx");
    std::filesystem::create_directory(dir / "dbf");
    testing::makeGoodsDbf(dir / "dbf" / "goods.dbf");
    testing::makeGoodsCsv(dir / "goods.csv");
    std::string error;
    ASSERT_TRUE(
        edb::convertCsvToEdb((dir / "goods.csv").string(), (dir / "goods.edb").string(), "s;ecret}", error))
        << error;
    testing::makeGoodsSqlite(dir / "goods.db");
    testing::registerSqliteOdbcDrivers(dir);
  }
  static testing::TempFolder& folder() {
    static testing::TempFolder f;
    return f;
  }
};
[[maybe_unused]] auto* const kStoresEnvironment = qb::test::addFileEnvironment(new Stores);

std::string at(const std::string& name) { return Stores::folder().modelPath(name); }
// The server kinds name their database as the server knows it: here the
// SQLite file's own path.
std::string database() { return (Stores::folder().path() / "goods.db").string(); }

DataSourceDef storeDef(const Store& store, const std::string& range = "") {
  DataSourceDef def;
  def.kind = static_cast<std::int32_t>(store.kind);
  def.recordCount = 100;
  const std::string name = store.name;
  if (name == "Xlsx" || name == "Xls") {
    def.excel.path = name == "Xls" ? std::string(QB_TEST_DATA) + "/kinds/goods.xls" : at("goods.xlsx");
    def.excel.sheet = "goods$";
    def.excel.allFieldNames = gbk("codequilbar2008名称quilbar2008qtyquilbar2008price");
    def.excel.range = range;
  } else if (name == "Dbf") {
    def.dbf.path = at("dbf/goods.dbf");
    def.dbf.range = range;
  } else if (name == "Edb") {
    def.edb.path = at("goods.edb");
    def.edb.password = "s;ecret}";
    def.edb.range = range;
  } else if (name == "SqlServer") {
    def.sqlServer.server = "localhost";
    def.sqlServer.database = database();
    def.sqlServer.user = "u";
    def.sqlServer.password = "p=w'x";
    def.sqlServer.table = "goods";
    def.sqlServer.range = range;
  } else if (name == "Oracle") {
    def.oracle.provider = 3;
    def.oracle.database = database();
    def.oracle.user = "u";
    def.oracle.table = "goods";
    def.oracle.range = range;
    def.oracle.columnCount = 4;
  } else if (name == "Db2") {
    def.db2.database = database();
    def.db2.port = "50000";
    def.db2.protocol = "TCPIP";
    def.db2.table = "goods";
    def.db2.range = range;
  } else {
    def.custom.connectionString = name == "CustomOdbc"
                                      ? "Driver={SQLite3};Database=" + database()
                                      : "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + at("goods.xlsx") +
                                            ";Extended Properties=\"Excel 12.0 Xml;HDR=YES\"";
    def.custom.table = store.table;
    def.custom.range = range;
  }
  return def;
}

class EveryKind : public ::testing::TestWithParam<Store> {
 protected:
  const Store& store() const { return GetParam(); }
  DataSourceDef def(const std::string& range = "") const { return storeDef(store(), range); }
  std::string table() const { return quoteName(*kindTraits(def().kind), store().table); }

  // A connection to the store through its kind's backend.
  db::DbConnection connect() const {
    db::DbConnection connection;
    EXPECT_TRUE(connection.open(def().kind, connectionText(def(), ""))) << connection.lastErrorText();
    return connection;
  }
  std::vector<std::string> column(db::DbRecordset& rows, int field) const {
    std::vector<std::string> values;
    for (rows.moveFirst(); !rows.isEof(); rows.moveNext()) values.push_back(rows.fieldText(field));
    return values;
  }
};

// The kinds read through SQL: EDB files have one table and no SQL, and the
// EDB window reads through the EDB engine.
class EverySqlKind : public EveryKind {};

TEST_P(EverySqlKind, ListsItsTablesAndPagesWithTop) {
  db::DbConnection connection = connect();
  const std::vector<std::string> tables = connection.listTables();
  EXPECT_NE(std::find(tables.begin(), tables.end(), store().table), tables.end());
  db::DbRecordset rows;
  ASSERT_TRUE(rows.setConnection(connection));
  ASSERT_TRUE(rows.open("select count(*) from " + table())) << rows.lastErrorText();
  EXPECT_EQ(rows.fieldNumber(0), 25);
  // Chinese column names, quoted the kind's way.
  ASSERT_TRUE(rows.open("select " + quoteName(*kindTraits(def().kind), gbk("名称")) + " from " + table()));
  EXPECT_EQ(rows.fieldName(0), gbk("名称"));
  EXPECT_EQ(rows.fieldText(0), gbk("条码纸"));
  if (store().topPaging) {
    ASSERT_TRUE(rows.open("select top 20 * from " + table())) << rows.lastErrorText();
    EXPECT_EQ(rows.recordCount(), 20);
    ASSERT_TRUE(rows.open("select sum(qty) from (select top 4 qty from " + table() + ")"));
    EXPECT_EQ(rows.fieldNumber(0), 6);
  }
  // Nothing is written through any of them.
  EXPECT_FALSE(rows.open("delete from " + table()));
  ASSERT_TRUE(rows.open("select count(*) from " + table()));
  EXPECT_EQ(rows.fieldNumber(0), 25);
}

TEST_P(EveryKind, CountsRecordsRangesAndStatements) {
  EXPECT_EQ(countSourceRecords(def(), ""), 25);
  EXPECT_EQ(countSourceRecords(def("2-4"), ""), 3);
  if (store().queryForm) {
    EXPECT_EQ(countSourceRecords(def("sql|select * from " + table() + " where qty > 20"), ""), 5);
    EXPECT_EQ(countSourceRecords(def("sql|select 1 from " + table() + "; delete from " + table()), ""),
              std::nullopt);
  }
  DataSourceDef absent = def();
  absent.excel.path = absent.dbf.path = absent.edb.path = at("absent/none.xlsx");
  absent.sqlServer.database = absent.oracle.database = absent.db2.database = "/nonexistent/none.db";
  absent.custom.connectionString = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/nonexistent/none.xls";
  EXPECT_EQ(countSourceRecords(absent, ""), std::nullopt);
}

TEST_P(EveryKind, MovesToARecordAndReadsNullAsEmpty) {
  SourceCacheEntry entry;
  const DataSourceDef source = def();
  const RowAnswer firstAnswer = readSourceRow(source, 1, entry, "");
  ASSERT_EQ(firstAnswer, RowAnswer::ReadOk) << entry.statementFailure;
  ASSERT_EQ(entry.rowValues.size(), 4u);
  EXPECT_EQ(entry.rowValues[0], "690123456789");
  EXPECT_EQ(entry.rowValues[1], gbk("条码纸"));
  EXPECT_EQ(entry.rowValues[2], "2");
  EXPECT_EQ(entry.rowValues[3], "12.75");
  ASSERT_EQ(readSourceRow(source, 4, entry, ""), RowAnswer::ReadOk);
  EXPECT_EQ(entry.rowValues[1], "x");
  EXPECT_EQ(entry.rowValues[2], "");  // NULL
  ASSERT_EQ(readSourceRow(source, 25, entry, ""), RowAnswer::ReadOk);
  EXPECT_EQ(entry.rowValues[1], gbk("行25"));
  EXPECT_EQ(readSourceRow(source, 26, entry, ""), RowAnswer::Skip);  // the deleted DBF record is no record
  ASSERT_EQ(readSourceRow(source, 2, entry, ""), RowAnswer::ReadOk);
  EXPECT_EQ(entry.rowValues[0], "1234567890123");
  EXPECT_EQ(entry.rowValues[1], gbk("碳带"));
  // The DBF's price is an N(12,2): its two decimals, as dBASE shows them.
  EXPECT_EQ(entry.rowValues[3], store().kind == DataSourceKind::Dbf ? "0.10" : "0.1");
}

// Two data-source objects of one label may name the same file: each reads
// its records through its own entry of the run, whichever read first.
TEST_P(EveryKind, TwoSourcesOfOneStoreEachReadTheirRecords) {
  const DataSourceDef source = def();
  SourceCacheEntry first;
  SourceCacheEntry second;
  ASSERT_EQ(readSourceRow(source, 2, first, ""), RowAnswer::ReadOk) << first.statementFailure;
  ASSERT_EQ(readSourceRow(source, 3, second, ""), RowAnswer::ReadOk) << second.statementFailure;
  ASSERT_EQ(second.rowValues.size(), 4u);
  EXPECT_EQ(second.rowValues[1], gbk("标签"));
  ASSERT_EQ(readSourceRow(source, 25, first, ""), RowAnswer::ReadOk);
  ASSERT_EQ(first.rowValues.size(), 4u);
  EXPECT_EQ(first.rowValues[1], gbk("行25"));
  EXPECT_EQ(second.rowValues[1], gbk("标签"));
}

TEST_P(EveryKind, SumsAllRecordsRangesAndStatements) {
  EXPECT_EQ(sumSourceField(def(), "qty", "").total, 321);
  EXPECT_EQ(sumSourceField(def(), "price", "").total, 37);  // 37.6 loses its fraction
  if (store().topPaging || store().kind == DataSourceKind::Edb) {
    EXPECT_EQ(sumSourceField(def("2-4"), "qty", "").total, 4);
    EXPECT_EQ(sumSourceField(def("20-25"), "qty", "").total, 135);
  }
  if (store().queryForm) {
    EXPECT_EQ(sumSourceField(def("sql|select qty from " + table() + " where qty > 20"), "qty", "").total,
              115);
  }
}

// What the data-source windows read: counts, field names, a preview of at
// most 20 rows and the sample row at the start of a range.
TEST_P(EverySqlKind, AnswersTheWindowsOperations) {
  db::DbConnection connection = connect();
  db::DbRecordset recordset;
  ASSERT_TRUE(recordset.setConnection(connection));
  CountQuery all;
  all.table = table();
  EXPECT_EQ(countRecords(recordset, all), 25);
  CountQuery statement;
  statement.useStatement = true;
  statement.closing = store().topPaging ? ")" : ") TARVO";
  statement.statement = "select * from " + table() + " where qty > 20";
  EXPECT_EQ(countRecords(recordset, statement), 5);
  statement.statement = "select 1; delete from " + table();
  EXPECT_EQ(countRecords(recordset, statement), 0);
  EXPECT_EQ(listFieldNames(connection, "select * from " + table() + " where 1=0"),
            (std::vector<std::string>{"code", gbk("名称"), "qty", "price"}));
  const RowPreview preview = previewRows(connection, "select * from " + table(), 20);
  ASSERT_TRUE(preview.opened);
  EXPECT_EQ(preview.rows.size(), 20u);
  EXPECT_TRUE(preview.more);
  EXPECT_EQ(preview.rows[3][2], "");
  EXPECT_EQ(loadSampleRow(connection, "3-5", table()),
            (std::vector<std::string>{"42", gbk("标签"), "3",
                                      store().kind == DataSourceKind::Dbf ? "1.50" : "1.5"}));
  EXPECT_EQ(loadSampleRow(connection, "", table())[0], "690123456789");
  EXPECT_EQ(loadSampleRow(connection, "sql|select qty from " + table() + " where qty > 24", table()),
            std::vector<std::string>{"25"});
  EXPECT_TRUE(loadSampleRow(connection, "sql|select nothing from nowhere", table()).empty());
}

std::string storeName(const ::testing::TestParamInfo<Store>& info) { return info.param.name; }

std::vector<Store> sqlStores() {
  std::vector<Store> stores;
  for (const Store& store : kStores)
    if (store.kind != DataSourceKind::Edb) stores.push_back(store);
  return stores;
}

INSTANTIATE_TEST_SUITE_P(Stores, EveryKind, ::testing::ValuesIn(kStores), storeName);
INSTANTIATE_TEST_SUITE_P(Stores, EverySqlKind, ::testing::ValuesIn(sqlStores()), storeName);

}  // namespace
}  // namespace qb::data
