#include "data/combined_data.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "support/label_builder.h"
#include "text/translation_hook.h"

namespace qb::data {
namespace {

using document::CombinedElement;
using document::LabelDocument;
using document::ObjectType;
using platform::gbk;
using namespace testing;

document::LayerEntry combinedText(const std::string& name, std::vector<CombinedElement> elements) {
  document::LayerEntry entry = textObject(name, 6);
  entry.object.text().combinedElements = std::move(elements);
  return entry;
}

CombinedElement named(int index, const std::string& name) {
  CombinedElement e = objectElement(index);
  e.objectName = name;
  return e;
}

// 1 T1 (fixed), 2 T2 (alias "lot"), 3 C1 referring to 1 and 2, 4 C2 fixed
// text only, 5 a rectangle.
LabelDocument sample() {
  LabelDocument doc;
  doc.objectList = {textObject("T1", 0, "a"), textObject("T2", 0, "b"),
                    combinedText("C1", {named(1, "T1"), fixedElement("-"), named(2, "T2(lot)")}),
                    combinedText("C2", {fixedElement("x")}), shapeObject("R1", ObjectType::Rectangle)};
  doc.objectList[1].object.alias = "lot";
  return doc;
}

TEST(DataCombinedData, ReferenceQueriesAndRules) {
  LabelDocument doc = sample();
  EXPECT_TRUE(combinesOtherObjects(doc, 3));
  EXPECT_FALSE(combinesOtherObjects(doc, 4));
  EXPECT_FALSE(combinesOtherObjects(doc, 1));
  EXPECT_FALSE(combinesOtherObjects(doc, 9));
  EXPECT_TRUE(isReferencedByCombinedData(doc, 1));
  EXPECT_TRUE(isReferencedByCombinedData(doc, 2));
  EXPECT_FALSE(isReferencedByCombinedData(doc, 4));

  EXPECT_TRUE(mayReferTo(doc, 4, 1));
  EXPECT_TRUE(mayReferTo(doc, 3, 4));
  EXPECT_FALSE(mayReferTo(doc, 4, 4)) << "not itself";
  EXPECT_FALSE(mayReferTo(doc, 4, 3)) << "not an object that refers to others";
  EXPECT_FALSE(mayReferTo(doc, 1, 4)) << "an object others refer to gets no references";
  EXPECT_FALSE(mayReferTo(doc, 4, 5)) << "only text, barcode and two-dimensional objects";

  // A combined list that no longer counts (the object left combined mode)
  // neither refers nor is looked at.
  doc.objectList[2].object.text().contentMode = 0;
  EXPECT_FALSE(combinesOtherObjects(doc, 3));
  EXPECT_FALSE(isReferencedByCombinedData(doc, 1));
}

TEST(DataCombinedData, DeletingReferencedObjects) {
  LabelDocument doc = sample();
  EXPECT_EQ(objectsReferringTo(doc, {2, 5}), (std::vector<int>{3}));
  EXPECT_TRUE(objectsReferringTo(doc, {4, 5}).empty());
  detachCombinedObjects(doc, objectsReferringTo(doc, {1}));
  EXPECT_EQ(doc.objectList[2].object.text().contentMode, 0);
  EXPECT_TRUE(doc.objectList[2].object.text().combinedElements.empty());
}

TEST(DataCombinedData, RebindingFollowsDisplayNames) {
  LabelDocument doc = sample();
  // Move T1 to the end of the drawing order.
  std::rotate(doc.objectList.begin(), doc.objectList.begin() + 1, doc.objectList.end());
  rebindCombinedReferences(doc);
  const auto& list = doc.objectList[1].object.text().combinedElements;
  EXPECT_EQ(list[0].objectIndex, 5);
  EXPECT_EQ(list[2].objectIndex, 1);

  // Two objects with the same display name: the later one wins.
  doc.objectList[3].name = "T2(lot)";
  rebindCombinedReferences(doc);
  EXPECT_EQ(doc.objectList[1].object.text().combinedElements[2].objectIndex, 4);

  // An alias changed after the element was made: no match, the index stays.
  doc.objectList[0].object.alias = "batch";
  doc.objectList[3].name = "C2";
  rebindCombinedReferences(doc);
  EXPECT_EQ(doc.objectList[1].object.text().combinedElements[2].objectIndex, 4);
  EXPECT_EQ(doc.objectList[1].object.text().combinedElements[2].objectName, "T2(lot)");
}

TEST(DataCombinedData, DisplayTexts) {
  LabelDocument doc = sample();
  const text::Moment now{2009, 2, 7, 14, 5, 9};
  CombinedElement fixed = fixedElement("ABC");
  EXPECT_EQ(combinedElementDisplayText(doc, fixed, now), gbk("文本:ABC"));
  fixed.alias = gbk("批号");
  EXPECT_EQ(combinedElementDisplayText(doc, fixed, now), gbk("批号:ABC"));
  EXPECT_EQ(combinedElementDisplayText(doc, objectElement(2), now), gbk("图形对象:T2(lot)"));
  EXPECT_EQ(combinedElementDisplayText(doc, serialElement("0001"), now), gbk("流水号:0001"));
  CombinedElement source = sourceElement();
  source.source.sourceName = "DS1";
  source.source.fieldName = "Name";
  EXPECT_EQ(combinedElementDisplayText(doc, source, now), gbk("数据库:DS1,Name"));
  CombinedElement date;
  date.kind = 4;
  date.date = {0, 10};
  EXPECT_EQ(combinedElementDisplayText(doc, date, now), gbk("日期:2009-02-07")) << "shown without its offset";
  CombinedElement time;
  time.kind = 5;
  time.time = {1, -30};
  EXPECT_EQ(combinedElementDisplayText(doc, time, now), gbk("时间:14:05"));
  CombinedElement check;
  check.kind = 6;
  check.checkMethod = 10;
  EXPECT_EQ(combinedElementDisplayText(doc, check, now), gbk("校验码:MOD 34(去I,O)"));
  CombinedElement control;
  control.kind = 7;
  control.controlSymbol = 16;
  EXPECT_EQ(combinedElementDisplayText(doc, control, now), gbk("控制符:<CRLF>"));

  text::setTranslator([](std::string_view t) { return "~" + std::string(t); });
  EXPECT_EQ(combinedElementDisplayText(doc, fixedElement("x"), now), "~" + gbk("文本:") + "x");
  text::setTranslator(nullptr);
}

TEST(DataCombinedData, ControlSymbolRows) {
  int tokens = 0;
  for (int row = 0; row < 38; ++row) {
    const bool separator = controlSymbolListText(row) == "-";
    EXPECT_EQ(controlSymbolToken(row).empty(), separator) << row;
    tokens += !separator;
  }
  EXPECT_EQ(tokens, 33);
  EXPECT_EQ(controlSymbolListText(0), gbk("SOH  标题开始"));
  EXPECT_EQ(controlSymbolToken(37), "<DEL>");
  EXPECT_EQ(controlSymbolToken(38), "");
}

TEST(DataCombinedData, RulesForANewElement) {
  struct Row {
    int line;
    int kind;
    NewElementInput input;
    const char* message;
  };
  NewElementInput chosenObject;
  chosenObject.objectRow = 2;
  NewElementInput text;
  text.fixedText = "x";
  NewElementInput start;
  start.startText = "1";
  NewElementInput sourceOnly;
  sourceOnly.sourceRow = 1;
  NewElementInput field = sourceOnly;
  field.fieldChosen = true;
  NewElementInput separatorRow;
  separatorRow.controlSymbolRow = 6;
  NewElementInput tokenRow;
  tokenRow.controlSymbolRow = 7;
  const Row rows[] = {
      {__LINE__, 0, {}, "请选择有效的图形对象！"},
      {__LINE__, 0, chosenObject, nullptr},
      {__LINE__, 1, {}, "请输入文本内容！"},
      {__LINE__, 1, text, nullptr},
      {__LINE__, 2, {}, "请输入起始号！"},
      {__LINE__, 2, start, nullptr},
      {__LINE__, 3, sourceOnly, "数据源或字段选择无效！"},
      {__LINE__, 3, field, nullptr},
      {__LINE__, 4, {}, nullptr},
      {__LINE__, 6, {}, nullptr},
      {__LINE__, 7, separatorRow, "控制符选择无效！"},
      {__LINE__, 7, tokenRow, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    auto problem = newElementProblem(row.kind, row.input);
    if (row.message)
      EXPECT_EQ(problem, gbk(row.message));
    else
      EXPECT_FALSE(problem);
  }
}

}  // namespace
}  // namespace qb::data
