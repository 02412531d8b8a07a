/*
 * Checks the arithmetic that turns label settings into a page grid. Each run goes through the same
 * steps: deriveRunLayout makes a layout from settings, label size and label count,
 * computePageCount derives the grid and the number of pages, and slotPosition and advanceSlot then
 * walk the slots. The settings are passed on to both of the first two calls and are changed along
 * the way, so most cases start from a fresh a4Sheet. Settings are in millimetres, page sizes in
 * tenths and slot positions in hundredths.
 */
#include "print/layout/page_layout.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

// The common starting point: an A4 sheet with auto fit on, where a 50 x 30 mm label has a pitch of
// 52 x 32 mm.
document::LabelSettings a4Sheet() {
  document::LabelSettings s;
  s.paperWidth = 210.0f;
  s.paperHeight = 297.0f;
  s.horizontalGap = 2.0f;
  s.verticalGap = 2.0f;
  s.topMargin = 4.0f;
  s.leftMargin = 5.0f;
  s.autoFit = 1;
  s.startPosition = 1;
  s.quantity.copiesPerLabel = 1;
  return s;
}

using test::labelOf;

TEST(PrintLayout, AutoFitOnA4WritesColumnsAndRows) {
  auto s = a4Sheet();
  PageLayout layout = deriveRunLayout(s, labelOf(50, 30), 10);
  EXPECT_FLOAT_EQ(layout.pageWidth, 2100.0f);
  EXPECT_FLOAT_EQ(layout.pageHeight, 2970.0f);
  PageCount count = computePageCount(layout, s);
  // A fourth column would end at 5 + 3 * 52 + 50 = 211 mm, just past the 210 mm sheet.
  EXPECT_EQ(count.labelsAcross, 3);
  // The ninth row ends at 4 + 8 * 32 + 30 = 290 mm; a tenth would reach 322 of 297.
  EXPECT_EQ(count.labelsDown, 9);
  // The fitted grid is written back into the settings, not just returned, so callers find their
  // document's columns and rows changed.
  EXPECT_EQ(s.columns, 3);
  EXPECT_EQ(s.rows, 9);
  EXPECT_EQ(count.pages, 1);
}

TEST(PrintLayout, PageCountTable) {
  struct Row {
    int line;
    int labels, copies, start;
    int pages;
    std::int64_t total;
  };
  // A sheet holds 27 slots, and the slots before the start position count as used. Ten labels in
  // two copies from slot 5 need 4 + 20 = 24, one page; from slot 9 they need 8 + 20 = 28, two
  // pages. Zero copies give a total of 0 but still one page.
  const Row rows[] = {
      {__LINE__, 10, 2, 5, 1, 20}, {__LINE__, 10, 2, 9, 2, 20}, {__LINE__, 27, 1, 1, 1, 27},
      {__LINE__, 28, 1, 1, 2, 28}, {__LINE__, 1, 0, 1, 1, 0},
  };
  for (const Row& row : rows) {
    auto s = a4Sheet();
    s.startPosition = row.start;
    s.quantity.copiesPerLabel = row.copies;
    PageLayout layout = deriveRunLayout(s, labelOf(50, 30), row.labels);
    PageCount count = computePageCount(layout, s);
    EXPECT_EQ(count.pages, row.pages) << "line " << row.line;
    EXPECT_EQ(count.totalLabels, row.total) << "line " << row.line;
  }
}

// The pages field also carries the refusal codes, so a caller has to compare it with them before
// using it as a count.
TEST(PrintLayout, RefusalsInsteadOfDivisionByZero) {
  auto s = a4Sheet();
  PageLayout layout = deriveRunLayout(s, labelOf(50, 30), 1);
  layout.labelCount = 0;
  EXPECT_EQ(computePageCount(layout, s).pages, kNoLabels);

  // A label wider than the paper writes 0 columns and fits nothing.
  s = a4Sheet();
  layout = deriveRunLayout(s, labelOf(250, 30), 1);
  EXPECT_EQ(computePageCount(layout, s).pages, kNothingFits);
  EXPECT_EQ(s.columns, 0);
  EXPECT_EQ(pageCountRefusal(kNothingFits), platform::gbk("纸张页面尺寸小于标签尺寸！"));

  // Width plus gap of zero or less.
  s = a4Sheet();
  // The gap cancels the label width: 50 - 50 = 0 would be the divisor for the columns.
  s.horizontalGap = -50.0f;
  layout = deriveRunLayout(s, labelOf(50, 30), 1);
  EXPECT_EQ(computePageCount(layout, s).pages, kNothingFits);
  s = a4Sheet();
  layout = deriveRunLayout(s, labelOf(0, 0), 1);
  s.horizontalGap = 0;
  // The layout took over the gaps of 2 mm when it was derived, so they must be cleared here too
  // for the pitch to become 0.
  layout.horizontalGap = 0;
  layout.verticalGap = 0;
  EXPECT_EQ(computePageCount(layout, s).pages, kNothingFits);

  // Typed negative columns with auto fit off.
  s = a4Sheet();
  // Without auto fit the typed grid is used as it stands, so a negative count has to be caught
  // when the pages are counted.
  s.autoFit = 0;
  s.columns = -3;
  s.rows = 2;
  layout = deriveRunLayout(s, labelOf(50, 30), 1);
  EXPECT_EQ(computePageCount(layout, s).pages, kNothingFits);

  // A negative quantity from a source.
  s = a4Sheet();
  s.quantity.quantityFromField = 1;
  layout = deriveRunLayout(s, labelOf(50, 30), 5);
  // With quantityFromField set, the total comes from this callback and not from labels times
  // copies. The refused total is still returned.
  PageCount count = computePageCount(layout, s, [] { return std::int64_t{-1}; });
  EXPECT_EQ(count.pages, kNegativeTotal);
  EXPECT_EQ(count.totalLabels, -1);
  EXPECT_EQ(pageCountRefusal(kNegativeTotal), platform::gbk("打印数量无效！"));
}

