// Characters of GBK texts, line reversal, the rotated text origin and the
// measuring and fitting of text in 0.01 mm.

#include "render/text_metrics.h"

#include <gtest/gtest.h>

#include "platform/gbk_chars.h"
#include "platform/text.h"
#include "render/measuring_context.h"

namespace qb::render {
namespace {

const std::string kZhong = platform::gbk("中");

TEST(TextCharacters, CountAndCut) {
  const std::string mixed = "a" + kZhong + "b";
  EXPECT_EQ(countCharacters(""), 0);
  EXPECT_EQ(countCharacters(mixed), 3);
  EXPECT_EQ(countCharacters("a\xB0"), 1);
  EXPECT_EQ(midCharacters(mixed, 2, 1), kZhong);
  EXPECT_EQ(midCharacters(mixed, 2, 0), kZhong + "b");
  EXPECT_EQ(midCharacters(mixed, 4, 1), "");
}

TEST(TextCharacters, SplitGivesEachCharacterInOnePass) {
  for (const std::string& text : {std::string(), "a" + kZhong + "b", kZhong + kZhong, std::string("a\xB0"),
                                  std::string("\x7F\x41z"), std::string("\xB0")}) {
    const std::vector<std::string_view> split = platform::splitCharacters(text);
    ASSERT_EQ(static_cast<int>(split.size()), countCharacters(text)) << text;
    for (size_t i = 0; i < split.size(); ++i)
      EXPECT_EQ(split[i], midCharacters(text, static_cast<int>(i) + 1, 1)) << text << " at " << i;
  }
}

TEST(TextCharacters, ReversePerLine) {
  EXPECT_EQ(reverseCharactersPerLine("a" + kZhong + "\r\nbc"), kZhong + "a\r\ncb");
  EXPECT_EQ(reverseCharactersPerLine("abc\r\n"), "cba");
  EXPECT_EQ(reverseCharactersPerLine("ab\r\n\r\ncd"), "ba\r\n\r\ndc");
  EXPECT_EQ(reverseCharactersPerLine(""), "");
}

TEST(TextOrigin, FollowsTheRotation) {
  using platform::gdi::Point;
  EXPECT_EQ(rotatedTextOrigin(100, 200, 300, 400, 1800), (Point{300, -400}));
  EXPECT_EQ(rotatedTextOrigin(1, 2, 3, 4, 0), (Point{1, -2}));
  EXPECT_EQ(rotatedTextOrigin(1, 2, 3, 4, 900), (Point{3, -2}));
  EXPECT_EQ(rotatedTextOrigin(1, 2, 3, 4, 2700), (Point{1, -4}));
  // Another angle does not take the corner of the text drawn before it.
  EXPECT_EQ(rotatedTextOrigin(100, 200, 300, 400, 1800), (Point{300, -400}));
  EXPECT_EQ(rotatedTextOrigin(1, 2, 3, 4, 450), (Point{1, -2}));
}

TEST(TextMeasure, DefaultFaceIsInstalled) {
  // The setup script installs the fonts that stand in for the default face.
  const std::optional<LogFontRecord> face = findInstalledFont(document::kDefaultFontFace);
  ASSERT_TRUE(face);
  EXPECT_EQ(face->faceName, document::kDefaultFontFace);
  EXPECT_FALSE(findInstalledFont("No Such Face 123"));
}

TEST(TextMeasure, WidthsAddSpacingBetweenCharactersOnly) {
  FontSpec font;
  const FontMetricsResult metrics = measureFontMetrics(12, font);
  EXPECT_GT(metrics.averageCharWidth, 0);
  EXPECT_GT(metrics.lineHeight, 300);  // 12 pt ≈ 423 in 0.01 mm
  const int32_t one = measureTextWidth(font, "W", 0, 423, 50, metrics.face, 50);
  const int32_t two = measureTextWidth(font, "WW", 0, 423, 50, metrics.face, 50);
  EXPECT_EQ(two, 2 * one + 100);
  FontSpec italic = font;
  italic.italic = 1;
  const int32_t slanted = measureTextWidth(italic, "W", 0, 423, 50, metrics.face, 50);
  EXPECT_GT(slanted, one);
}

// A field of 40,000 characters measures as the sum of its parts: each
// repetition of a piece adds the piece's width and one more gap.
TEST(TextMeasure, ALongFieldMeasuresAsItsPieces) {
  FontSpec font;
  const FontMetricsResult metrics = measureFontMetrics(12, font);
  const std::string piece = "a" + kZhong + "W ";
  std::string field;
  for (int i = 0; i < 10000; ++i) field += piece;
  const int gap = 3;
  const int32_t one = measureTextWidth(font, piece, 0, 423, gap, metrics.face, 0);
  EXPECT_EQ(measureTextWidth(font, field, 0, 423, gap, metrics.face, 0), 10000 * one + 9999 * gap);
  // A lone lead byte at the very end is no character.
  EXPECT_EQ(measureTextWidth(font, field + "\xB0", 0, 423, gap, metrics.face, 0), 10000 * one + 9999 * gap);
  EXPECT_EQ(reverseCharactersPerLine(field).size(), field.size());
}

TEST(TextFit, OneCharacterAndEmptyTexts) {
  FontSpec font;
  FitResult one = fitTextToWidth("W", font, 2000, 400, 10);
  EXPECT_EQ(one.extraSpacing, 0);
  EXPECT_GT(font.size, 0);
  // A text that measures nothing takes the fallback instead of dividing
  // by zero.
  FitResult empty = fitTextToWidth("", font, 2000, 400, 0);
  EXPECT_EQ(empty.charWidth, 10);
  EXPECT_EQ(empty.extraSpacing, 0);
  // A target the spacing alone uses up.
  FitResult used = fitTextToWidth("ab", font, 100, 400, 100);
  EXPECT_EQ(used.charWidth, 10);
}

TEST(TextFit, FittedWidthFillsTheTarget) {
  FontSpec font;
  FitResult r = fitTextToWidth("ABCDEFGH", font, 4000, 400, 0);
  EXPECT_GT(r.charWidth, 10);
  EXPECT_EQ(r.width, 4000);
  // The fitted spacing is whole hundredths and fills the target.
  EXPECT_EQ(r.extraSpacing * 100, std::round(r.extraSpacing * 100));
  const int32_t drawn = measureTextWidth(font, "ABCDEFGH", r.charWidth, 400, 0, r.face, r.extraSpacing);
  EXPECT_NEAR(drawn, 4000, 8);
}

TEST(TextFit, CharacterSpacingToABox) {
  FontSpec font;
  const FontMetricsResult m = measureFontMetrics(12, font);
  EXPECT_EQ(fitCharacterSpacing("W", font, 5000, 0, 400, 0, m.face), 0);
  const int32_t natural = measureTextWidth(font, "WWW", 0, 400, 0, m.face, 0);
  const double spacing = fitCharacterSpacing("WWW", font, natural + 1000, 0, 400, 0, m.face);
  EXPECT_NEAR(spacing, 500, 30);
  EXPECT_EQ(spacing, std::round(spacing));
}

TEST(TextFit, PointSizeOfAHeight) {
  MeasuringContext m;
  // 353 (10 pt in 0.01 mm) comes back as about 10 points.
  const int32_t size = heightToPointSize(m.dc(), 353);
  EXPECT_GE(size, 9);
  EXPECT_LE(size, 10);
  EXPECT_EQ(heightToPointSize(m.dc(), -353), size);
}

TEST(TextFit, SpacingsBeyondTheLimitAreZero) {
  EXPECT_EQ(boundedSpacing(1e14), 0);
  EXPECT_EQ(boundedSpacing(-1e14), 0);
  EXPECT_EQ(boundedSpacing(std::nan("")), 0);
  EXPECT_EQ(boundedSpacing(12.5), 12.5);
}

}  // namespace
}  // namespace qb::render

#include "render/canvas_draw_style.h"

namespace qb::render {
namespace {

TEST(CanvasStyle, OnlyAPenColourResetsTheRest) {
  CanvasDrawStyleChange change;
  change.penColor = 0x0000FF;
  const CanvasDrawStyle style = canvasDrawStyle(change);
  EXPECT_EQ(style.penColor, 0x0000FFu);
  EXPECT_EQ(style.penStyle, 1);
  EXPECT_EQ(style.drawMode, 12);
  EXPECT_EQ(style.penWidth, 0);
  EXPECT_EQ(style.brushStyle, 1);
  EXPECT_EQ(style.brushColor, 0xFFFFFFu);
  EXPECT_EQ(style.textBackColor, platform::gdi::kNoColor);
  EXPECT_EQ(style.font.size, 11);
  EXPECT_EQ(style.font.face, document::kDefaultFontFace);
  change.penWidth = 0.257;
  EXPECT_EQ(canvasDrawStyle(change).penWidth, 25);
}

}  // namespace
}  // namespace qb::render
