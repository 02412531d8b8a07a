// The text layout: a text's box from its font size, or its font fitted to
// its box, in each rotation, measured as the canvas shows the text; the
// expected figures are the measuring routines' own results.
#include "editor/text/text_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "platform/text.h"
#include "render/text_metrics.h"
#include "support/panel_test_base.h"

namespace qb::editortest {
namespace {

using document::LayerEntry;

// Each test puts one text on an empty label and calls the layout directly, without panel events.
// The argument of layout picks the direction: 1 derives the box from the font size, 0 fits the
// font to the box.
class TextLayoutTest : public PanelLogicTest {
 protected:
  // One text object alone on the label, with a lying box of 4000 × 1000.
  document::TextSettings& addText(const std::string& text, int rotation = 0) {
    emptyDocument();
    LayerEntry e = textFixture();
    e.object.points[0] = {1000, 1000};
    e.object.points[1] = {5000, 2000};
    document::TextSettings& t = e.object.text();
    // Drops the fixture's own settings, so spacing, affixes, grouping and content mode start at
    // their defaults.
    t = document::TextSettings{};
    t.text = text;
    t.rotation = rotation;
    t.font.face = "Arial";
    t.font.size = 12;
    t.fontSize = 12;
    doc.objectList.push_back(e);
    // The list holds a copy of e, so the reference must come from the list, and it lasts until the
    // next addText clears it.
    return doc.objectList.back().object.text();
  }
  document::LabelObject& object1() { return doc.objectList[0].object; }
  void layout(int fromFontSize) { editor::relayoutTextObject(doc, 1, fromFontSize, context); }

