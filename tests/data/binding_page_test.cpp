// The lists of the wizard's binding page: the fields with the numbers a
// binding stores, the objects with the choice each starts with, their
// previews, and the choice after a field is unticked.

#include "data/ui/binding_page.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "support/label_builder.h"
#include "support/source_fixtures.h"

namespace qb::data {
namespace {

using document::LabelDocument;
using document::LayerEntry;
using document::ObjectType;

constexpr int kSource = 1;

LayerEntry picture(const std::string& name, int sourceKind, const std::string& sourceName = "") {
  LayerEntry e = testing::shapeObject(name, ObjectType::Picture);
  e.object.picture().sourceKind = sourceKind;
  e.object.picture().sourceName = sourceName;
  e.object.picture().fieldNumber = 4;
  e.object.picture().path = "/labels/logo.png";
  return e;
}

// A text-file source "S" of two chosen fields, then one object of every case.
LabelDocument bindingLabel() {
  LabelDocument doc;
  document::DataSourceDef def = testing::textSource("a.csv", ",", 3);
  def.fieldNames = {"code", platform::gbk("名称")};
  doc.objectList.push_back(testing::sourceObject("S", def));
  doc.objectList.push_back(testing::textObject("fixed", 0, "ABC"));
  doc.objectList.push_back(testing::boundText("mine", "S", platform::gbk("名称"), 2));
  doc.objectList.push_back(testing::boundBarcode("other", "T", "x", 7));
  doc.objectList.push_back(testing::code2dObject("serial", 2, "https://example.org"));
  doc.objectList.push_back(picture("linked", 1));
  doc.objectList.push_back(picture("fromField", 3, "T"));
  LayerEntry locked = testing::textObject("locked", 0);
  locked.locked = 1;
  locked.lockPassword = "pw";
  doc.objectList.push_back(locked);
  LayerEntry lockedOpen = testing::textObject("lockedOpen", 0);
  lockedOpen.locked = 1;
  doc.objectList.push_back(lockedOpen);
  doc.objectList.push_back(testing::shapeObject("box", ObjectType::Rectangle));
  LayerEntry aliased = testing::textObject("aliased", 0);
  aliased.object.alias = "price";
  doc.objectList.push_back(aliased);
  return doc;
}

TEST(BindingPage, ObjectsStartWithTheirChoice) {
  const LabelDocument doc = bindingLabel();
  const std::vector<BindingChoiceItem> items = bindingPageObjects(doc, kSource);
  const std::vector<std::pair<std::string, std::int32_t>> expected = {
      {"fixed", -2},           // fixed content: unbound
      {"mine", 2},             // bound to this source: its field number
      {"other", -1},           // bound to another source: left alone
      {"serial", -1},          // a serial: left alone
      {"linked", -2},          // a linked picture counts as unbound
      {"fromField", -1},       // a picture from another source's field
      {"lockedOpen", -2},      // locked without a password is listed
      {"aliased(price)", -2},  // by its display name
  };
  ASSERT_EQ(items.size(), expected.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(items[i].objectText, expected[i].first);
    EXPECT_EQ(items[i].choice, expected[i].second);
  }
}

TEST(BindingPage, FieldsCarryTheNumbersABindingStores) {
  LabelDocument doc = bindingLabel();
  std::vector<FieldItem> fields = bindingPageFields(doc, kSource);
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].name, "code");
  EXPECT_EQ(fields[0].number, 1);  // a text file numbers its fields from 1 itself
  EXPECT_EQ(fields[1].number, 2);
  // Other kinds give the column their field list keeps.
  document::DataSourceDef db = testing::sqliteSource("a.db", "t");
  db.fieldNames = {"x", "y"};
  db.sqlite.fieldNumbers = {0, 4};
  doc.objectList.push_back(testing::sourceObject("Q", db));
  fields = bindingPageFields(doc, int(doc.objectList.size()));
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[1].number, 4);
  // No source there, or one without chosen fields: nothing to list.
  EXPECT_TRUE(bindingPageFields(doc, 0).empty());
  EXPECT_TRUE(bindingPageFields(doc, 99).empty());
  doc.objectList.push_back(testing::sourceObject("empty", document::DataSourceDef{}));
  doc.objectList.back().object.dataSource().fieldNames.clear();
  EXPECT_TRUE(bindingPageFields(doc, int(doc.objectList.size())).empty());
}

TEST(BindingPage, NothingToBindWithoutASource) { EXPECT_TRUE(bindingPageObjects(bindingLabel(), 0).empty()); }

TEST(BindingPage, PreviewShowsWhatTheObjectHolds) {
  const LabelDocument doc = bindingLabel();
  const struct {
    int index;
    std::string text;
  } cases[] = {{2, "ABC"}, {5, "https://example.org"}, {6, "/labels/logo.png"}, {10, ""}, {1, ""}, {0, ""},
               {99, ""}};
  for (const auto& c : cases) EXPECT_EQ(objectPreviewText(doc, c.index), c.text) << c.index;
}

TEST(BindingPage, UntickedFieldLeavesOtherSourcesAlone) {
  const LabelDocument doc = bindingLabel();
  const struct {
    const char* object;
    std::int32_t choice;
  } cases[] = {{"fixed", -2}, {"mine", -2}, {"other", -1}, {"serial", -2}, {"fromField", -1}, {"gone", -2}};
  for (const auto& c : cases) EXPECT_EQ(choiceWithoutField(doc, c.object, kSource), c.choice) << c.object;
}

}  // namespace
}  // namespace qb::data
