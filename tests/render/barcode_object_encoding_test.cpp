// A linear barcode object encoded again: its box takes the symbol's width
// along the bars and nothing else of it changes.

#include <gtest/gtest.h>

#include "document/label_document.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/output_units.h"

namespace qb::render {
namespace {

// The box starts at (100, 200) and measures 800 by 1500. Neither side matches the width of a
// symbol, so a box that was not refitted shows up in the tests.
document::LabelDocument oneBarcode(int symbology, const std::string& data, int rotation, float mils) {
  document::LabelDocument doc;
  document::LayerEntry entry;
  auto& o = entry.object;
  o.setKind(document::ObjectType::Barcode);
  o.points[0] = {100, 200};
  o.points[1] = {900, 1700};
  o.barcode().symbology = barcode::symbologyOfCode(symbology);
  o.barcode().data = data;
  o.barcode().rotation = rotation;
  o.barcode().options.moduleWidth = mils;
  o.barcode().options.ratio = 2.0f;
  doc.objectList.push_back(entry);
  return doc;
}

TEST(BarcodeObjectEncoding, BoxAlongTheBarsIsTheSymbolWidth) {
  // EAN-13: 95 modules and 18 of quiet zone at 13 mils (33.02 x 0.01 mm).
  const float ean = 113 * 13 * 2.54f;
  const struct {
    int line;
    int rotation;
    float x2, y2;
  } rows[] = {
      {__LINE__, 0, 100 + ean, 1700},
      {__LINE__, 180, 100 + ean, 1700},
      {__LINE__, 90, 900, 200 + ean},
      {__LINE__, 270, 900, 200 + ean},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    document::LabelDocument doc = oneBarcode(24, "6901234567892", row.rotation, 13);
    // A copy is needed here, because encodeObject changes the object inside the document.
    const document::LabelObject before = doc.objectList[0].object;
    BarcodePainter painter;
    // Objects are numbered from 1 in this call, while the list is read from 0, so both lines mean
    // the same object.
    painter.encodeObject(doc, 1);
    const document::LabelObject& after = doc.objectList[0].object;
    EXPECT_NEAR(after.points[1].x, row.x2, 0.05);
    EXPECT_NEAR(after.points[1].y, row.y2, 0.05);
    EXPECT_EQ(after.points[0].x, before.points[0].x);
    EXPECT_EQ(after.points[0].y, before.points[0].y);
    // Encoding works from the settings without writing to them. Of the whole object only the far
    // corner moves, and only along the bars.
    EXPECT_EQ(after.barcode(), before.barcode());
  }
}

TEST(BarcodeObjectEncoding, AffixesCountAndUnknownSymbologiesHaveNoLength) {
  BarcodePainter painter;
  document::LabelDocument plain = oneBarcode(16, "ABC", 0, 10);
  painter.encodeObject(plain, 1);
  const float plainWidth = plain.objectList[0].object.points[1].x - 100;
  EXPECT_GT(plainWidth, 0);

  // Each Code 128 character is 11 modules.
  document::LabelDocument affixed = oneBarcode(16, "ABC", 0, 10);
  affixed.objectList[0].object.barcode().affixOn = 1;
  affixed.objectList[0].object.barcode().prefix = "P";
  affixed.objectList[0].object.barcode().suffix = "S";
  painter.encodeObject(affixed, 1);
  // The prefix and the suffix add two characters of 11 modules, 22 x 25.4 = 558.8 units. They
  // count for the width but are not written into the stored data.
  EXPECT_NEAR(affixed.objectList[0].object.points[1].x - 100, plainWidth + 22 * 10 * 2.54f, 0.05);
  EXPECT_EQ(affixed.objectList[0].object.barcode().data, "ABC");

  // Only the switch changes and both texts stay set. The box has to shrink back, which shows that
  // the width is worked out anew and not added to the last one.
  affixed.objectList[0].object.barcode().affixOn = 2;
  painter.encodeObject(affixed, 1);
  EXPECT_NEAR(affixed.objectList[0].object.points[1].x - 100, plainWidth, 0.05);

  document::LabelDocument unknown = oneBarcode(999, "ABC", 0, 10);
  painter.encodeObject(unknown, 1);
  // With no elements to draw the length is zero, and the far edge falls back on the near one at
  // 100.
  EXPECT_FLOAT_EQ(unknown.objectList[0].object.points[1].x, 100);
  // An index outside the list changes nothing.
  painter.encodeObject(unknown, 2);
  // The list holds one object and the numbering starts at 1, so 0 and 2 both lie outside it. The
  // calls only have to return.
  painter.encodeObject(unknown, 0);
}

}  // namespace
}  // namespace qb::render