  render::DisplayValueContext context;
};

// Rotations in which the text runs along y, so that width and height change places in the checks.
bool standing(int rotation) { return rotation == 90 || rotation == 270; }

TEST_F(TextLayoutTest, FontSizeGivesTheBoxOfTheMeasuredTextInEveryRotation) {
  struct Row {
    int line;
    int rotation;
    std::string text;
    int size;
    float letterSpacing;
  } rows[] = {
      {__LINE__, 0, "QUILBAR 42", 12, 0},       {__LINE__, 90, "QUILBAR 42", 12, 0},
      {__LINE__, 180, "ab", 36, 0.5f},          {__LINE__, 270, platform::gbk("价格标签"), 20, 1},
      {__LINE__, 0, platform::gbk("中"), 9, 0},
  };
  for (const Row& r : rows) {
    document::TextSettings& t = addText(r.text, r.rotation);
    t.font.size = r.size;
    t.fontSize = float(r.size);
    t.extraSpacing = 7;
    t.letterSpacing = r.letterSpacing;
    layout(1);
    // The expected size is measured lying, without escapement, and with the spacing the layout
    // used: a letterSpacing of 0.5 enters as 50, the extra spacing as 7.
    document::FontSpec plain = t.font;
    plain.escapement = 0;
    const render::FontMetricsResult m = render::measureFontMetrics(r.size, plain);
    const int32_t w = render::measureTextWidth(plain, r.text, m.averageCharWidth, m.lineHeight,
                                               float(r.letterSpacing * 100), m.face, 7);
    const document::LabelObject& o = object1();
    SCOPED_TRACE(r.line);
    EXPECT_EQ(o.points[0], (document::DocPoint{1000, 1000})) << "the first corner stays";
    // The first corner is fixed at 1000, so subtracting it leaves the run of the text and its line
    // height; for 90 and 270 the run is read from y.
    const float along = standing(r.rotation) ? o.points[1].y - 1000 : o.points[1].x - 1000;
    const float across = standing(r.rotation) ? o.points[1].x - 1000 : o.points[1].y - 1000;
    EXPECT_EQ(along, float(w));
    EXPECT_EQ(across, float(m.lineHeight));
    EXPECT_GT(w, 0);
    EXPECT_EQ(o.text().characterWidth, m.averageCharWidth);
    EXPECT_EQ(o.text().lineHeight, m.lineHeight);
    EXPECT_EQ(o.text().font.escapement, 0) << "renderers turn the text themselves";
    EXPECT_FLOAT_EQ(o.text().extraSpacing, 7) << "the stored extra spacing enters unchanged";
    EXPECT_EQ(o.text().faceDetails, m.face);
  }
}

TEST_F(TextLayoutTest, FitModeKeepsTheBoxAndFitsTheFontInEveryRotation) {
  struct Row {
    int line;
    int rotation;
    document::DocPoint second;
    std::string text;
  } rows[] = {
      {__LINE__, 0, {5000, 2000}, "QUILBAR 42"},
      {__LINE__, 90, {2000, 5000}, "QUILBAR 42"},
      {__LINE__, 180, {4000, 1500}, platform::gbk("价格")},
      {__LINE__, 270, {1600, 4000}, "ABCDEFGH"},
  };
  for (const Row& r : rows) {
    addText(r.text, r.rotation);
    object1().points[1] = r.second;
    layout(0);
    // For 90 with the corner {2000, 5000} the run is 5000 - 1000 = 4000 and the line height 1000;
    // the fit takes these two, not x and y.
    const int32_t along = int32_t((standing(r.rotation) ? r.second.y : r.second.x) - 1000);
    const int32_t across = int32_t((standing(r.rotation) ? r.second.x : r.second.y) - 1000);
    document::FontSpec font;
    font.face = "Arial";
    font.size = 12;
    // Tenths of a degree, so 90 becomes 900. Fitting keeps this in the stored font, whereas the
    // layout from the size stores 0.
    font.escapement = r.rotation * 10;
    const render::FitResult fit = render::fitTextToWidth(r.text, font, along, across, 0);
    const document::LabelObject& o = object1();
    SCOPED_TRACE(r.line);
    EXPECT_EQ(o.points[1], r.second) << "a text that fits keeps its box";
    EXPECT_EQ(fit.width, along);
    EXPECT_EQ(o.text().characterWidth, fit.charWidth);
    EXPECT_EQ(o.text().lineHeight, across);
    EXPECT_FLOAT_EQ(o.text().extraSpacing, float(fit.extraSpacing));
    EXPECT_EQ(o.text().font.size, font.size) << "the size of the fitted cell height";
    EXPECT_FLOAT_EQ(o.text().fontSize, float(font.size));
    EXPECT_EQ(o.text().font.escapement, r.rotation * 10);
  }
}

TEST_F(TextLayoutTest, FitOfOneCharacterHasNoExtraSpacing) {
  addText("W");
  // With one character there is no gap between characters over which the rest of the box could be
  // spread.
  layout(0);
  EXPECT_EQ(object1().text().extraSpacing, 0.0f);
}

TEST_F(TextLayoutTest, BoxTooNarrowForTheTextTakesTheFallbackWidth) {
  addText("A RATHER LONG TEXT TO SQUEEZE");
  // The box is 10 units wide: the characters stop at width 10 and the box grows to the right,
  // while its height stays.
  object1().points[1] = {1010, 2000};
  layout(0);
  const document::LabelObject& o = object1();
  EXPECT_EQ(o.text().characterWidth, 10);
  EXPECT_GT(o.points[1].x, 1010) << "the box follows the text at the narrowest characters";
  EXPECT_EQ(o.points[1].y, 2000);
}

// Each row changes a fresh text through its lambda: the affixes make No.12kg of 12, while a
// runtime text is taken whole, since adding the prefix again would give No.No.777.
TEST_F(TextLayoutTest, MeasuresTheValueTheCanvasShows) {
  const std::string prefix = "No.", own = "12", suffix = "kg";
  struct Row {
    int line;
    std::function<void(LayerEntry&)> set;
    std::string measured;
  } rows[] = {
      {__LINE__, [](LayerEntry&) {}, own},
      {__LINE__,
       [&](LayerEntry& e) {
         e.object.text().affixOn = 1, e.object.text().prefix = prefix, e.object.text().suffix = suffix;
       },
       prefix + own + suffix},
      // The value of the last redraw already carries the affixes.
      {__LINE__,
       [&](LayerEntry& e) {
         e.object.text().affixOn = 1, e.object.text().prefix = prefix, e.runtimeText = "No.777";
       },
       "No.777"},
      {__LINE__,
       [](LayerEntry& e) {
         e.object.text().contentMode = 1, e.object.text().source.sourceName = "none",
         e.object.text().source.fieldName = "FIELDNAME";
       },
       "FIELDNAME"},
  };
  // With 1 the bound text in the last row is measured by its field name, FIELDNAME, not by its own
  // 12.
  context.dataSourceDisplay = 1;
  for (const Row& r : rows) {
    addText(own);
    r.set(doc.objectList[0]);
    SCOPED_TRACE(r.line);
    EXPECT_EQ(editor::textToMeasure(doc, 1, context), r.measured);
  }
}

TEST_F(TextLayoutTest, GroupingIsMeasuredAndAnEmptySeparatorBecomesASpace) {
  document::TextSettings& t = addText("12345678");
  t.groupingOn = 1;
  // Rule 4,4 splits the eight digits into 1234 and 5678. The empty separator is stored back as a
  // space, so the measured text has nine characters.
  t.groupRule = "4,4";
  layout(1);
  const document::TextSettings& after = object1().text();
  EXPECT_EQ(after.groupSeparator, " ");
  document::FontSpec plain = after.font;
  const int32_t grouped = render::measureTextWidth(plain, "1234 5678", after.characterWidth, after.lineHeight,
                                                   0, after.faceDetails, 0);
  EXPECT_EQ(object1().points[1].x - 1000, float(grouped));
}

TEST_F(TextLayoutTest, IndexZeroOrBeyondTheListChangesNothing) {
  addText("abc");
  // Positions are one-based: with one object, 0 and 2 both lie outside the list and must leave it
  // as it was.
  const document::LabelDocument before = doc;
  editor::relayoutTextObject(doc, 0, 1, context);
  editor::relayoutTextObject(doc, 2, 1, context);
  EXPECT_EQ(doc.objectList, before.objectList);
}

TEST_F(TextLayoutTest, LyingThenStandingRelayoutSwapsTheRunOfTheText) {
  document::TextSettings& t = addText("QUILBAR");
  t.rotation = 0;
  layout(1);
  // A copy, because the next layout overwrites the corner. Both boxes are computed from the size,
  // so turning the text swaps the two extents exactly.
  const document::DocPoint lying = object1().points[1];
  object1().text().rotation = 90;
  layout(1);
  EXPECT_EQ(object1().points[1].x - 1000, lying.y - 1000);
  EXPECT_EQ(object1().points[1].y - 1000, lying.x - 1000);
}

}  // namespace
}  // namespace qb::editortest
