#include "document/object_names.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace qb::document {
namespace {

using platform::gbk;

LayerEntry entry(ObjectType type, const std::string& name, const std::string& alias = {}) {
  LayerEntry e;
  e.name = name;
  e.object.setKind(type);
  e.object.alias = alias;
  return e;
}

TEST(ObjectNames, UniqueNamesNeverFillGaps) {
  const std::string bar = gbk("＃条码");
  std::vector<LayerEntry> objects = {entry(ObjectType::Barcode, bar + "2"),
                                     entry(ObjectType::Barcode, bar + "9"),
                                     entry(ObjectType::Line, gbk("＼直线5"))};
  EXPECT_EQ(makeUniqueObjectName({}, ObjectType::Line, ""), gbk("＼直线1"));
  EXPECT_EQ(makeUniqueObjectName({}, ObjectType::Code2D, ""), gbk("◎二维条码1"));
  EXPECT_EQ(makeUniqueObjectName(objects, ObjectType::Barcode, ""), bar + "10");
  EXPECT_EQ(makeUniqueObjectName(objects, ObjectType::Barcode, bar + "2"), bar + "10");
  // Taken only by an object of another type: returned unchanged.
  EXPECT_EQ(makeUniqueObjectName(objects, ObjectType::Barcode, gbk("＼直线5")), gbk("＼直线5"));
  EXPECT_EQ(makeUniqueObjectName(objects, ObjectType::Line, ""), gbk("＼直线6"));
  EXPECT_EQ(makeUniqueObjectName(objects, objectTypeOf(15), ""), "");
  objects.push_back(entry(ObjectType::Text, gbk("Ｔ文字abc")));
  EXPECT_EQ(makeUniqueObjectName(objects, ObjectType::Text, ""), gbk("Ｔ文字1"));
}

TEST(ObjectNames, RebuiltNamesKeepTheNumberPart) {
  const auto upper = [](const std::string& t) { return "[" + t + "]"; };
  EXPECT_EQ(makeObjectName(ObjectType::Line, gbk("＼直线12"), upper), "[" + gbk("＼直线") + "]12");
  EXPECT_EQ(makeObjectName(ObjectType::Line, "abc"), gbk("＼直线"));
  EXPECT_EQ(makeObjectName(ObjectType::Line, "A05"), gbk("＼直线") + "5");
  EXPECT_EQ(makeObjectName(ObjectType::Picture, "Item7b"), gbk("※图片") + "7b");
  EXPECT_EQ(makeObjectName(ObjectType::None, "x1"), "");
  EXPECT_EQ(makeObjectName(objectTypeOf(15), "x1"), "");
}

TEST(ObjectNames, RenumberingCountsEachTypeInListOrderAndKeepsDataSources) {
  const auto upper = [](const std::string& t) { return "[" + t + "]"; };
  std::vector<LayerEntry> objects = {
      entry(ObjectType::Line, gbk("＼直线4")), entry(ObjectType::DataSource, gbk("＠数据源2")),
      entry(ObjectType::Text, gbk("Ｔ文字9")), entry(ObjectType::Line, gbk("＼直线7"))};
  renumberObjectNames(objects);
  EXPECT_EQ(objects[0].name, gbk("＼直线1"));
  EXPECT_EQ(objects[1].name, gbk("＠数据源2"));
  EXPECT_EQ(objects[2].name, gbk("Ｔ文字1"));
  EXPECT_EQ(objects[3].name, gbk("＼直线2"));
  // The prefix is translated when the name is made.
  renumberObjectNames(objects, upper);
  EXPECT_EQ(objects[3].name, "[" + gbk("＼直线") + "]2");
  EXPECT_EQ(objects[1].name, gbk("＠数据源2"));
}

TEST(ObjectNames, DisplayNameShowsADifferentAlias) {
  const std::string name = gbk("Ｔ文字3");
  EXPECT_EQ(objectDisplayName(entry(ObjectType::Text, name, gbk("价格"))), name + "(" + gbk("价格") + ")");
  EXPECT_EQ(objectDisplayName(entry(ObjectType::Text, name, name)), name);
  EXPECT_EQ(objectDisplayName(entry(ObjectType::Text, name)), name);
}

}  // namespace
}  // namespace qb::document
