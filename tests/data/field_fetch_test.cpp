// Field fetching during a run: which record a label reads, the row read once
// per record, markers for values that are not there, one message per run
// for a source that cannot be read, and a fresh cache for every run.

#include "data/run/field_fetch.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "support/label_builder.h"
#include "support/source_fixtures.h"

namespace qb::data {
namespace {

using platform::gbk;
using testing::shown;

class FieldFetch : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string lines;
    for (int n = 1; n <= 10; ++n)
      lines += "r" + std::to_string(n) + ",a" + std::to_string(n) + ",b" + std::to_string(n) + "\n";
    lines += "short,\n,x,\n";
    csv = folder.write("rows.csv", lines);
    cache.setMessageSink([this](const std::string& text) { messages.push_back(text); });
  }
  void start(document::LabelDocument& doc) { openSourcesForRun(doc, cache, testing::testRules()); }
  std::string fetch(const document::LabelDocument& doc, int object, int record,
                    const FieldRequest& request = {}) {
    return shown(fetchFieldValue(doc, cache, object, record, request));
  }

  testing::TempFolder folder;
  std::string csv;
  SourceCache cache;
  std::vector<std::string> messages;
};

TEST_F(FieldFetch, RangeOffsetAndRecordCountBound) {
  document::LabelDocument doc;
  doc.objectList = {testing::sourceObject("S", testing::textSource(csv, ",", 3, "5-10", 6)),
                    testing::boundText("T", "S", "", 1)};
  start(doc);
  EXPECT_EQ(fetch(doc, 2, 1), "r5");
  EXPECT_EQ(fetch(doc, 2, 6), "r10");
  EXPECT_EQ(fetch(doc, 2, 7), "(skip)");
  const SourceCacheEntry& entry = cache.entries().front();
  EXPECT_EQ(entry.currentRecord, 7);
  EXPECT_TRUE(entry.rowValues.empty());
}

TEST_F(FieldFetch, OneReadPerRecordWhateverTheObjects) {
  document::LabelDocument doc;
  doc.objectList = {testing::sourceObject("S", testing::textSource(csv, ",", 3)),
                    testing::boundText("A", "S", "", 1), testing::boundBarcode("B", "S", "", 3)};
  start(doc);
  EXPECT_EQ(fetch(doc, 2, 2), "r2");
  cache.entries().front().rowValues[2] = "from the cache";  // a second read would not give this
  EXPECT_EQ(fetch(doc, 3, 2), "from the cache");
  EXPECT_EQ(fetch(doc, 3, 3), "b3");
}

TEST_F(FieldFetch, MissingValuesGiveMarkers) {
  testing::makeSqliteDatabase(folder.path() / "t.db",
                              "create table t(a text, b text, c text);"
                              "insert into t values('a1','','c1'); insert into t values('a2','b2','c2');");
  document::LabelDocument doc;
  doc.objectList = {testing::sourceObject("S", testing::textSource(csv, ",", 3)),
                    testing::boundText("T2", "S", "", 2),
                    testing::boundText("T3", "S", "", 3),
                    testing::sourceObject("Q", testing::sqliteSource(folder.modelPath("t.db"), "t", "", 2)),
                    testing::boundText("Q1", "Q", "", 1),
                    testing::sourceObject("N", document::DataSourceDef()),
                    testing::boundText("N1", "N", "", 1)};
  start(doc);
  EXPECT_EQ(fetch(doc, 3, 11), "(skip)");  // "short," has one value
  EXPECT_EQ(fetch(doc, 2, 12), "x");
  document::SourceBinding first;
  first.sourceName = "S";
  first.fieldNumber = 1;
  EXPECT_EQ(fetch(doc, 0, 12, {.binding = first}), "");  // an empty text field is printed empty
  EXPECT_EQ(fetch(doc, 5, 1), "(skip)");                 // an empty database value is not
  EXPECT_EQ(fetch(doc, 5, 2), "b2");                     // record 2, field 1: the second column
  EXPECT_EQ(fetch(doc, 7, 1), "(skip)");                 // a source never connected
  document::SourceBinding onlyName;
  onlyName.sourceName = "S";
  EXPECT_EQ(fetch(doc, 0, 1, {.binding = onlyName}), "(skip)");  // field number 0 names no text column
  EXPECT_TRUE(messages.empty());
}

