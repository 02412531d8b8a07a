// SQLite files and a MySQL server as data sources, on the same table:
// counts, ranges, stored statements and their refusal, read-only
// connections, row reads with Chinese texts and long numeric codes, sums.
// The MySQL cases run against the throw-away server test.sh starts and skip
// when there is none.

#include <gtest/gtest.h>

#include <random>

#include "data/db/db_recordset.h"
#include "data/run/field_fetch.h"
#include "data/run/field_sums.h"
#include "data/run/record_count.h"
#include "data/sources/connection_texts.h"
#include "platform/text.h"
#include "support/label_builder.h"
#include "support/source_fixtures.h"

namespace qb::data {
namespace {

using platform::gbk;

enum class Store { Sqlite, MySql };

std::string storeName(const ::testing::TestParamInfo<Store>& info) {
  return info.param == Store::Sqlite ? "Sqlite" : "MySql";
}

class DatabaseSource : public ::testing::TestWithParam<Store> {
 protected:
  void SetUp() override {
    if (GetParam() == Store::Sqlite) {
      path_ = folder_.modelPath("goods.db");
      testing::makeSqliteDatabase(
          folder_.path() / "goods.db",
          "create table goods(code integer, name text, qty integer, price real, "
          "weight real, note text);"
          "insert into goods values(690123456789012345,'条码纸',2,12.75,12345678901234.0,'a');"
          "insert into goods values(12345678901234,'碳带',1,0.1,0.5,null);"
          "insert into goods values(42,'标签',3,1.5,3,'b');"
          "insert into goods values(7,'x',null,2.25,4,'c');");
      return;
    }
    server_ = testing::testMySqlServer();
    if (!server_) GTEST_SKIP() << "no MySQL test server: QB_TEST_MYSQL_HOST is not set (test.sh starts one)";
    database_ = "qb_sources_" + std::to_string(std::random_device()());
    std::string error;
    ASSERT_TRUE(testing::runOnMySql(
        *server_,
        {"create database " + database_ + " character set gbk",
         "create table " + database_ +
             ".goods(code bigint, name varchar(20), qty int null, price decimal(10,2), weight double, "
             "note varchar(10) null) character set gbk",
         gbk("insert into " + database_ +
             ".goods values(690123456789012345,'条码纸',2,12.75,12345678901234,'a'),"
             "(12345678901234,'碳带',1,0.1,0.5,null),(42,'标签',3,1.5,3,'b'),(7,'x',null,2.25,4,'c')")},
        error))
        << error;
  }
  void TearDown() override {
    std::string ignored;
    if (server_ && !database_.empty()) testing::runOnMySql(*server_, {"drop database " + database_}, ignored);
  }

  bool mysql() const { return GetParam() == Store::MySql; }

  document::DataSourceDef def(const std::string& range = "", int recordCount = 100) const {
    return mysql() ? testing::mySqlSource(*server_, database_, "goods", range, recordCount)
                   : testing::sqliteSource(path_, "goods", range, recordCount);
  }

  // A label with the source and one text bound to each of its six columns.
  document::LabelDocument labelWith(const document::DataSourceDef& source) {
    document::LabelDocument doc;
    doc.objectList.push_back(testing::sourceObject("S", source));
    for (int field = 0; field < 6; ++field)
      doc.objectList.push_back(testing::boundText("T" + std::to_string(field), "S", "", field));
    cache_.setMessageSink([this](const std::string& text) { messages_.push_back(text); });
    openSourcesForRun(doc, cache_, testing::testRules());
    return doc;
  }
  // The value of column `field` (from 0) on label record `record`.
  std::string value(const document::LabelDocument& doc, int field, int record) {
    return testing::shown(fetchFieldValue(doc, cache_, field + 2, record));
  }

