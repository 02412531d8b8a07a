// Values of each kind a source types print as the source's own program
// shows them (support/value_stores.h names the programs and how each text
// was checked): DBF N and F fields with their decimals, SQLite REAL small
// and large, also through the ODBC kinds, workbook numbers and formula results in General, MySQL BIT(1),
// TINYINT(1), DECIMAL, DOUBLE and FLOAT. Each store's label is saved beside
// it and opened as -Print opens it, then read as a print run reads it. The
// MySQL rows run against the server test.sh starts and skip when there is
// none.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/run/field_fetch.h"
#include "data/sources/kind_table.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/text.h"
#include "support/file_environment.h"
#include "support/kind_fixtures.h"
#include "support/label_builder.h"
#include "support/source_fixtures.h"
#include "support/value_stores.h"

namespace qb::data {
namespace {

using testing::ValueStore;

// The driver list of the run, in which the ODBC kinds' drivers are the
// SQLite ODBC driver.
class OdbcDrivers : public ::testing::Environment {
 public:
  void SetUp() override { testing::registerSqliteOdbcDrivers(folder().path()); }
  static testing::TempFolder& folder() {
    static testing::TempFolder f;
    return f;
  }
};
[[maybe_unused]] auto* const kOdbcDrivers = qb::test::addFileEnvironment(new OdbcDrivers);

// The label of a store: the source and a text bound to each of its
// columns, saved as `label` and opened as print mode opens it.
document::LabelDocument savedAndOpened(const std::string& label, const ValueStore& store) {
  const std::string source = platform::gbk("＠数据源1");
  document::LabelDocument doc;
  doc.currentFilePath = label;
  doc.objectList.push_back(testing::sourceObject(source, store.def));
  const int first = kindTraits(store.def.kind)->firstFieldNumber;
  for (std::size_t c = 0; c < store.columns.size(); ++c)
    doc.objectList.push_back(
        testing::boundText("T" + std::to_string(c), source, store.columns[c], first + static_cast<int>(c)));
  EXPECT_TRUE(file::saveLabelFile(label, doc));
  document::LabelDocument opened;
  std::string path = label;
  EXPECT_TRUE(file::openLabelFile(path, opened, {}).opened);
  return opened;
}

void expectPrintedAsShown(const std::string& label, const ValueStore& store) {
  ASSERT_FALSE(store.shown.empty());
  document::LabelDocument doc = savedAndOpened(label, store);
  SourceCache cache;
  std::vector<std::string> messages;
  cache.setMessageSink([&messages](const std::string& text) { messages.push_back(text); });
  openSourcesForRun(doc, cache, testing::testRules());
  for (const testing::ShownValue& row : store.shown) {
    const int column = store.columnIndex(row.column);
    ASSERT_GE(column, 0) << row.column;
    EXPECT_EQ(testing::shown(fetchFieldValue(doc, cache, column + 2, row.record)), row.text)
        << row.column << " of record " << row.record << " as " << row.program << " shows it";
  }
  closeSourceCache(cache);
  EXPECT_TRUE(messages.empty()) << platform::gbkToUtf8(messages.front());
}

TEST(ValueKinds, DbfNumbersPrintWithTheirDecimals) {
  testing::TempFolder folder;
  expectPrintedAsShown(folder.modelPath("prices.qbx"), testing::dbfValueStore(folder));
}

// The decimals are how the numbers show: a statement still compares and
// orders them as numbers, and what it reads straight from a field shows
// the field's decimals.
TEST(ValueKinds, DbfDecimalsAreNumbersToAStatement) {
  testing::TempFolder folder;
  ValueStore store = testing::dbfValueStore(folder);
  store.def.dbf.range =
      "sql|select PRICE, WEIGHT from [prices.dbf] where PRICE > 10 or WEIGHT > 100 order by WEIGHT";
  store.def.recordCount = 3;  // more than the statement gives
  store.columns = {"PRICE", "WEIGHT"};
  store.shown = {
      {"PRICE", 1, "12.50", "LibreOffice"}, {"WEIGHT", 1, "0.125", "LibreOffice"},
      {"PRICE", 2, "12.50", "LibreOffice"}, {"WEIGHT", 2, "1000.000", "LibreOffice"},
      {"PRICE", 3, "(skip)", "no record"},
  };
  expectPrintedAsShown(folder.modelPath("prices.qbx"), store);
}

TEST(ValueKinds, SqliteRealsPrintAsTheSqliteShellShowsThem) {
  testing::TempFolder folder;
  expectPrintedAsShown(folder.modelPath("values.qbx"), testing::sqliteValueStore(folder));
}

TEST(ValueKinds, OdbcRealsPrintAsTheDriverWritesThem) {
  testing::TempFolder folder;
  for (const document::DataSourceKind kind :
       {document::DataSourceKind::SqlServer, document::DataSourceKind::Oracle, document::DataSourceKind::Db2,
        document::DataSourceKind::Custom}) {
    SCOPED_TRACE(static_cast<int>(kind));
    expectPrintedAsShown(folder.modelPath("reals.qbx"), testing::odbcValueStore(folder, kind));
  }
}

TEST(ValueKinds, WorkbookNumbersAndFormulaResultsPrintAsTheSpreadsheetShowsThem) {
  testing::TempFolder folder;
  expectPrintedAsShown(folder.modelPath("results.qbx"), testing::xlsxValueStore(folder));
  expectPrintedAsShown(folder.modelPath("results.qbx"), testing::xlsValueStore());
}

TEST(ValueKinds, MySqlValuesPrintAsTheServersToolsShowThem) {
  const std::optional<testing::MySqlServer> server = testing::testMySqlServer();
  if (!server) GTEST_SKIP() << "no MySQL test server: QB_TEST_MYSQL_HOST is not set (test.sh starts one)";
  const std::string database = "qb_values_" + std::to_string(std::random_device()());
  testing::TempFolder folder;
  expectPrintedAsShown(folder.modelPath("values.qbx"), testing::mySqlValueStore(*server, database));
  std::string ignored;
  testing::runOnMySql(*server, {"drop database " + database}, ignored);
}

}  // namespace
}  // namespace qb::data
