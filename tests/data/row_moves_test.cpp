// How the row readers of the database kinds move their result from one
// record to the next, over a store that records every statement and every
// move: one step forward for the next record, one back for the previous
// (MySQL results seek instead), a direct move otherwise, and a move that
// fails leaves no position to step from. Also the DB2 catalogue read before
// the first query, the DBF reader's own message, and the SQLite result held
// whole for the run.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/db/db_backend.h"
#include "data/run/field_fetch.h"
#include "data/run/row_readers.h"
#include "data/sources/source_statements.h"
#include "platform/text.h"
#include "support/label_builder.h"
#include "support/source_fixtures.h"

namespace qb::data {
namespace {

using document::DataSourceDef;
using document::DataSourceKind;
using Log = std::vector<std::string>;

// `rows` rows of two columns, "r<record>c<column>", logging each move.
class RecordingRows final : public db::DbCursor {
 public:
  RecordingRows(int rows, Log& log) : rows_(rows), log_(log) {}
  int fieldCount() const override { return 2; }
  std::string fieldName(int index) const override { return "c" + std::to_string(index); }
  std::int64_t rowCount() const override { return rows_; }
  bool seek(std::int64_t row) override {
    log_.push_back("move " + std::to_string(row));
    return place(row);
  }
  bool next() override {
    log_.push_back("next");
    return place(position_ + 1);
  }
  bool previous() override {
    log_.push_back("previous");
    return place(position_ - 1);
  }
  std::int64_t position() const override { return position_; }
  db::DbValue value(int index) const override {
    if (position_ < 0 || position_ >= rows_ || index < 0 || index > 1) return db::DbValue::null();
    return db::DbValue::ofText("r" + std::to_string(position_ + 1) + "c" + std::to_string(index));
  }

 private:
  bool place(std::int64_t row) {
    position_ = row < 0 ? -1 : (row < rows_ ? row : rows_);
    return row >= 0 && row < rows_;
  }
  std::int64_t rows_;
  std::int64_t position_ = 0;
  Log& log_;
};

// An open store whose every statement gives `rows` rows, except the
// statements it refuses; statements go to the log as "query <statement>".
class RecordingStore final : public db::DbBackend {
 public:
  RecordingStore(int rows, Log& log, std::set<std::string> refused = {})
      : rows_(rows), log_(log), refused_(std::move(refused)) {}
  bool open(const db::ConnectionAttributes&) override { return true; }
  bool isOpen() const override { return true; }
  void close() override {}
  std::unique_ptr<db::DbCursor> query(std::string_view statement) override {
    log_.push_back("query " + std::string(statement));
    if (refused_.count(std::string(statement))) return nullptr;
    return std::make_unique<RecordingRows>(rows_, log_);
  }
  std::vector<std::string> listTables(bool) override { return {"goods"}; }
  std::string lastError() const override { return "refused"; }

