// The new-label window's layout: fields into print settings and page, the
// run's fit, the warnings, the counts shown back, the handlers that set
// several fields at once, and how the boxes step and tidy their numbers.
#include "newlabel/label_layout.h"

#include <gtest/gtest.h>

#include "newlabel/field_texts.h"
#include "newlabel/paper_tables.h"
#include "platform/text.h"

using namespace qb;
using newlabel::NewLabelFields;

namespace {

// An A4 sheet of 40 × 25 mm labels 2 mm apart, 5 mm from the left and 4 mm
// from the top, fitted automatically.
NewLabelFields sheetOf40By25() {
  // Lengths are texts because the fields mirror the window's boxes; the layout code parses them.
  // Paper and orientation stay at the defaults of NewLabelFields, which the first row below shows
  // to be A4 portrait.
  NewLabelFields f;
  f.labelWidth = "40.00";
  f.labelHeight = "25.00";
  f.horizontalGap = f.verticalGap = "2.00";
  f.leftMargin = "5.00";
  f.topMargin = "4.00";
  f.autoFit = true;
  return f;
}

// The column count must be set after chooseLabelPrinter, which puts "1" into it. That call also
// zeroes the margins and the vertical gap, so only the 2 mm horizontal gap still adds to the
// roll's size.
NewLabelFields rollOf3(bool portrait) {
  NewLabelFields f = sheetOf40By25();
  newlabel::chooseLabelPrinter(f);
  f.columns = "3";
  f.portrait = portrait;
  return f;
}

}  // namespace

