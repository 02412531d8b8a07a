// The new-label window's page preview, read back by probing the composed
// picture: outlines counted along scan lines that miss the numbers, the
// sheet and roll colours, the mirror and the numbering order.
#include "newlabel/page_preview.h"

#include <gtest/gtest.h>

#include <vector>

#include "newlabel/label_layout.h"

using namespace qb;
using newlabel::NewLabelFields;

namespace {

constexpr int kPreviewWidth = 240;
constexpr int kPreviewHeight = 300;

bool dark(platform::gdi::Rgb colour) { return colour == 0; }

// The x (or y) where each run of dark pixels begins along one row (column).
std::vector<int> darkRuns(const render::CanvasSurface& s, int fixed, bool alongRow) {
  std::vector<int> starts;
  const int length = alongRow ? s.widthPixels() : s.heightPixels();
  bool inRun = false;
  for (int i = 0; i < length; ++i) {
    const bool d = dark(alongRow ? s.pixel(i, fixed) : s.pixel(fixed, i));
    if (d && !inRun) starts.push_back(i);
    inRun = d;
  }
  return starts;
}

// The first row holding a dark pixel: the top edge of the first labels.
int firstDarkRow(const render::CanvasSurface& s) {
  for (int y = 0; y < s.heightPixels(); ++y)
    for (int x = 0; x < s.widthPixels(); ++x)
      if (dark(s.pixel(x, y))) return y;
  return -1;
}

struct Composed {
  render::CanvasSurface page;
  newlabel::LayoutOutcome outcome;
};

// The window's layout of the fields, then its preview.
Composed compose(NewLabelFields f, int labels = -1) {
  Composed c;
  document::LabelDocument doc;
  print::PrintRun run;
  c.outcome = newlabel::recomputeNewLabelLayout(f, doc, run);
  const newlabel::PreviewChoices choices{f.ordinaryPrinter, f.portrait, f.mirror, !f.columnByColumn};
  const newlabel::PreviewGrid grid{c.outcome.across, c.outcome.down,
                                   labels < 0 ? c.outcome.labelsPerPage() : labels};
  newlabel::drawNewLabelPreview(c.page, kPreviewWidth, kPreviewHeight, doc.labelSettings, doc.labelPage,
                                choices, grid);
  return c;
}

NewLabelFields sheetOf40By25() {
  NewLabelFields f;
  f.labelWidth = "40.00";
  f.labelHeight = "25.00";
  f.leftMargin = "5.00";
  f.topMargin = "4.00";
  return f;
}

}  // namespace

TEST(NewLabelPreview, SheetShowsEveryLabelInRowsAndColumns) {
  Composed c = compose(sheetOf40By25());
  ASSERT_TRUE(c.outcome.usable());
  // Portrait: as wide as the canvas, each length cut to whole pixels.
  EXPECT_NEAR(c.page.widthPixels(), kPreviewWidth, 1);
  EXPECT_GT(c.page.heightPixels(), c.page.widthPixels());
  EXPECT_EQ(c.page.background(), newlabel::kSheetColour);
  EXPECT_EQ(c.page.pixel(1, 1), 0xFFFFFFu);  // the margin is paper
  const int top = firstDarkRow(c.page);
  ASSERT_GT(top, 0);
  // Two edges of each of the four labels across, ten down.
  const std::vector<int> across = darkRuns(c.page, top + 2, true);
  EXPECT_EQ(across.size(), 8u);
  ASSERT_FALSE(across.empty());
  EXPECT_EQ(darkRuns(c.page, across[0] + 1, false).size(), 20u);
}