 private:
  int rows_;
  Log& log_;
  std::set<std::string> refused_;
};

// A definition of the kind reading two columns of the table "goods".
DataSourceDef goodsOf(DataSourceKind kind) {
  DataSourceDef def;
  def.kind = static_cast<std::int32_t>(kind);
  def.recordCount = 100;
  def.excel.sheet = "goods";
  def.excel.allFieldNames = "c0quilbar2008c1";
  def.access.tableNames = {"goods"};
  def.access.tableNumber = 1;
  def.access.allFieldNames = {"c0", "c1"};
  def.mySql.table = def.sqlServer.table = def.oracle.table = def.sqlite.table = def.db2.table =
      def.custom.table = "goods";
  def.oracle.columnCount = 2;
  def.dbf.path = "goods.dbf";
  def.custom.connectionString = "Driver={SQLite3};Database=goods.db";
  return def;
}

void connectTo(SourceCacheEntry& entry, std::shared_ptr<db::DbBackend> store) {
  ASSERT_TRUE(entry.connection.adopt(std::move(store)));
  ASSERT_TRUE(entry.recordset.setConnection(entry.connection));
}

// The moves that come after the first statement.
Log movesOf(const Log& log) {
  Log moves;
  for (const std::string& line : log)
    if (line.rfind("query ", 0) != 0) moves.push_back(line);
  return moves;
}

struct Move {
  int line;
  std::int32_t record;
  const char* move;        // what the record set is asked to do
  const char* mySqlMove;   // the same for a MySQL result, which cannot step back
  const char* firstValue;  // nullptr: the reader answers the skip marker
  std::int32_t positionAfter;
};

// Over a store of ten records.
const Move kMoves[] = {
    {__LINE__, 1, "move 0", "move 0", "r1c0", 1},  // the first read moves, it does not step
    {__LINE__, 2, "next", "next", "r2c0", 2},      // the next record
    {__LINE__, 3, "next", "next", "r3c0", 3},
    {__LINE__, 2, "previous", "move 1", "r2c0", 2},   // the previous record
    {__LINE__, 9, "move 8", "move 8", "r9c0", 9},     // a jump
    {__LINE__, 10, "next", "next", "r10c0", 10},      // the last record
    {__LINE__, 11, "next", "next", nullptr, 0},       // past the end
    {__LINE__, 10, "move 9", "move 9", "r10c0", 10},  // from no position: a direct move
    {__LINE__, 9, "previous", "move 8", "r9c0", 9},
    {__LINE__, 1, "move 0", "move 0", "r1c0", 1},      // back to the first
    {__LINE__, 10, "move 9", "move 9", "r10c0", 10},   // straight to the last
    {__LINE__, 25, "move 24", "move 24", nullptr, 0},  // far past the end
    {__LINE__, 2, "move 1", "move 1", "r2c0", 2},
};

const DataSourceKind kDatabaseKinds[] = {
    DataSourceKind::Excel, DataSourceKind::Access, DataSourceKind::MySql, DataSourceKind::SqlServer,
    DataSourceKind::Dbf,   DataSourceKind::Oracle, DataSourceKind::Db2,   DataSourceKind::Custom,
};

TEST(RowMoves, EachDatabaseKindStepsOrMovesAsTheRecordsCome) {
  for (DataSourceKind kind : kDatabaseKinds) {
    SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind)));
    Log log;
    SourceCacheEntry entry;
    connectTo(entry, std::make_shared<RecordingStore>(10, log));
    const DataSourceDef def = goodsOf(kind);
    for (const Move& m : kMoves) {
      SCOPED_TRACE("line " + std::to_string(m.line));
      log.clear();
      const RowAnswer answer = readSourceRow(def, m.record, entry, "");
      const char* expected = kind == DataSourceKind::MySql ? m.mySqlMove : m.move;
      EXPECT_EQ(movesOf(log), Log{expected});
      EXPECT_EQ(entry.lastRowPosition, m.positionAfter);
      if (!m.firstValue) {
        EXPECT_EQ(answer, RowAnswer::Skip);
        continue;
      }
      ASSERT_EQ(answer, RowAnswer::ReadOk);
      ASSERT_EQ(entry.rowValues.size(), 2u);
      EXPECT_EQ(entry.rowValues[0], m.firstValue);
    }
  }
}

// Each source keeps the position of its own result.
TEST(RowMoves, TwoSourcesOnOneLabelKeepTheirOwnPositions) {
  DataSourceDef first = goodsOf(DataSourceKind::SqlServer);
  DataSourceDef third = first;
  third.sqlServer.range = "3-12";
  third.recordCount = 10;
  document::LabelDocument doc;
  doc.objectList = {testing::sourceObject("A", first), testing::sourceObject("B", third),
                    testing::boundText("TA", "A", "", 0), testing::boundText("TB", "B", "", 0)};
  SourceCache cache;
  openSourcesForRun(doc, cache, testing::testRules());
  Log logA, logB;
  connectTo(cache.entries()[0], std::make_shared<RecordingStore>(20, logA));
  connectTo(cache.entries()[1], std::make_shared<RecordingStore>(20, logB));
  for (int label = 1; label <= 4; ++label) {
    SCOPED_TRACE("label " + std::to_string(label));
    EXPECT_EQ(testing::shown(fetchFieldValue(doc, cache, 3, label)), "r" + std::to_string(label) + "c0");
    EXPECT_EQ(testing::shown(fetchFieldValue(doc, cache, 4, label)), "r" + std::to_string(label + 2) + "c0");
  }
  EXPECT_EQ(movesOf(logA), (Log{"move 0", "next", "next", "next"}));
  EXPECT_EQ(movesOf(logB), (Log{"move 2", "next", "next", "next"}));
}

const char kCatalogue[] = "query select tabname,tabschema,type from syscat.tables";

TEST(RowMoves, Db2ReadsItsCatalogueOnceBeforeTheFirstQuery) {
  DataSourceDef db2Driver = goodsOf(DataSourceKind::Custom);
  db2Driver.custom.connectionString = "Driver={IBM DB2 ODBC Driver};Database=goods";
  const struct {
    int line;
    DataSourceDef def;
    bool catalogue;
  } rows[] = {
      {__LINE__, goodsOf(DataSourceKind::Db2), true},
      {__LINE__, db2Driver, true},
      {__LINE__, goodsOf(DataSourceKind::Custom), false},
      {__LINE__, goodsOf(DataSourceKind::SqlServer), false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    Log log;
    SourceCacheEntry entry;
    // The catalogue's answer plays no part: a refused one changes nothing.
    connectTo(entry, std::make_shared<RecordingStore>(5, log, std::set<std::string>{kCatalogue + 6}));
    ASSERT_EQ(readSourceRow(row.def, 1, entry, ""), RowAnswer::ReadOk);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0] == kCatalogue, row.catalogue) << log[0];
    EXPECT_EQ(log[row.catalogue ? 1 : 0].rfind("query select * from ", 0), 0u);
    log.clear();
    ASSERT_EQ(readSourceRow(row.def, 2, entry, ""), RowAnswer::ReadOk);
    EXPECT_EQ(log, Log{"next"});  // nothing is read from the catalogue again
  }
}

