// The source pickers and tree, the lookup of a source by name, binding
// repair, adding a data-source object and the end of the wizard.

#include "data/sources/source_lists.h"

#include <gtest/gtest.h>

#include "data/ui/add_source.h"
#include "data/ui/wizard_finish.h"
#include "document/content_modes.h"
#include "platform/text.h"
#include "support/label_builder.h"
#include "support/source_fixtures.h"

namespace qb::data {
namespace {

using document::DataSourceDef;
using document::DataSourceKind;
using document::LabelDocument;
using platform::gbk;

DataSourceDef textFields(const std::vector<std::string>& fields) {
  DataSourceDef def = testing::textSource("a.csv", ",", 3);
  def.fieldNames = fields;
  return def;
}

DataSourceDef sqliteFields(const std::vector<std::string>& fields, const std::vector<int>& numbers) {
  DataSourceDef def = testing::sqliteSource("a.db", "t");
  def.fieldNames = fields;
  def.sqlite.fieldNumbers = numbers;
  return def;
}

TEST(SourceLookup, FirstConnectedSourceOfTheName) {
  LabelDocument doc;
  doc.objectList = {testing::sourceObject("S", DataSourceDef()),
                    testing::sourceObject("S", textFields({"a"})),
                    testing::sourceObject("S", textFields({"b"}))};
  EXPECT_EQ(findDataSourceObject(doc, "S"), 2);
  EXPECT_EQ(findDataSourceObject(doc, "s"), -1);
  doc.objectList.push_back(testing::sourceObject("Q", sqliteFields({"x", "y"}, {0, 2})));
  EXPECT_EQ(sourceFieldNumber(doc, 2, 1), 1);  // a text file numbers its chosen fields itself
  EXPECT_EQ(sourceFieldNumber(doc, 4, 2), 2);  // others take the field-number list
  EXPECT_EQ(sourceFieldNumber(doc, 4, 3), 0);
  EXPECT_EQ(sourceFieldNumber(doc, 1, 1), 0);
}

TEST(BindingRepair, GoneSourcesAndFieldsFallBackToPlainContent) {
  LabelDocument doc;
  doc.objectList = {testing::sourceObject("S", textFields({"code", "name"})),
                    testing::boundText("T", "S", "name", 3),
                    testing::boundBarcode("B", "S", "Name", 2),
                    testing::boundText("Gone", "deleted", "code", 7),
                    testing::sourceObject("Q", sqliteFields({"x", "y"}, {0, 5})),
                    testing::boundBarcode("QB", "Q", "y", 1)};
  document::LayerEntry picture;
  picture.object.setKind(document::ObjectType::Picture);
  picture.object.picture().sourceKind = 3;
  picture.object.picture().sourceName = "deleted";
  picture.object.picture().fieldName = "code";
  picture.object.picture().fieldNumber = 4;
  doc.objectList.push_back(picture);
  repairSourceBindings(doc);
  const auto& objects = doc.objectList;
  EXPECT_EQ(objects[1].object.text().contentMode, 1);
  EXPECT_EQ(objects[1].object.text().source.fieldNumber, 2);  // the field's new position
  EXPECT_EQ(objects[2].object.barcode().contentMode, 0);      // letter case counts
  EXPECT_EQ(objects[2].object.barcode().source.sourceName, "");
  EXPECT_EQ(objects[2].object.barcode().source.fieldNumber, 2);  // kept as it was
  EXPECT_EQ(objects[3].object.text().contentMode, 0);
  EXPECT_EQ(objects[5].object.barcode().source.fieldNumber, 5);
  EXPECT_EQ(objects[6].object.picture().sourceKind, 2);
  EXPECT_EQ(objects[6].object.picture().fieldName, "");
  const LabelDocument once = doc;
  repairSourceBindings(doc);
  EXPECT_EQ(doc, once);
}

// A label of an older version stored no field names: its numbers are all
// its bindings have. Combined data's fields follow the definition as the
// objects' bindings do.
TEST(BindingRepair, NamelessBindingsKeepTheirNumbersCombinedFieldsFollowTheDefinition) {
  LabelDocument doc;
  doc.objectList = {testing::sourceObject("Q", sqliteFields({"x", "y"}, {0, 5})),
                    testing::boundText("Old", "Q", "", 3),
                    testing::textObject("C", int(document::TextContentMode::Combined))};
  document::CombinedElement chosen = testing::sourceElement();
  chosen.source.sourceName = "Q";
  chosen.source.fieldName = "y";
  chosen.source.fieldNumber = 1;
  document::CombinedElement unchosen = chosen;
  unchosen.source.fieldName = "z";
  unchosen.source.fieldNumber = 4;
  document::CombinedElement nameless = chosen;
  nameless.source.fieldName = "";
  nameless.source.fieldNumber = 2;
  doc.objectList[2].object.text().combinedElements = {chosen, unchosen, nameless};
  repairSourceBindings(doc);
  EXPECT_EQ(doc.objectList[1].object.text().contentMode, 1);
  EXPECT_EQ(doc.objectList[1].object.text().source.fieldNumber, 3);
  const auto& elements = doc.objectList[2].object.text().combinedElements;
  ASSERT_EQ(elements.size(), 3u);
  EXPECT_EQ(elements[0].source.fieldNumber, 5);
  EXPECT_EQ(elements[1].source.fieldNumber, 4);  // asked of the source itself when the label prints
  EXPECT_EQ(elements[2].source.fieldNumber, 2);
}

TEST(SourceLists, PickersAndTree) {
  LabelDocument empty;
  ASSERT_EQ(sourcePickerItems(empty).size(), 1u);
  EXPECT_EQ(sourcePickerItems(empty)[0].text, gbk("＠不连接"));
  EXPECT_EQ(buildSourceTree(empty).nodes.size(), 1u);

  LabelDocument doc;
  doc.objectList = {testing::boundText("T", "", "", 0), testing::sourceObject("S", textFields({"a", "b"})),
                    testing::sourceObject("N", DataSourceDef())};
  doc.objectList[1].object.alias = "goods";
  doc.objectList[1].object.dataSource().recordCount = 12;
  doc.currentObject = 2;
  const auto items = sourcePickerItems(doc);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[1].text, "S");
  EXPECT_EQ(items[1].value, 2);
  EXPECT_EQ(items[2].value, 3);
  const SourceTree tree = buildSourceTree(doc);
  ASSERT_EQ(tree.nodes.size(), 9u);
  EXPECT_EQ(tree.nodes[0].text, gbk("全部数据源"));
  EXPECT_EQ(tree.nodes[1].text, "S(goods)");
  EXPECT_EQ(tree.nodes[2].text, gbk("类型: 文本文件(*.txt)"));
  EXPECT_EQ(tree.nodes[3].text, gbk("记录数: 12"));
  EXPECT_EQ(tree.nodes[4].text, gbk("字段数: 2"));
  EXPECT_EQ(tree.nodes[4].parent, 1);
  EXPECT_EQ(tree.nodes[6].text, gbk("类型: 无数据库连接！"));
  EXPECT_EQ(tree.currentItem, 1);
}

TEST(AddSource, AppendsAPlacedCopyAndMarksTheDocument) {
  LabelDocument doc;
  doc.objectList = {testing::boundText("T", "", "", 0)};
  DataSourceDef def = textFields({gbk("字段 1")});
  std::vector<std::string> named;
  int refills = 0;
  const AddSourceHooks hooks{{}, [&](const std::string& name) { named.push_back(name); }, [&] { ++refills; }};
  EXPECT_EQ(addDataSourceObject(doc, def, hooks), 2);
  def.textFile.path = "changed afterwards";
  addDataSourceObject(doc, def, hooks);
  addDataSourceObject(doc, def, hooks);
  EXPECT_EQ(doc.objectList[1].object.dataSource().textFile.path, "a.csv");
  EXPECT_EQ(doc.objectList[1].object.points[0], (document::DocPoint{0.0f, -600.0f}));
  EXPECT_EQ(doc.objectList[3].object.points[0], (document::DocPoint{1200.0f, -600.0f}));
  EXPECT_EQ(named, (std::vector<std::string>{gbk("＠数据源1"), gbk("＠数据源2"), gbk("＠数据源3")}));
  EXPECT_EQ(refills, 3);
  EXPECT_EQ(doc.currentObject, 4);
  EXPECT_EQ(doc.documentModified, 1);
  doc.objectList.erase(doc.objectList.begin() + 2);  // the second source goes
  addDataSourceObject(doc, def);
  EXPECT_EQ(doc.objectList.back().object.points[0].x, 1200.0f);  // no free place is searched for
}

TEST(WizardFinish, PlacesNewSourcesAndBindsTheChosenObjects) {
  LabelDocument doc;
  doc.objectList = {testing::boundText("Fixed", "", "", 0),
                    testing::boundBarcode("Other", "Elsewhere", "x", 4),
                    testing::boundText("Again", "S", "old name", 1)};
  doc.objectList[2].object.alias = "again";
  document::LayerEntry picture;
  picture.name = "P";
  picture.object.setKind(document::ObjectType::Picture);
  picture.object.picture().sourceKind = 1;
  doc.objectList.push_back(picture);
  doc.objectList.push_back(testing::sourceObject("S", textFields({"code", "name"})));
  doc.currentObject = 5;
  int snapshots = 0;
  WizardFinish finish;
  finish.choices = {{"Fixed", 2}, {"Other", -1}, {"Again(again)", 1}, {"P", -2}, {"Missing", 1}};
  finish.fields = {{"code", 1}, {"name", 2}};
  finish.takeSnapshot = [&] { ++snapshots; };
  finishSourceWizard(doc, finish);
  const auto& objects = doc.objectList;
  EXPECT_EQ(objects[4].object.points[0], (document::DocPoint{0.0f, -600.0f}));
  EXPECT_EQ(objects[0].object.text().contentMode, 1);
  EXPECT_EQ(objects[0].object.text().source.fieldName, "name");
  EXPECT_EQ(objects[0].object.text().source.sourceName, "S");
  EXPECT_EQ(objects[1].object.barcode().source.sourceName, "Elsewhere");
  EXPECT_EQ(objects[2].object.text().source.fieldName, "code");
  EXPECT_EQ(objects[3].object.picture().sourceKind, 2);
  EXPECT_EQ(snapshots, 1);

  doc.objectList.push_back(testing::sourceObject("S2", textFields({"a"})));
  doc.currentObject = 6;
  finishSourceWizard(doc, {.choices = {{"Fixed", 9}}});
  EXPECT_EQ(doc.objectList[5].object.points[0].x, 600.0f);
  EXPECT_EQ(doc.objectList[0].object.text().source.fieldName, "");  // no field carries number 9
  EXPECT_EQ(doc.objectList[0].object.text().source.fieldNumber, 9);

  doc.objectList[5].object.points[0] = {0.0f, 0.0f};
  finishSourceWizard(doc, {.editMode = true});
  EXPECT_EQ(doc.objectList[5].object.points[0], (document::DocPoint{0.0f, 0.0f}));
}

}  // namespace
}  // namespace qb::data
