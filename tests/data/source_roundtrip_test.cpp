// A label whose text and barcode are bound to a data source keeps its
// source and bindings through saving and opening, and the opened label
// reads the same values.

#include <gtest/gtest.h>

#include "data/run/field_fetch.h"
#include "data/run/print_quantity.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/text.h"
#include "support/label_builder.h"
#include "support/source_fixtures.h"

namespace qb::data {
namespace {

using document::LabelDocument;
using platform::gbk;

TEST(SourceRoundTrip, BindingsSurviveSavingAndOpening) {
  testing::TempFolder folder;
  testing::makeSqliteDatabase(folder.path() / "goods.db",
                              "create table goods(code integer, name text, qty integer);"
                              "insert into goods values(690123456789012345,'条码纸',3);"
                              "insert into goods values(12345678901234,'碳带',4);");
  LabelDocument original;
  original.currentFilePath = folder.modelPath("label.qbx");
  document::DataSourceDef def = testing::sqliteSource("goods.db", "goods", "", 2);  // beside the label
  def.fieldNames = {"code", "name", "qty"};
  def.sqlite.fieldNumbers = {0, 1, 2};
  def.sampleValues = {"690123456789012345", gbk("条码纸"), "3"};
  original.objectList = {testing::sourceObject(gbk("＠数据源1"), def),
                         testing::boundText(gbk("＠文字1"), gbk("＠数据源1"), "name", 1),
                         testing::boundBarcode(gbk("＠条码1"), gbk("＠数据源1"), "code", 0)};
  original.objectList[0].object.points[0] = {0.0f, -600.0f};
  auto& quantity = original.labelSettings.quantity;
  quantity.quantityFromField = 1;
  quantity.sourceName = gbk("＠数据源1");
  quantity.fieldName = "qty";
  quantity.fieldNumber = 2;

  const std::optional<std::string> image = file::writeLabelImage(original);
  ASSERT_TRUE(image);
  LabelDocument read;
  file::OpenOptions options;
  options.checkQuantity = checkQuantityField;
  ASSERT_TRUE(file::readLabelImage(*image, read, options).opened);

  ASSERT_EQ(read.objectList.size(), 3u);
  EXPECT_EQ(read.objectList[0].object.dataSource(), original.objectList[0].object.dataSource());
  EXPECT_EQ(read.objectList[0].object.points[0], original.objectList[0].object.points[0]);
  EXPECT_EQ(read.objectList[1].object.text().contentMode, 1);
  EXPECT_EQ(read.objectList[1].object.text().source, original.objectList[1].object.text().source);
  EXPECT_EQ(read.objectList[2].object.barcode().contentMode, 1);
  EXPECT_EQ(read.objectList[2].object.barcode().source, original.objectList[2].object.barcode().source);
  EXPECT_EQ(read.labelSettings.quantity, original.labelSettings.quantity);  // its total, 7, is usable
  EXPECT_EQ(computeQuantityFromSource(read), 7);

  SourceCache cache;
  openSourcesForRun(read, cache, testing::testRules());
  EXPECT_EQ(testing::shown(fetchFieldValue(read, cache, 2, 2)), gbk("碳带"));
  EXPECT_EQ(testing::shown(fetchFieldValue(read, cache, 3, 1)), "690123456789012345");
  closeSourceCache(cache);
}

}  // namespace
}  // namespace qb::data
