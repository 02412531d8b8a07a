// A header file's objects made ready for a run: the block they draw moved to
// the origin (data sources left out of it, curve points and polygon vertices
// moved with it), and their names numbered above the label's, the bindings
// following their data sources.
#include "file/header_file_objects.h"

#include <gtest/gtest.h>

#include "document/content_modes.h"
#include "platform/text.h"

namespace qb::file {
namespace {

using document::LayerEntry;
using document::ObjectType;
using platform::gbk;

LayerEntry object(ObjectType type, const char* name, float x1, float y1, float x2, float y2) {
  LayerEntry entry;
  entry.name = gbk(name);
  entry.object.setKind(type);
  entry.object.points = {document::DocPoint{x1, y1}, document::DocPoint{x2, y2}};
  return entry;
}

TEST(HeaderFileObjects, BlockOfEverythingButDataSourcesMovesToTheOrigin) {
  std::vector<LayerEntry> objects = {
      object(ObjectType::Rectangle, "□矩形1", 1000, 300, 2000, 800),
      // A line drawn leftwards counts with its first x toward the smallest
      // and its second toward the largest.
      object(ObjectType::Line, "＼直线1", 5000, 200, 1500, 400),
      object(ObjectType::DataSource, "＠数据源1", -9000, -9000, -8000, -8000),
      object(ObjectType::Curve, "§曲线1", 1200, 500, 1800, 700),
      object(ObjectType::Polygon, "☆多边形1", 1100, 600, 1900, 750),
  };
  objects[3].object.curve().points = {{1200, 500}, {1800, 700}};
  objects[4].object.polygon().vertices = {{1100, 600}, {1900, 750}, {1500, 700}};
  objects[1].hidden = 1;  // hidden objects belong to the block too
  const std::optional<HeaderBlock> block = moveHeaderObjectsToOrigin(objects);
  ASSERT_TRUE(block);
  EXPECT_FLOAT_EQ(block->width, 2000 - 1000);
  EXPECT_FLOAT_EQ(block->height, 800 - 200);
  EXPECT_EQ(objects[0].object.points[0], (document::DocPoint{0, 100}));
  EXPECT_EQ(objects[1].object.points[0], (document::DocPoint{4000, 0}));
  EXPECT_EQ(objects[1].object.points[1], (document::DocPoint{500, 200}));
  EXPECT_EQ(objects[2].object.points[0], (document::DocPoint{-10000, -9200}));
  EXPECT_EQ(objects[3].object.curve().points[1], (document::DocPoint{800, 500}));
  EXPECT_EQ(objects[4].object.polygon().vertices[2], (document::DocPoint{500, 500}));
}

TEST(HeaderFileObjects, OnlyDataSourcesMakeNoBlock) {
  std::vector<LayerEntry> objects = {object(ObjectType::DataSource, "＠数据源1", 500, 500, 600, 600)};
  EXPECT_FALSE(moveHeaderObjectsToOrigin(objects));
  EXPECT_EQ(objects[0].object.points[0], (document::DocPoint{500, 500}));
  std::vector<LayerEntry> none;
  EXPECT_FALSE(moveHeaderObjectsToOrigin(none));
}

TEST(HeaderFileObjects, NamesGoAboveTheLabelsAndBindingsFollow) {
  const std::vector<LayerEntry> design = {
      object(ObjectType::Barcode, "＃条码1", 0, 0, 1, 1),
      object(ObjectType::Barcode, "＃条码4", 0, 0, 1, 1),
      object(ObjectType::Text, "Ｔ文字7", 0, 0, 1, 1),
      object(ObjectType::DataSource, "＠数据源3", 0, 0, 1, 1),
  };
  std::vector<LayerEntry> header = {
      object(ObjectType::Barcode, "＃条码1", 0, 0, 1, 1),
      object(ObjectType::DataSource, "＠数据源2", 0, 0, 1, 1),
      object(ObjectType::Text, "Ｔ文字2", 0, 0, 1, 1),
      object(ObjectType::Rectangle, "□矩形3", 0, 0, 1, 1),
      // Made under another language: no number under the prefix.
      object(ObjectType::Text, "Text9", 0, 0, 1, 1),
      object(ObjectType::Picture, "※图片1", 0, 0, 1, 1),
  };
  header[0].object.barcode().contentMode = static_cast<int>(document::BarcodeContentMode::SourceField);
  header[0].object.barcode().source.sourceName = gbk("＠数据源2");
  // A binding the object's mode does not use keeps its text.
  header[2].object.text().source.sourceName = gbk("＠数据源2");
  header[5].object.picture().sourceKind = static_cast<int>(document::PictureSourceKind::SourceField);
  header[5].object.picture().sourceName = gbk("＠数据源2");
  renumberHeaderObjectNames(design, header);
  const char* names[] = {"＃条码5", "＠数据源5", "Ｔ文字9", "□矩形3", "Ｔ文字7", "※图片1"};
  for (std::size_t i = 0; i < header.size(); ++i) {
    EXPECT_EQ(header[i].name, gbk(names[i])) << i;
    EXPECT_EQ(header[i].object.alias, header[i].name) << i;
  }
  EXPECT_EQ(header[0].object.barcode().source.sourceName, gbk("＠数据源5"));
  EXPECT_EQ(header[2].object.text().source.sourceName, gbk("＠数据源2"));
  EXPECT_EQ(header[5].object.picture().sourceName, gbk("＠数据源5"));
}

}  // namespace
}  // namespace qb::file