  testing::TempFolder folder_;
  std::string path_;
  std::optional<testing::MySqlServer> server_;
  std::string database_;
  SourceCache cache_;
  std::vector<std::string> messages_;
};

TEST_P(DatabaseSource, CountsAllRangesAndStatements) {
  EXPECT_EQ(countSourceRecords(def(), ""), 4);
  EXPECT_EQ(countSourceRecords(def("2-3"), ""), 2);
  EXPECT_EQ(countSourceRecords(def("3-7"), ""), 5);
  EXPECT_EQ(countSourceRecords(def("sql|select code from goods where qty >= 2"), ""), 2);
  EXPECT_EQ(countSourceRecords(def("sql|select code from goods; delete from goods"), ""), std::nullopt);
  EXPECT_EQ(countSourceRecords(def("sql|select nothing from nowhere"), ""), std::nullopt);
  auto unreachable = def();
  unreachable.sqlite.path = folder_.modelPath("absent.db");
  unreachable.mySql.port = 1;
  EXPECT_EQ(countSourceRecords(unreachable, ""), std::nullopt);
}

TEST_P(DatabaseSource, ReadsChineseTextsAndEveryDigit) {
  const auto doc = labelWith(def());
  EXPECT_EQ(value(doc, 0, 1), "690123456789012345");
  EXPECT_EQ(value(doc, 1, 1), gbk("条码纸"));
  EXPECT_EQ(value(doc, 3, 1), "12.75");
  // A REAL as sqlite3 shows it, a DOUBLE as the mysql client does.
  EXPECT_EQ(value(doc, 4, 1), mysql() ? "12345678901234" : "12345678901234.0");
  EXPECT_EQ(value(doc, 0, 2), "12345678901234");
  EXPECT_EQ(value(doc, 1, 2), gbk("碳带"));
  EXPECT_EQ(value(doc, 3, 2), mysql() ? "0.10" : "0.1");
  EXPECT_EQ(value(doc, 4, 2), "0.5");
  EXPECT_EQ(value(doc, 5, 2), "(skip)");                  // NULL text: nothing to print
  EXPECT_EQ(value(doc, 2, 4), mysql() ? "0" : "(skip)");  // a MySQL numeric NULL reads 0
  document::SourceBinding beyondRow;
  beyondRow.sourceName = "S";
  beyondRow.fieldNumber = 6;
  EXPECT_EQ(testing::shown(fetchFieldValue(doc, cache_, 0, 1, {.binding = beyondRow})), "(skip)");
  EXPECT_EQ(value(doc, 0, 5), "(skip)");  // beyond the table
  EXPECT_EQ(value(doc, 0, 3), "42");      // and back again
  EXPECT_TRUE(messages_.empty());
}

TEST_P(DatabaseSource, RangesAndStatementsChooseTheRows) {
  const auto ranged = labelWith(def("2-3", 2));
  EXPECT_EQ(value(ranged, 0, 1), "12345678901234");
  EXPECT_EQ(value(ranged, 0, 2), "42");
  EXPECT_EQ(value(ranged, 0, 3), "(skip)");
  closeSourceCache(cache_);
  const auto queried =
      labelWith(def(gbk("sql|select name, code from goods where name <> '碳带' order by code")));
  EXPECT_EQ(value(queried, 0, 1), "x");
  EXPECT_EQ(value(queried, 1, 2), "42");
  EXPECT_EQ(value(queried, 0, 3), gbk("条码纸"));
}

TEST_P(DatabaseSource, RefusedStatementStopsTheRunWithOneMessage) {
  const auto doc = labelWith(def("sql|select code from goods; delete from goods"));
  for (int record = 1; record <= 3; ++record) {
    EXPECT_EQ(value(doc, 0, record), "(stop)");
    EXPECT_EQ(value(doc, 1, record), "(stop)");
  }
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], gbk(mysql() ? "连接MYSQL服务器失败！" : "连接Sqlite数据库失败！"));
  EXPECT_EQ(countSourceRecords(def(), ""), 4);
}

// Even a statement that passes no check cannot write: the connection only reads.
TEST_P(DatabaseSource, ConnectionsAreReadOnly) {
  db::DbConnection connection;
  const auto source = def();
  ASSERT_TRUE(connection.open(source.kind, connectionText(source, "")));
  db::DbRecordset recordset;
  ASSERT_TRUE(recordset.setConnection(connection));
  EXPECT_FALSE(recordset.open("delete from goods"));
  EXPECT_FALSE(recordset.open("insert into goods(code) values(1)"));
  EXPECT_FALSE(recordset.lastErrorText().empty());
  EXPECT_EQ(connection.listTables(), std::vector<std::string>{"goods"});
  ASSERT_TRUE(recordset.open("select count(*) from goods"));
  EXPECT_EQ(recordset.fieldNumber(0), 4);
  EXPECT_TRUE(connection.close());
  EXPECT_FALSE(connection.isOpen());
}

TEST_P(DatabaseSource, SumsAllRangesAndStatements) {
  EXPECT_EQ(sumSourceField(def(), "qty", "").total, 6);
  EXPECT_EQ(sumSourceField(def("2-3"), "qty", "").total, 4);
  EXPECT_EQ(sumSourceField(def("4-4"), "qty", "").total, 0);  // NULL reads 0
  EXPECT_EQ(sumSourceField(def("sql|select qty from goods where code > 100"), "qty", "").total, 3);
  EXPECT_EQ(sumSourceField(def(), "price", "").total, 16);  // 16.6 loses its fraction
  // A field name is quoted, so it cannot end the statement and add its own.
  EXPECT_EQ(sumSourceField(def(), "qty`) from goods; delete from goods; -- \"", "").total, 0);
  EXPECT_EQ(countSourceRecords(def(), ""), 4);
  const SumResult missing = sumSourceField(def(), "no such field", "");
  EXPECT_TRUE(missing.reached);
  EXPECT_EQ(missing.total, 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, DatabaseSource, ::testing::Values(Store::Sqlite, Store::MySql), storeName);

}  // namespace
}  // namespace qb::data
