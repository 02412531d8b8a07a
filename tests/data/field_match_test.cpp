// Bindings matched by their field's name to the columns an SQLite table
// holds now, after the table was made again with its columns elsewhere:
// objects, combined data's fields and the quantity field read their
// columns where they stand; fields the table lost are reported, keep their
// names, read no other column, and end their bindings when the user says so.

#include "data/run/field_match.h"

#include <gtest/gtest.h>

#include "data/content_value.h"
#include "data/run/field_fetch.h"
#include "data/run/source_cache.h"
#include "document/content_modes.h"
#include "platform/text.h"
#include "support/label_builder.h"
#include "support/source_fixtures.h"

namespace qb::data {
namespace {

using document::LabelDocument;
using platform::gbk;

const char* const kMade =
    "create table 货品(编号 text, 品名 text, 数量 integer, 规格 text);"
    "insert into 货品 values('HJ0001', '十字螺丝刀', 3, 'PH2');";

// Bound as the windows bind: 规格 to a text, 品名 through combined data,
// 数量 as the copies of each label.
LabelDocument goodsLabel(const std::string& database) {
  document::DataSourceDef def = testing::sqliteSource(database, gbk("货品"), "", 1);
  def.fieldNames = {gbk("编号"), gbk("品名"), gbk("数量"), gbk("规格")};
  def.sqlite.fieldNumbers = {0, 1, 2, 3};
  LabelDocument doc;
  doc.objectList = {testing::sourceObject(gbk("数据源1"), def),
                    testing::boundText("T", gbk("数据源1"), gbk("规格"), 3),
                    testing::textObject("C", int(document::TextContentMode::Combined))};
  document::CombinedElement name = testing::sourceElement();
  name.source.sourceName = gbk("数据源1");
  name.source.fieldName = gbk("品名");
  name.source.fieldNumber = 1;
  doc.objectList[2].object.text().combinedElements = {name};
  auto& quantity = doc.labelSettings.quantity;
  quantity.quantityFromField = 1;
  quantity.sourceName = gbk("数据源1");
  quantity.fieldName = gbk("数量");
  quantity.fieldNumber = 2;
  return doc;
}

std::string printedValue(LabelDocument& doc, int object) {
  SourceCache cache;
  openSourcesForRun(doc, cache, testing::testRules());
  const ContentValue value = fetchFieldValue(doc, cache, object, 1);
  closeSourceCache(cache);
  return testing::shown(value);
}

// The label bound to the table as first made, the table then made again
// by `remade` (UTF-8 SQL after its drop).
LabelDocument labelOverRemadeTable(const testing::TempFolder& folder, const std::string& remade) {
  testing::makeSqliteDatabase(folder.path() / "货品.db", kMade);
  LabelDocument doc = goodsLabel(folder.modelPath("货品.db"));
  testing::makeSqliteDatabase(folder.path() / "货品.db", "drop table 货品;" + remade);
  return doc;
}

TEST(FieldMatch, BindingsFollowTheirColumnsByName) {
  const testing::TempFolder folder;
  // A column before the others, the rest reordered.
  LabelDocument doc =
      labelOverRemadeTable(folder,
                           "create table 货品(备注 text, 规格 text, 数量 integer, 编号 text, 品名 text);"
                           "insert into 货品 values('袋装', 'PH2', 3, 'HJ0001', '十字螺丝刀');");
  EXPECT_TRUE(matchBoundFields(doc, {}).empty());
  EXPECT_EQ(doc.objectList[1].object.text().source.fieldNumber, 1);
  EXPECT_EQ(doc.objectList[2].object.text().combinedElements[0].source.fieldNumber, 4);
  EXPECT_EQ(doc.labelSettings.quantity.fieldNumber, 2);
  EXPECT_EQ(doc.objectList[0].object.dataSource().sqlite.fieldNumbers, (document::IntList{3, 4, 2, 1}));
  EXPECT_EQ(printedValue(doc, 2), "PH2");
}

TEST(FieldMatch, LostFieldsAreReportedReadNothingAndEndWhenTheUserSaysSo) {
  const testing::TempFolder folder;
  // 规格 renamed 型号, 品名 deleted.
  LabelDocument doc = labelOverRemadeTable(folder,
                                           "create table 货品(编号 text, 型号 text, 数量 integer);"
                                           "insert into 货品 values('HJ0001', 'PH2', 3);");
  const std::vector<LostField> lost = matchBoundFields(doc, {});
  ASSERT_EQ(lost.size(), 2u);
  EXPECT_EQ(lost[0].objectIndex, 2);
  EXPECT_EQ(lost[0].fieldName, gbk("规格"));
  EXPECT_EQ(lost[1].objectIndex, 3);
  EXPECT_EQ(lost[1].fieldName, gbk("品名"));
  // Whatever column took the field's place is not read.
  EXPECT_EQ(printedValue(doc, 2), "(skip)");
  const std::string text = platform::gbkToUtf8(lostFieldsText(lost));
  EXPECT_NE(text.find("对象“T”：字段“规格”（数据源“数据源1”）"), std::string::npos) << text;
  EXPECT_NE(text.find("对象“C”：字段“品名”"), std::string::npos) << text;

  unbindLostFields(doc, lost);
  EXPECT_EQ(doc.objectList[1].object.text().contentMode, 0);
  EXPECT_EQ(doc.objectList[1].object.text().source.sourceName, "");
  EXPECT_NE(doc.objectList[2].object.text().contentMode, int(document::TextContentMode::Combined));
  EXPECT_EQ(doc.labelSettings.quantity.quantityFromField, 1);  // its field is still there
  EXPECT_TRUE(matchBoundFields(doc, {}).empty());
}

}  // namespace
}  // namespace qb::data
