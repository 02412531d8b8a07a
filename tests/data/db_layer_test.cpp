// The database layer's own rules: value texts and numbers, a copied store's
// floating texts, cursor moves, a
// kind without a backend opening nothing, and the reasons it gives: the
// program's in Chinese, the engine's own words quoted within them.

#include <gtest/gtest.h>

#include "data/db/db_connection.h"
#include "data/db/db_recordset.h"
#include "data/db/db_value.h"
#include "data/db/memory_store.h"
#include "data/db/sqlite_query.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "support/source_fixtures.h"

namespace qb::data::db {
namespace {

TEST(DbValue, FieldTexts) {
  struct Row {
    int line;
    DbValue value;
    std::string text;
  };
  const Row rows[] = {
      {__LINE__, DbValue::null(), ""},
      {__LINE__, DbValue::real(0.1, DbType::Single), "0.1"},
      {__LINE__, DbValue::real(0.1), "0.1"},
      {__LINE__, DbValue::real(1.0 / 3.0), "0.3333333333333"},
      {__LINE__, DbValue::real(12345678901234.0), "12345678901234"},  // no exponent for a code
      {__LINE__, DbValue::real(690123456789012352.0), "690123456789012352"},
      {__LINE__, DbValue::real(1e20), "1e+020"},
      {__LINE__, DbValue::real(-2.5), "-2.5"},
      {__LINE__, DbValue::integer("690123456789012345"), "690123456789012345"},
      {__LINE__, DbValue::decimal("12.75"), "12.75"},
      {__LINE__, DbValue{DbType::Boolean, {}, 1.0, false}, platform::gbk("真")},
      {__LINE__, DbValue{DbType::Boolean, {}, 0.0, false}, platform::gbk("假")},
      {__LINE__, DbValue::ofText("12"), "12"},
  };
  for (const Row& row : rows) EXPECT_EQ(fieldText(row.value), row.text) << "line " << row.line;
}

TEST(DbValue, Numbers) {
  EXPECT_EQ(fieldWholeNumber(DbValue::real(2.9)), 2);
  EXPECT_EQ(fieldWholeNumber(DbValue::real(-2.9)), -2);
  EXPECT_EQ(fieldWholeNumber(DbValue::decimal("12.50")), 12);
  EXPECT_EQ(fieldWholeNumber(DbValue::integer("4294967297")), 1);  // the low 32 bits
  EXPECT_EQ(fieldWholeNumber(DbValue::real(3000000000.0)), static_cast<std::int32_t>(3000000000u));
  EXPECT_EQ(fieldWholeNumber(DbValue::ofText("7 boxes")), 7);
  EXPECT_EQ(fieldWholeNumber(DbValue::null()), 0);
  EXPECT_DOUBLE_EQ(fieldDouble(DbValue::decimal("12.75")), 12.75);
  EXPECT_DOUBLE_EQ(fieldDouble(DbValue::ofText("no number")), 0.0);
}

// A copied store's floating column declared with a type of the store's own
// takes the store's text for each value, whole values included (they stay
// floating in the copy); a statement still compares them as numbers, and a
// value the statement computes is the program's, not the store's.
TEST(MemoryTables, DeclaredFloatingColumnsTakeTheStoresText) {
  MemoryTables tables;
  ASSERT_TRUE(tables.addTable("t", {"x", "n"}, {"DOUBLE"})) << tables.error();
  for (const double x : {2.0 / 3, 100.0, 1e-7, 0.25})
    ASSERT_TRUE(tables.addRow({DbValue::real(x), DbValue::real(x)})) << tables.error();
  const StoreRealWriter store = [](std::string_view declaredType, double number) -> std::optional<DbValue> {
    if (declaredType != "DOUBLE") return std::nullopt;
    return DbValue::engineReal(number, "store " + platform::formatFixed(number, 1));
  };
  std::string error;
  const auto rows =
      runSqliteQuery(tables.handle(), "select x, n, x * 2 as twice from t where x > 0.5 order by x", error,
                     RealTexts::Store, store);
  ASSERT_TRUE(rows) << error;
  ASSERT_EQ(rows->rowCount(), 2);
  EXPECT_EQ(fieldText(rows->value(0)), "store 0.7");
  EXPECT_EQ(fieldText(rows->value(1)), "0.6666666666667");  // an undeclared column: the program's text
  EXPECT_EQ(fieldText(rows->value(2)), "1.333333333333");
  ASSERT_TRUE(rows->seek(1));
  EXPECT_EQ(fieldText(rows->value(0)), "store 100.0");
  EXPECT_EQ(fieldText(rows->value(1)), "100");
}

TEST(DbRecordset, CursorMoves) {
  testing::TempFolder folder;
  testing::makeSqliteDatabase(folder.path() / "m.db",
                              "create table t(n integer);"
                              "insert into t values(1); insert into t values(2);"
                              "insert into t values(3);");
  DbConnection connection;
  ASSERT_TRUE(connection.open(9, "Database=" + folder.modelPath("m.db") + ";"));
  DbConnection copy = connection;
  DbRecordset recordset;
  ASSERT_TRUE(recordset.setConnection(copy));
  ASSERT_TRUE(recordset.open("select n from t order by n"));
  EXPECT_EQ(recordset.fieldName(0), "n");
  EXPECT_EQ(recordset.fieldText(0), "1");
  EXPECT_TRUE(recordset.move(2));
  EXPECT_EQ(recordset.fieldText(0), "3");
  EXPECT_TRUE(recordset.movePrevious());
  EXPECT_EQ(recordset.fieldText(0), "2");
  EXPECT_TRUE(recordset.move(0));
  EXPECT_EQ(recordset.fieldText(0), "1");
  EXPECT_FALSE(recordset.move(3));
  EXPECT_TRUE(recordset.isEof());
  EXPECT_EQ(recordset.fieldText(0), "");
  EXPECT_EQ(recordset.recordCount(), 3);
  EXPECT_TRUE(copy.close());  // one connection for both copies
  EXPECT_FALSE(connection.isOpen());
  EXPECT_FALSE(recordset.open("select n from t"));
}

TEST(DbConnection, KindsWithoutABackendOpenNothing) {
  DbConnection connection;
  EXPECT_FALSE(connection.open(2, "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=x.xlsx"));
  EXPECT_FALSE(connection.open(0, ""));
  EXPECT_FALSE(connection.isOpen());
  EXPECT_TRUE(connection.close());  // never opened
  EXPECT_TRUE(connection.listTables().empty());
  EXPECT_FALSE(connection.open(9, "Database=/nonexistent/folder/x.db;"));
}

TEST(DbConnection, ReasonsAreTheProgramsWithTheEnginesWordsQuoted) {
  testing::TempFolder folder;
  testing::makeSqliteDatabase(folder.path() / "m.db", "create table t(n integer);");
  DbConnection connection;
  ASSERT_TRUE(connection.open(9, "Database=" + folder.modelPath("m.db") + ";"));
  const struct {
    const char* statement;
    const char* reason;
  } rows[] = {
      {"select n from nope", "SQLite 报告：“no such table: nope”"},
      {"select n from t; select n from t", "只执行一条读取数据的语句"},
      {"delete from t", "只执行一条读取数据的语句"},
  };
  for (const auto& row : rows) {
    DbRecordset recordset;
    ASSERT_TRUE(recordset.setConnection(connection));
    EXPECT_FALSE(recordset.open(row.statement)) << row.statement;
    EXPECT_EQ(platform::gbkToUtf8(recordset.lastErrorText()), row.reason) << row.statement;
  }
  DbConnection notAFile;
  EXPECT_FALSE(notAFile.open(9, "Database=" + folder.modelPath("") + ";"));
  EXPECT_EQ(platform::gbkToUtf8(notAFile.lastErrorText()), "不是普通文件");
  DbRecordset unbound;
  EXPECT_FALSE(unbound.open("select 1"));
  EXPECT_EQ(platform::gbkToUtf8(unbound.lastErrorText()), "没有连接数据库");
}

}  // namespace
}  // namespace qb::data::db
