// Boxes of two-dimensional symbols and the table of two-dimensional codes.

#include "barcode/twod/symbol_boxes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "barcode/twod/two_d_symbologies.h"

namespace qb::barcode {
namespace {

// Ten mils measure 25.4 canvas units, 2.54 per mil, and the results are the corner opposite the
// given one.
TEST(SymbolBoxes, RunRowsAndMatrices) {
  // Each row adds up to 7 modules: 4 + 2 + 1, 7 and 3 + 4.
  const ModuleRunRows rows{"4,-2,1", "7", "3,-4"};
  float x2 = 0, y2 = 0;
  measureRunRowsSymbolBox(10.0f, 3, 0, rows, 100.0f, 200.0f, x2, y2);
  EXPECT_FLOAT_EQ(x2, 100.0f + 7 * 25.4f);
  // Three rows of three modules each: 200 + 9 x 25.4 = 428.6.
  EXPECT_FLOAT_EQ(y2, 200.0f + 3 * 25.4f * 3);
  // A quarter turn swaps the extents, while the corner (100, 200) stays where it is.
  measureRunRowsSymbolBox(10.0f, 3, 90, rows, 100.0f, 200.0f, x2, y2);
  EXPECT_FLOAT_EQ(x2, 100.0f + 3 * 25.4f * 3);
  EXPECT_FLOAT_EQ(y2, 200.0f + 7 * 25.4f);
  // The matrix form takes no row height: a row is one module tall, so three rows give 76.2.
  measureRunRowsMatrixBox(10.0f, 180, rows, 0.0f, 0.0f, x2, y2);
  EXPECT_FLOAT_EQ(x2, 7 * 25.4f);
  EXPECT_FLOAT_EQ(y2, 3 * 25.4f);
  measureSquareMatrixBox(10.0f, 21, 0.0f, 0.0f, x2, y2);
  EXPECT_FLOAT_EQ(x2, 21 * 25.4f);
  EXPECT_FLOAT_EQ(y2, 21 * 25.4f);
  // 36 columns by 16 rows, turned: 16 modules lie along x and 36 along y.
  measureRectMatrixBox(10.0f, 270, 36, 16, 0.0f, 0.0f, x2, y2);
  EXPECT_FLOAT_EQ(x2, 16 * 25.4f);
  EXPECT_FLOAT_EQ(y2, 36 * 25.4f);
}

TEST(SymbolBoxes, MaxiCodeBox) {
  float mils = 10.0f, x2 = 0, y2 = 0;
  // `mils` is passed in and changed: with the first flag true the given 10 is replaced, and the
  // second flag decides between 29.742 and 29.52.
  computeMaxiCodeBox(mils, 0, 0.0f, 0.0f, x2, y2, true, false);
  EXPECT_FLOAT_EQ(mils, 29.742f);
  const float d = 29.742f * 2.54f;
  // Upright the box is 37.25 d wide and about 35.44 d high, so the x2 < y2 expected at 90 degrees
  // can only come from the turn.
  EXPECT_NEAR(x2, 30 * d + 29 * d / 4, 1e-3);
  EXPECT_NEAR(y2, 33 * (2 * d / std::sqrt(3.0f)) - 32 * d / 12, 1e-3);
  computeMaxiCodeBox(mils, 90, 0.0f, 0.0f, x2, y2, true, true);
  EXPECT_FLOAT_EQ(mils, 29.52f);
  EXPECT_GT(x2, 0.0f);
  EXPECT_LT(x2, y2);  // turned: the height lies along x
  // Set anew because the call before left 29.52 here; with the first flag false the value must
  // come back unchanged.
  mils = 20.0f;
  computeMaxiCodeBox(mils, 0, 0.0f, 0.0f, x2, y2, false, true);
  EXPECT_FLOAT_EQ(mils, 20.0f);
}

TEST(TwoDSymbologies, TypeListAndGs1Codes) {
  std::vector<int> order;
  for (const TwoDSymbology* entry : twoDSymbologiesInListOrder()) order.push_back(storedCode(entry->code));
  // The list has an order of its own, not that of the codes: 106 comes first.
  EXPECT_EQ(order, (std::vector<int>{106, 100, 104, 101, 102, 103, 110, 111}));
  EXPECT_STREQ(findTwoDSymbology(Symbology::Pdf417)->name, "PDF 417");
  EXPECT_STREQ(findTwoDSymbology(Symbology::MicroPdf417)->name, "MicroPDF 417");
  EXPECT_EQ(findTwoDSymbology(Symbology::Gs1Reserved), nullptr);
  EXPECT_EQ(findTwoDSymbology(Symbology::Reserved105), nullptr);
  // 112 counts as a GS1 code although it has no row in the table.
  for (int code : {110, 111, 112}) EXPECT_TRUE(isGs1TwoDCode(symbologyOfCode(code)));
  for (int code : {100, 101, 102, 103, 104, 106}) EXPECT_FALSE(isGs1TwoDCode(symbologyOfCode(code)));
}

// The names the code uses stand for the codes label files store: each listed
// one the row of the code it says, the reserved ones no row at all.
TEST(TwoDSymbologies, NamedCodesAreTheStoredCodesOfTheirRows) {
  struct Row {
    int named;
    int stored;
    const char* name;  // nullptr: no row
  };
  const Row rows[] = {
      {storedCode(Symbology::Pdf417), 100, "PDF 417"},
      {storedCode(Symbology::QrCode), 101, "QR Code"},
      {storedCode(Symbology::DataMatrix), 102, "Data Matrix"},
      {storedCode(Symbology::MaxiCode), 103, "MaxiCode"},
      {storedCode(Symbology::MicroPdf417), 104, "MicroPDF 417"},
      {storedCode(Symbology::Reserved105), 105, nullptr},
      {storedCode(Symbology::Aztec), 106, "Aztec Code"},
      {storedCode(Symbology::Reserved107), 107, nullptr},
      {storedCode(Symbology::Reserved108), 108, nullptr},
      {storedCode(Symbology::Gs1QrCode), 110, "GS1 QR Code"},
      {storedCode(Symbology::Gs1DataMatrix), 111, "GS1 Data Matrix"},
      {storedCode(Symbology::Gs1Reserved), 112, nullptr},
  };
  // Counts the rows found by name, so a symbology added to the table without a line above makes
  // the final comparison fail.
  size_t listed = 0;
  for (const Row& r : rows) {
    EXPECT_EQ(r.named, r.stored);
    EXPECT_GE(r.named, kFirstTwoDCode) << r.stored;
    const TwoDSymbology* row = findTwoDSymbology(symbologyOfCode(r.named));
    // Reserved codes end here, before the name comparison that needs a row.
    if (!r.name) {
      EXPECT_EQ(row, nullptr) << r.stored;
      continue;
    }
    ASSERT_NE(row, nullptr) << r.name;
    EXPECT_STREQ(row->name, r.name) << r.stored;
    ++listed;
  }
  // Every row of the table has its name.
  EXPECT_EQ(listed, twoDSymbologies().size());
}

}  // namespace
}  // namespace qb::barcode