TEST(NewLabelPreview, MirrorPutsTheFirstColumnOnTheRight) {
  NewLabelFields f = sheetOf40By25();
  Composed plain = compose(f);
  f.mirror = true;
  Composed mirrored = compose(f);
  const int top = firstDarkRow(plain.page);
  ASSERT_EQ(firstDarkRow(mirrored.page), top);
  const int width = plain.page.widthPixels();
  std::vector<int> reflected;
  for (int x = width - 1; x >= 0; --x)
    if (dark(plain.page.pixel(x, top + 2)) && (x == width - 1 || !dark(plain.page.pixel(x + 1, top + 2))))
      reflected.push_back(width - 1 - x);
  EXPECT_EQ(darkRuns(mirrored.page, top + 2, true), reflected);
  // The left margin is kept from the right side.
  EXPECT_EQ(darkRuns(plain.page, top + 2, true).front(),
            width - 1 - darkRuns(mirrored.page, top + 2, true).back());
}

TEST(NewLabelPreview, DrawingStopsAtTheLastLabelInPrintingOrder) {
  NewLabelFields f = sheetOf40By25();
  // Five labels: a full first row and one below it, or five down the first
  // column.
  Composed rowsFirst = compose(f, 5);
  f.columnByColumn = true;
  Composed columnsFirst = compose(f, 5);
  const int top = firstDarkRow(rowsFirst.page);
  EXPECT_EQ(darkRuns(rowsFirst.page, top + 2, true).size(), 8u);
  EXPECT_EQ(darkRuns(columnsFirst.page, top + 2, true).size(), 2u);
  const int firstColumn = darkRuns(rowsFirst.page, top + 2, true).front() + 1;
  EXPECT_EQ(darkRuns(rowsFirst.page, firstColumn, false).size(), 4u);
  EXPECT_EQ(darkRuns(columnsFirst.page, firstColumn, false).size(), 10u);
}

TEST(NewLabelPreview, RollIsSilverAndAsWideAsTheCanvas) {
  NewLabelFields f = sheetOf40By25();
  newlabel::chooseLabelPrinter(f);
  f.columns = "3";
  Composed c = compose(f);
  ASSERT_TRUE(c.outcome.usable());
  EXPECT_EQ(c.page.background(), newlabel::kRollColour);
  // Each scaled length is cut to whole pixels on its own.
  EXPECT_LE(c.page.widthPixels(), kPreviewWidth);
  EXPECT_GE(c.page.widthPixels(), kPreviewWidth - 6);
  EXPECT_LT(c.page.heightPixels(), c.page.widthPixels());
  const std::vector<int> across = darkRuns(c.page, 2, true);
  ASSERT_EQ(across.size(), 6u);
  // Between the first and the second label the roll shows.
  const int gapX = (across[1] + across[2]) / 2;
  EXPECT_EQ(c.page.pixel(gapX, c.page.heightPixels() / 2),
            static_cast<platform::gdi::Rgb>(newlabel::kRollColour));
  EXPECT_EQ(c.page.pixel(across[0] + 2, 2), 0xFFFFFFu);  // a label is white
}

TEST(NewLabelPreview, ShapesAreOutlined) {
  for (int shape : {1, 2, 3}) {
    NewLabelFields f = sheetOf40By25();
    f.shape = shape;
    f.cornerSize = "5";
    Composed c = compose(f);
    const int top = firstDarkRow(c.page);
    const std::vector<int> across = darkRuns(c.page, top, true);
    ASSERT_FALSE(across.empty()) << shape;
    // A rectangle's corner is dark; these shapes leave it white.
    const int left = darkRuns(c.page, top + 12, true).front();
    EXPECT_EQ(c.page.pixel(left, top), 0xFFFFFFu) << shape;
  }
}

TEST(NewLabelPreview, PageWithoutExtentShowsNothing) {
  NewLabelFields f = sheetOf40By25();
  f.paperItem = 9;
  f.paperWidth = "0";
  render::CanvasSurface page;
  document::LabelDocument doc;
  doc.labelSettings = newlabel::labelSettingsFromFields(f);
  doc.labelPage.width = 40;
  doc.labelPage.height = 25;
  newlabel::drawNewLabelPreview(page, kPreviewWidth, kPreviewHeight, doc.labelSettings, doc.labelPage, {},
                                {4, 10, 40});
  EXPECT_EQ(page.widthPixels(), 1);
  EXPECT_EQ(page.pixel(0, 0), 0xFFFFFFu);
}