TEST_F(FieldFetch, QuantityAndPictureBindings) {
  document::LabelDocument doc;
  doc.objectList = {testing::sourceObject("S", testing::textSource(csv, ",", 3))};
  document::LayerEntry picture;
  picture.object.setKind(document::ObjectType::Picture);
  picture.object.picture().sourceKind = 3;
  picture.object.picture().sourceName = "S";
  picture.object.picture().fieldNumber = 2;
  doc.objectList.push_back(picture);
  doc.labelSettings.quantity.sourceName = "S";
  doc.labelSettings.quantity.fieldNumber = 3;
  start(doc);
  EXPECT_EQ(fetch(doc, 2, 4), "a4");
  EXPECT_EQ(fetch(doc, 99, 4, {.quantityBinding = true}), "b4");
}

TEST_F(FieldFetch, FailuresStopWithOneMessagePerRun) {
  document::LabelDocument doc;
  doc.objectList = {testing::sourceObject("S", testing::textSource(folder.modelPath("gone.csv"), ",", 3)),
                    testing::boundText("A", "S", "", 1), testing::boundText("B", "S", "", 2),
                    testing::boundText("Lost", "deleted source", "", 1)};
  start(doc);
  for (int record = 1; record <= 3; ++record) {
    EXPECT_EQ(fetch(doc, 2, record), "(stop)");
    EXPECT_EQ(fetch(doc, 3, record), "(stop)");
    EXPECT_EQ(fetch(doc, 4, record), "(stop)");
  }
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], gbk("连接TXT文件失败！"));
  EXPECT_EQ(messages[1], gbk("没有正确连接数据库！\r\n请选择数据源并指定连接字段名！"));
  closeSourceCache(cache);
  start(doc);
  EXPECT_EQ(fetch(doc, 2, 1), "(stop)");
  EXPECT_EQ(messages.size(), 3u);  // a new run says it again
}

TEST_F(FieldFetch, EveryRunReadsItsSourcesAfresh) {
  document::LabelDocument doc;
  doc.objectList = {testing::sourceObject("S", testing::textSource(csv, ",", 3)),
                    testing::boundText("T", "S", "", 1)};
  start(doc);
  EXPECT_EQ(fetch(doc, 2, 1), "r1");
  folder.write("rows.csv", "changed\n");
  EXPECT_EQ(fetch(doc, 2, 1), "r1");  // the open run keeps what it read
  closeSourceCache(cache);
  EXPECT_TRUE(cache.entries().empty());
  start(doc);
  EXPECT_EQ(fetch(doc, 2, 1), "changed");
}

TEST_F(FieldFetch, CacheHoldsOneEntryPerSourceInListOrder) {
  document::LabelDocument doc;
  doc.objectList = {testing::sourceObject("S", testing::textSource(csv, ",", 3)),
                    testing::boundText("T", "S", "", 1),
                    testing::sourceObject("S", testing::sqliteSource("x.db", "t")),
                    testing::sourceObject("Z", document::DataSourceDef())};
  start(doc);
  ASSERT_EQ(cache.entries().size(), 3u);
  EXPECT_EQ(cache.entries()[0].engine, SourceEngine::TextFile);
  EXPECT_EQ(cache.entries()[1].engine, SourceEngine::Sqlite);
  EXPECT_EQ(cache.entries()[2].engine, SourceEngine::Database);
  EXPECT_EQ(cache.find("S"), &cache.entries()[0]);
  EXPECT_EQ(countDataSourceObjects(doc), 3);
}

}  // namespace
}  // namespace qb::data
