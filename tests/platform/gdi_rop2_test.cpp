// The sixteen binary raster operations, on palette indices and on colours.

#include <gtest/gtest.h>

#include "support/gdi_probe.h"

namespace qb::platform::gdi {
namespace {

using test::makeDc;

struct Rop2Row {
  Rop2 rop;
  const char* name;
  // Results for (pen, destination) = (0,0), (0,1), (1,0), (1,1).
  int expected[4];
};

const Rop2Row kRop2Table[] = {
    {Rop2::Black, "black", {0, 0, 0, 0}},
    {Rop2::NotMergePen, "not (pen or dst)", {1, 0, 0, 0}},
    {Rop2::MaskNotPen, "not pen and dst", {0, 1, 0, 0}},
    {Rop2::NotCopyPen, "not pen", {1, 1, 0, 0}},
    {Rop2::MaskPenNot, "pen and not dst", {0, 0, 1, 0}},
    {Rop2::Not, "not dst", {1, 0, 1, 0}},
    {Rop2::XorPen, "pen xor dst", {0, 1, 1, 0}},
    {Rop2::NotMaskPen, "not (pen and dst)", {1, 1, 1, 0}},
    {Rop2::MaskPen, "pen and dst", {0, 0, 0, 1}},
    {Rop2::NotXorPen, "not (pen xor dst)", {1, 0, 0, 1}},
    {Rop2::Nop, "dst", {0, 1, 0, 1}},
    {Rop2::MergeNotPen, "not pen or dst", {1, 1, 0, 1}},
    {Rop2::CopyPen, "pen", {0, 0, 1, 1}},
    {Rop2::MergePenNot, "pen or not dst", {1, 0, 1, 1}},
    {Rop2::MergePen, "pen or dst", {0, 1, 1, 1}},
    {Rop2::White, "white", {1, 1, 1, 1}},
};

// On a 1-bit bitmap the table index is the bit: 0 white, 1 black. Row 0 is
// drawn with a pen of index 0, row 1 with index 1, over destinations 0
// (column 0) and 1 (column 1).
TEST(Rop2, TruthTableOnTwoByTwoMonochromeBitmap) {
  for (const Rop2Row& row : kRop2Table) {
    SCOPED_TRACE(row.name);
    auto dc = makeDc(2, 2, 0xFFFFFF, 1);
    dc.setPixel({1, 0}, 0);
    dc.setPixel({1, 1}, 0);
    dc.setRop2(row.rop);
    dc.selectPen(Pen{PenStyle::Solid, 0, 0xFFFFFF});
    dc.moveTo({0, 0});
    dc.lineTo({2, 0});
    dc.selectPen(Pen{PenStyle::Solid, 0, 0x000000});
    dc.moveTo({0, 1});
    dc.lineTo({2, 1});
    EXPECT_EQ(dc.dib().value(0, 0), uint32_t(row.expected[0]));
    EXPECT_EQ(dc.dib().value(1, 0), uint32_t(row.expected[1]));
    EXPECT_EQ(dc.dib().value(0, 1), uint32_t(row.expected[2]));
    EXPECT_EQ(dc.dib().value(1, 1), uint32_t(row.expected[3]));
  }
}

TEST(Rop2, ColourOperationsWorkOnEveryBitOfA24BitPixel) {
  auto dc = makeDc(4, 1, 0x00F0F0F0 /* light grey */);
  const Rgb pen = 0x000F0FF0;
  struct {
    Rop2 rop;
    Rgb expected;
  } rows[] = {{Rop2::XorPen, 0xF0F0F0 ^ pen},
              {Rop2::MaskPen, 0xF0F0F0 & pen},
              {Rop2::MergePen, 0xF0F0F0 | pen},
              {Rop2::Not, ~0xF0F0F0u & 0xFFFFFF},
              {Rop2::NotCopyPen, ~pen & 0xFFFFFF}};
  for (const auto& row : rows) {
    dc.fillRect({0, 0, 4, 1}, Brush::solid(0xF0F0F0));
    dc.setRop2(row.rop);
    dc.selectPen(Pen{PenStyle::Solid, 0, pen});
    dc.moveTo({0, 0});
    dc.lineTo({4, 0});
    EXPECT_EQ(dc.getPixel({0, 0}), row.expected) << static_cast<int>(row.rop);
  }
}

TEST(Rop2, FillsUseTheOperationAndFillRectIgnoresIt) {
  auto dc = makeDc(10, 10, 0xFFFFFF);
  dc.setRop2(Rop2::XorPen);
  dc.selectPen(Pen{PenStyle::Null, 0, 0});
  dc.selectBrush(Brush::solid(0x0000FF));
  dc.rectangle({0, 0, 6, 6});                 // null pen: fills 0..4
  EXPECT_EQ(dc.getPixel({2, 2}), 0xFFFF00u);  // white xor red = cyan
  dc.rectangle({0, 0, 6, 6});
  EXPECT_EQ(dc.getPixel({2, 2}), 0xFFFFFFu);
  dc.fillRect({0, 0, 3, 3}, Brush::solid(0x0000FF));
  EXPECT_EQ(dc.getPixel({1, 1}), 0x0000FFu);
}

TEST(Rop2, DottedRectangleDrawnTwiceWithNotRestoresTheImage) {
  for (BkMode mode : {BkMode::Transparent, BkMode::Opaque}) {
    auto dc = makeDc(40, 30, 0xFFFFFF);
    // Something to restore: a few coloured bands.
    for (int i = 0; i < 8; ++i)
      dc.fillRect({i * 5, 0, i * 5 + 5, 30}, Brush::solid(rgb(i * 30, 255 - i * 20, i * 7)));
    const std::vector<uint8_t> before = dc.dib().bytes();
    dc.setBkMode(mode);
    dc.setRop2(Rop2::Not);
    dc.selectPen(Pen{PenStyle::Dot, 0, 0});
    dc.selectBrush(Brush::null());
    dc.rectangle({3, 4, 33, 25});
    EXPECT_NE(dc.dib().bytes(), before);
    dc.rectangle({3, 4, 33, 25});
    EXPECT_EQ(dc.dib().bytes(), before);
  }
}

}  // namespace
}  // namespace qb::platform::gdi
