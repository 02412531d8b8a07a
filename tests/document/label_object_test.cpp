// An object holds its own kind's record and no other: a record of another
// kind reads as a fresh one and cannot be changed, and the record follows
// the kind when the kind changes.
#include "document/label_object.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qb::document {
namespace {

// One row per record: its kind, a change to one of its members, and whether
// it reads as a fresh record.
struct RecordRow {
  ObjectType kind;
  void (*change)(LabelObject&);
  bool (*readsFresh)(const LabelObject&);
};

template <ObjectType Kind>
bool readsFresh(const LabelObject& o) {
  return o.record<Kind>() == RecordOf<Kind>{};
}

const std::vector<RecordRow>& recordRows() {
  static const std::vector<RecordRow> rows{
      {ObjectType::Line, [](LabelObject& o) { o.line().width = 3; }, readsFresh<ObjectType::Line>},
      {ObjectType::Circle, [](LabelObject& o) { o.circle().fillColour = 0x123456; },
       readsFresh<ObjectType::Circle>},
      {ObjectType::Rectangle, [](LabelObject& o) { o.rectangle().rounded = 1; },
       readsFresh<ObjectType::Rectangle>},
      {ObjectType::FilledRectangle,
       [](LabelObject& o) {
         o.gradient().colours = {1, 2, 3};
       },
       readsFresh<ObjectType::FilledRectangle>},
      {ObjectType::Diamond, [](LabelObject& o) { o.diamond().fillColour = 0x654321; },
       readsFresh<ObjectType::Diamond>},
      {ObjectType::Paragraph,
       [](LabelObject& o) {
         o.paragraph().lines = {"a", "b"};
       },
       readsFresh<ObjectType::Paragraph>},
      {ObjectType::Picture, [](LabelObject& o) { o.picture().path = "p.png"; },
       readsFresh<ObjectType::Picture>},
      {ObjectType::Barcode, [](LabelObject& o) { o.barcode().data = "123"; },
       readsFresh<ObjectType::Barcode>},
      {ObjectType::DataSource, [](LabelObject& o) { o.dataSource().fieldNames = {"f"}; },
       readsFresh<ObjectType::DataSource>},
      {ObjectType::Text, [](LabelObject& o) { o.text().text = "abc"; }, readsFresh<ObjectType::Text>},
      {ObjectType::Curve, [](LabelObject& o) { o.curve().roughness = 7; }, readsFresh<ObjectType::Curve>},
      {ObjectType::Polygon, [](LabelObject& o) { o.polygon().vertices.clear(); },
       readsFresh<ObjectType::Polygon>},
      {ObjectType::Code2D, [](LabelObject& o) { o.code2d().data = "qr"; }, readsFresh<ObjectType::Code2D>},
  };
  return rows;
}

// Every kind, the kinds without a record, and a code no kind has.
std::vector<ObjectType> everyKind() {
  std::vector<ObjectType> kinds{ObjectType::None};
  for (std::int32_t code = typeCode(ObjectType::Line); code <= kObjectTypeCount + 1; ++code)
    kinds.push_back(objectTypeOf(code));
  return kinds;
}

TEST(LabelObjectRecords, EachKindChangesItsOwnRecordAndRefusesEveryOther) {
  for (ObjectType kind : everyKind()) {
    SCOPED_TRACE("type " + std::to_string(typeCode(kind)));
    LabelObject object;
    object.setKind(kind);
    for (const RecordRow& row : recordRows()) {
      SCOPED_TRACE("record of type " + std::to_string(typeCode(row.kind)));
      EXPECT_TRUE(row.readsFresh(object)) << "a new object's record is fresh";
      if (row.kind == kind) continue;
      const LabelObject before = object;
      EXPECT_THROW(row.change(object), std::logic_error);
      EXPECT_EQ(object, before) << "a refused change changes nothing";
    }
    for (const RecordRow& row : recordRows()) {
      if (row.kind != kind) continue;
      row.change(object);
      EXPECT_FALSE(row.readsFresh(object)) << "the own record takes the change";
    }
    for (const RecordRow& row : recordRows()) {
      if (row.kind == kind) continue;
      EXPECT_TRUE(row.readsFresh(object)) << "type " << typeCode(row.kind);
    }
    EXPECT_EQ(object.objectType(), kind) << "a code no kind has is kept as set";
  }
}

// A circle and a diamond hold the same record type but are not one kind.
TEST(LabelObjectRecords, ACircleAndADiamondKeepTheirRecordsApart) {
  LabelObject circle;
  circle.setKind(ObjectType::Circle);
  circle.circle().fillColour = 0x00FF00;
  EXPECT_EQ(std::as_const(circle).diamond(), ShapeStyle{});
  EXPECT_THROW(circle.diamond(), std::logic_error);
  LabelObject diamond;
  diamond.setKind(ObjectType::Diamond);
  diamond.diamond() = std::as_const(circle).circle();
  EXPECT_NE(circle, diamond);
  EXPECT_EQ(std::as_const(diamond).diamond(), std::as_const(circle).circle());
}

TEST(LabelObjectRecords, ChangingTheKindMakesTheRecordFollow) {
  LabelObject object;
  object.setKind(ObjectType::Text);
  object.text().text = "before";
  object.setKind(ObjectType::Barcode);
  EXPECT_EQ(object.objectType(), ObjectType::Barcode);
  EXPECT_EQ(std::as_const(object).text(), TextSettings{}) << "the text record went with its kind";
  EXPECT_THROW(object.text(), std::logic_error);
  object.barcode().data = "4006381333931";
  object.setKind(ObjectType::Text);
  EXPECT_EQ(std::as_const(object).text(), TextSettings{}) << "a kind set again starts from a fresh record";
  EXPECT_EQ(std::as_const(object).barcode(), BarcodeSettings{});
}

TEST(LabelObjectRecords, CopiesAndAssignmentsCarryTheKindAndItsRecord) {
  LabelObject text;
  text.setKind(ObjectType::Text);
  text.text().text = "copied";
  LabelObject copy = text;
  copy.text().text = "changed";
  EXPECT_EQ(std::as_const(text).text().text, "copied") << "a copy is deep";
  LabelObject barcode;
  barcode.setKind(ObjectType::Barcode);
  barcode.barcode().data = "1";
  barcode = text;
  EXPECT_EQ(barcode, text);
  EXPECT_EQ(barcode.objectType(), ObjectType::Text);
  EXPECT_EQ(std::as_const(barcode).barcode(), BarcodeSettings{}) << "the old kind's record went with it";
  EXPECT_THROW(barcode.barcode(), std::logic_error);
}

}  // namespace
}  // namespace qb::document
