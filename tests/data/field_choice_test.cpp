#include "data/field_choice.h"

#include <gtest/gtest.h>

#include "data/sources/source_lists.h"
#include "support/label_builder.h"

namespace qb::data {
namespace {

using document::LabelDocument;
using document::ObjectType;
using namespace testing;

TEST(DataFieldChoice, FieldNumbersByKind) {
  LabelDocument doc;
  doc.objectList = {shapeObject("DS1", ObjectType::DataSource), shapeObject("DS2", ObjectType::DataSource),
                    shapeObject("DS3", ObjectType::DataSource)};
  doc.objectList[0].object.dataSource().kind = 1;
  doc.objectList[0].object.dataSource().fieldNames = {"a", "b"};
  doc.objectList[1].object.dataSource().kind = 3;
  doc.objectList[1].object.dataSource().access.fieldNumbers = {4, 0, 7};
  EXPECT_EQ(fieldNumberForChoice(doc, "DS1", 0), 1);
  EXPECT_EQ(fieldNumberForChoice(doc, "DS1", 1), 2);
  EXPECT_EQ(fieldNumberForChoice(doc, "DS2", 2), 7);
  EXPECT_EQ(fieldNumberForChoice(doc, "DS2", 3), 0);
  EXPECT_EQ(fieldNumberForChoice(doc, "DS3", 0), 0) << "a source without a kind is no source";
  EXPECT_EQ(fieldNumberForChoice(doc, "none", 0), 0);
  EXPECT_EQ(findDataSourceObject(doc, "DS2"), 2);
  EXPECT_EQ(findDataSourceObject(doc, "DS3"), -1);
  EXPECT_EQ(chosenFieldNames(doc, "DS1"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(chosenFieldNames(doc, "none").empty());
}

}  // namespace
}  // namespace qb::data