// A DBF folder that does not open shows the reader's own message before
// the kind's; a statement that fails (a file missing from the folder
// among them) stops the run of a DBF source as of any other kind.
TEST(RowMoves, DbfFailuresStopWithTheirMessages) {
  testing::TempFolder folder;
  DataSourceDef missing = goodsOf(DataSourceKind::Dbf);
  missing.dbf.path = folder.modelPath("absent/none.dbf");
  document::LabelDocument doc;
  doc.objectList = {testing::sourceObject("D", missing), testing::boundText("T", "D", "", 0)};
  SourceCache cache;
  std::vector<std::string> messages;
  cache.setMessageSink([&](const std::string& text) { messages.push_back(text); });
  openSourcesForRun(doc, cache, testing::testRules());
  EXPECT_EQ(testing::shown(fetchFieldValue(doc, cache, 2, 1)), "(stop)");
  EXPECT_EQ(messages,
            (std::vector<std::string>{platform::gbk("DBF数据库打开失败！请联系我们获取技术支持！"),
                                      // the engine's reason below the kind's message
                                      platform::gbk("连接DBF数据库(*.dbf)失败！请联系我们获取技术支持！") +
                                          platform::gbk("\r\nDBF 文件夹打不开")}));

  for (DataSourceKind kind : {DataSourceKind::Dbf, DataSourceKind::SqlServer}) {
    SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind)));
    const DataSourceDef def = goodsOf(kind);
    const std::string statement = *rowStatement(def, "");
    Log log;
    SourceCacheEntry entry;
    connectTo(entry, std::make_shared<RecordingStore>(5, log, std::set<std::string>{statement}));
    EXPECT_EQ(readSourceRow(def, 1, entry, ""), RowAnswer::Stop);
    EXPECT_EQ(readSourceRow(def, 2, entry, ""), RowAnswer::Stop);
    EXPECT_EQ(log, Log{"query " + statement});  // a failed statement is sent once a run
  }
}

// The whole result is read on the first call and held once, in the record
// set (not copied: a result as large as the ceiling allows would be held
// twice); every further record of the run is taken from it without another
// statement, and a field number beyond the columns names none.
TEST(RowMoves, SqliteHoldsItsWholeResultForTheRun) {
  DataSourceDef def = goodsOf(DataSourceKind::Sqlite);
  def.sqlite.range = "2-4";
  def.recordCount = 3;
  document::LabelDocument doc;
  doc.objectList = {testing::sourceObject("Q", def), testing::boundText("T0", "Q", "", 0),
                    testing::boundText("T1", "Q", "", 1), testing::boundText("T2", "Q", "", 2)};
  SourceCache cache;
  openSourcesForRun(doc, cache, testing::testRules());
  Log log;
  connectTo(cache.entries()[0], std::make_shared<RecordingStore>(4, log));
  EXPECT_EQ(testing::shown(fetchFieldValue(doc, cache, 3, 1)), "r2c1");  // label 1 is record 2
  SourceCacheEntry& entry = cache.entries()[0];
  EXPECT_EQ(entry.recordset.recordCount(), 4);  // 4 rows of 2 columns
  EXPECT_TRUE(entry.rowValues.empty());
  const auto queries = [&log] { return log.size() - movesOf(log).size(); };
  const std::size_t sent = queries();
  EXPECT_EQ(sent, 1u);
  EXPECT_EQ(testing::shown(fetchFieldValue(doc, cache, 2, 3)), "r4c0");
  EXPECT_EQ(testing::shown(fetchFieldValue(doc, cache, 3, 2)), "r3c1");
  EXPECT_EQ(testing::shown(fetchFieldValue(doc, cache, 4, 2)), "(skip)");  // not r4c0
  EXPECT_EQ(testing::shown(fetchFieldValue(doc, cache, 2, 4)), "(skip)");  // beyond the record count
  EXPECT_EQ(queries(), sent);
  EXPECT_EQ(entry.recordset.recordCount(), 4);
}

// The rule alone, on a result held whole.
TEST(RowMoves, PositionRuleOnAPlainResult) {
  Log log;
  db::DbConnection connection;
  ASSERT_TRUE(connection.adopt(std::make_shared<RecordingStore>(3, log)));
  db::DbRecordset recordset;
  ASSERT_TRUE(recordset.setConnection(connection));
  ASSERT_TRUE(recordset.open("select * from goods"));
  log.clear();
  EXPECT_FALSE(positionOnRecord(recordset, 0, 0, true));
  EXPECT_TRUE(positionOnRecord(recordset, 1, 0, true));
  EXPECT_TRUE(positionOnRecord(recordset, 3, 1, true));
  EXPECT_TRUE(positionOnRecord(recordset, 2, 3, false));
  EXPECT_EQ(log, (Log{"move 0", "move 2", "move 1"}));
}

}  // namespace
}  // namespace qb::data