TEST(PrintLayout, LabelPrinterRollPages) {
  document::LabelSettings s = a4Sheet();
  s.printerKind = 1;
  s.rollColumns = 2;
  s.horizontalGap = 3.0f;
  s.topMargin = 1.0f;
  s.leftMargin = 7.0f;
  PageLayout layout = deriveRunLayout(s, labelOf(40, 30), 1);
  // Two labels and one gap, 2 * 40 + 3 = 83 mm; the 7 mm margin does not widen the page. The
  // height is one label.
  EXPECT_FLOAT_EQ(layout.pageWidth, 830.0f);
  EXPECT_FLOAT_EQ(layout.pageHeight, 300.0f);
  s.orientation = 1;
  layout = deriveRunLayout(s, labelOf(40, 30), 1);
  // Turning the label swaps its sides, 2 * 30 + 3 = 63 mm across and 40 mm down, and the two
  // margins change places as well.
  EXPECT_FLOAT_EQ(layout.pageWidth, 630.0f);
  EXPECT_FLOAT_EQ(layout.pageHeight, 400.0f);
  EXPECT_FLOAT_EQ(layout.topMargin, 7.0f);
  EXPECT_FLOAT_EQ(layout.leftMargin, 1.0f);

  // The limit itself is already out of range: one below it is kept, while the limit resets the
  // setting to a single column.
  s.rollColumns = kRollColumnsLimit - 1;
  deriveRunLayout(s, labelOf(40, 30), 1);
  EXPECT_EQ(s.rollColumns, kRollColumnsLimit - 1);
  s.rollColumns = kRollColumnsLimit;
  deriveRunLayout(s, labelOf(40, 30), 1);
  EXPECT_EQ(s.rollColumns, 1);
}

TEST(PrintLayout, SlotGeometryAndAdvance) {
  auto s = a4Sheet();
  s.skewCorrectionX = 0.5f;
  s.gapCorrectionX = 0.1f;
  PageLayout layout = deriveRunLayout(s, labelOf(50, 30), 30);
  PageCount count = computePageCount(layout, s);
  SlotPosition p = slotPosition(layout, 0, 0);
  // Even the first row gets one share of the skew correction, 0.5 mm = 50.
  EXPECT_FLOAT_EQ(p.x, 500.0f + 50.0f);
  EXPECT_FLOAT_EQ(p.y, 400.0f);
  p = slotPosition(layout, 1, 2);
  // The horizontal skew grows with the row, two shares in the second one. The gap correction
  // accumulates over the columns, 1 + 2 = 3 shares at the third.
  EXPECT_FLOAT_EQ(p.x, (5 + 2 * 52) * 100.0f + 2 * 50.0f + 3 * 10.0f);
  EXPECT_FLOAT_EQ(p.y, (4 + 32) * 100.0f);

  layout.mirror = 1;
  layout.skewCorrectionX = layout.gapCorrectionX = 0;
  // The mirrored slot is measured from the right edge: the left margin of 500 plus the label width
  // of 5000 are taken off the page width.
  EXPECT_FLOAT_EQ(slotPosition(layout, 0, 0).x, 21000.0f - 5500.0f);

  int row = 0, col = 0;
  // The default order fills a row first, so three steps in a three-column grid wrap to the next
  // row.
  for (int i = 0; i < 3; ++i) advanceSlot(layout, count, row, col);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(col, 0);
  // Arrangement 1 fills downwards, and nine steps use up a column before moving to the next.
  layout.arrangement = 1;
  row = col = 0;
  for (int i = 0; i < 9; ++i) advanceSlot(layout, count, row, col);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(col, 1);
}

}  // namespace
}  // namespace qb::print