// Portrait, four labels across need 5 + 4×40 + 3×2 = 171 mm and a fifth would need 213 of 210; ten
// down need 4 + 10×25 + 9×2 = 272 mm and an eleventh 299 of 297. Landscape turns the label, not
// the sheet: seven 25 mm sides with gaps take 187 mm across and seven 40 mm sides 292 mm down. The
// roll's paper is computed from its labels: 3×40 + 2×2 = 124 mm, or 3×25 + 2×2 = 79 mm when
// turned.
TEST(NewLabelLayout, ExamplesOfTheWindow) {
  NewLabelFields landscape = sheetOf40By25();
  landscape.portrait = false;
  NewLabelFields smallPaper = sheetOf40By25();
  smallPaper.paperItem = newlabel::kCustomPaperItem;
  smallPaper.paperWidth = "30";
  smallPaper.paperHeight = "20";
  NewLabelFields noWidth = sheetOf40By25();
  noWidth.labelWidth = "0";
  noWidth.horizontalGap = "0";
  NewLabelFields noColumns = sheetOf40By25();
  noColumns.autoFit = false;
  noColumns.columns = "0";
  const struct Row {
    const char* name;
    NewLabelFields fields;
    int across, down;
    const char* warning;
    float pageWidth, pageHeight;  // what the run lays out, 0.1 mm
    const char* columns;
    const char* rows;
    const char* paperWidth;
    const char* paperHeight;
  } rows[] = {
      {"A4 portrait", sheetOf40By25(), 4, 10, "", 2100, 2970, "4", "10", "210.00", "297.00"},
      {"A4 landscape", landscape, 7, 7, "", 2100, 2970, "7", "7", "210.00", "297.00"},
      {"roll portrait", rollOf3(true), 3, 1, "", 1240, 250, "3", "1", "124.00", "25.00"},
      {"roll landscape", rollOf3(false), 3, 1, "", 790, 400, "3", "1", "79.00", "40.00"},
      {"paper smaller than the label", smallPaper, 0, 0, "纸张尺寸小于标签尺寸！", 300, 200, "1", "1", "30",
       "20"},
      {"label without width", noWidth, 0, 0, "纸张尺寸小于标签尺寸！", 2100, 2970, "1", "1", "210.00",
       "297.00"},
      {"no columns typed", noColumns, 0, 0, "纸张尺寸小于标签尺寸！", 2100, 2970, "0", "1", "210.00",
       "297.00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The layout writes counts and paper sizes back into the fields, so it gets a copy; the last
    // check still needs the width as it was typed.
    NewLabelFields f = row.fields;
    document::LabelDocument doc;
    print::PrintRun run;
    const newlabel::LayoutOutcome outcome = newlabel::recomputeNewLabelLayout(f, doc, run);
    EXPECT_EQ(outcome.warning, platform::gbk(row.warning));
    EXPECT_EQ(outcome.across, row.across);
    EXPECT_EQ(outcome.down, row.down);
    EXPECT_FLOAT_EQ(run.layout().pageWidth, row.pageWidth);
    EXPECT_FLOAT_EQ(run.layout().pageHeight, row.pageHeight);
    // In the failing rows auto fit falls back to 1 by 1, while a typed "0" stays in its box. Sizes
    // of a listed paper are written with two decimals, but custom ones stay as typed, "30" and not
    // "30.00".
    EXPECT_EQ(f.columns, row.columns);
    EXPECT_EQ(f.rows, row.rows);
    EXPECT_EQ(f.paperWidth, row.paperWidth);
    EXPECT_EQ(f.paperHeight, row.paperHeight);
    // The page takes the label width even when the layout is refused, as the rows with a warning
    // show.
    EXPECT_FLOAT_EQ(doc.labelPage.width, newlabel::boxLength(row.fields.labelWidth));
  }
}

TEST(NewLabelLayout, SettingsFromTheFields) {
  NewLabelFields f = rollOf3(false);
  f.mirror = true;
  f.columnByColumn = true;
  f.pixelDriver = true;
  f.resolutionItem = 2;
  // A fraction is cut off, not rounded, so both column members below become 3.
  f.columns = "3.9";
  document::LabelSettings s = newlabel::labelSettingsFromFields(f);
  EXPECT_EQ(s.printerKind, 1);
  EXPECT_EQ(s.orientation, 1);
  EXPECT_EQ(s.mirror, 1);
  EXPECT_EQ(s.arrangement, 1);
  EXPECT_EQ(s.rollColumns, 3);
  EXPECT_EQ(s.columns, 3);
  EXPECT_EQ(s.pixelDriver, 1);
  EXPECT_EQ(s.designDpi, 300);
  // The test sets no field for this value or the ones down to the page number font; they are what
  // a new label starts with.
  EXPECT_EQ(s.startPosition, 1);
  EXPECT_EQ(s.labelQuantity, 1);
  EXPECT_EQ(s.quantity.copiesPerLabel, 1);
  EXPECT_FLOAT_EQ(s.bleed, 3.0f);
  EXPECT_FLOAT_EQ(s.cutLineLength, 5.0f);
  EXPECT_FLOAT_EQ(s.cutLineWidth, 0.1f);
  EXPECT_EQ(s.pageNumbers.font.size, 9);
  f.resolutionItem = -1;  // pixel driver without an item
  EXPECT_EQ(newlabel::labelSettingsFromFields(f).designDpi, 0);
  // Without the pixel driver the chosen resolution item is ignored and the dpi stays 0.
  f.pixelDriver = false;
  f.resolutionItem = 4;
  EXPECT_EQ(newlabel::labelSettingsFromFields(f).designDpi, 0);
}

TEST(NewLabelLayout, ShapeAndCornerGoToThePage) {
  const struct {
    int shape;
    std::string corner;
    int pageShape;
    float pageCorner;
  } rows[] = {{2, platform::gbk(" 3 .5　"), 2, 3.5f}, {1, "9", 1, 7.0f}, {newlabel::kNoShape, "9", 3, 7.0f}};
  for (const auto& row : rows) {
    NewLabelFields f = sheetOf40By25();
    f.shape = row.shape;
    f.cornerSize = row.corner;
    document::LabelDocument doc;
    doc.labelPage.shape = 3;
    doc.labelPage.cornerSize = 7.0f;
    print::PrintRun run;
    newlabel::recomputeNewLabelLayout(f, doc, run);
    EXPECT_EQ(doc.labelPage.shape, row.pageShape) << row.shape;
    EXPECT_FLOAT_EQ(doc.labelPage.cornerSize, row.pageCorner) << row.shape;
  }
}

TEST(NewLabelLayout, PrinterKindHandlers) {
  NewLabelFields f = sheetOf40By25();
  // Set away from their reset values, so that the switch to the label printer has something to
  // clear.
  f.pixelDriver = true;
  f.verticalGap = "3.00";
  newlabel::chooseLabelPrinter(f);
  EXPECT_FALSE(f.ordinaryPrinter);
  EXPECT_FALSE(f.pixelDriver);
  EXPECT_FALSE(f.autoFit);
  EXPECT_EQ(f.columns, "1");
  EXPECT_EQ(f.rows, "1");
  EXPECT_EQ(f.verticalGap, "0.00");
  EXPECT_EQ(f.topMargin, "0.00");
  EXPECT_EQ(f.leftMargin, "0.00");
  EXPECT_EQ(f.horizontalGap, "2.00");
  f.paperItem = 2;
  newlabel::chooseOrdinaryPrinter(f);
  EXPECT_TRUE(f.ordinaryPrinter);
  EXPECT_TRUE(f.autoFit);
  EXPECT_EQ(f.paperItem, newlabel::kA4PaperItem);
  EXPECT_EQ(f.paperWidth, "210.00");
  EXPECT_EQ(f.paperHeight, "297.00");
  // The roll had zeroed both margins, so these values are written by the switch back to the
  // ordinary printer.
  EXPECT_EQ(f.topMargin, "4.00");
  EXPECT_EQ(f.leftMargin, "5.00");
}

TEST(NewLabelLayout, PaperAndAutoFitHandlers) {
  NewLabelFields f = sheetOf40By25();
  // The result is true for a listed paper, whose sizes are filled in, and false for the custom
  // one, which alters no size.
  EXPECT_TRUE(newlabel::choosePaperItem(f, 3));
  EXPECT_EQ(f.paperWidth, "297.00");
  EXPECT_EQ(f.paperHeight, "420.00");
  // The custom paper keeps the sizes until they are typed.
  EXPECT_FALSE(newlabel::choosePaperItem(f, newlabel::kCustomPaperItem));
  EXPECT_EQ(f.paperItem, newlabel::kCustomPaperItem);
  EXPECT_EQ(f.paperWidth, "297.00");
  document::LabelSettings fitted;
  fitted.columns = 4;
  fitted.rows = 10;
  fitted.autoFit = 1;
  // Switching off copies the last fitted counts from the settings into the boxes and clears the
  // flag in both places. False goes with the window running no new layout; switching on returns
  // true.
  EXPECT_FALSE(newlabel::chooseAutoFit(f, false, fitted));
  EXPECT_FALSE(f.autoFit);
  EXPECT_EQ(fitted.autoFit, 0);
  EXPECT_EQ(f.columns, "4");  // the last fitted counts, ready to edit
  EXPECT_EQ(f.rows, "10");
  EXPECT_TRUE(newlabel::chooseAutoFit(f, true, fitted));
  EXPECT_TRUE(f.autoFit);
}

TEST(BoxTexts, StepsAndTidying) {
  using namespace newlabel;
  EXPECT_EQ(steppedLength("40.00", true), "41.00");
  // Lengths may step below zero, whereas counts stop at one. An empty box counts as zero for both.
  EXPECT_EQ(steppedLength("0.50", false), "-0.50");
  EXPECT_EQ(steppedLength("", true), "1.00");
  EXPECT_EQ(steppedLength("1", false), "0.00");
  EXPECT_EQ(steppedLength(platform::gbk("１２"), true), "13.00");
  EXPECT_EQ(steppedCount("1", -1), "1");
  EXPECT_EQ(steppedCount("3", +1), "4");
  EXPECT_EQ(steppedCount("", +1), "1");
  EXPECT_EQ(lengthText(12), "12.00");
  // The double nearest to 2.675 lies slightly below it, so plain rounding of the binary value
  // would give 2.67. The text must round as the decimal number reads.
  EXPECT_EQ(lengthText(2.675), "2.68");
  EXPECT_EQ(atLeastOne(""), "1");
  EXPECT_EQ(atLeastOne("0.5"), "1");
  EXPECT_EQ(atLeastOne("-2"), "1");
  EXPECT_EQ(atLeastOne("2"), "2");
  EXPECT_EQ(boxCount("3.9"), 3);
  EXPECT_FLOAT_EQ(boxLength(" 4.5mm"), 4.5f);
}
