// The pattern-style pictures of the colour code window: a small QR Code in
// each style, its finders in the first three colours, squares or rings, and
// as many colours as the style has regions.
#include "barcode_ui/code_2d/code_colour_pattern_pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "document/multi_colour_settings.h"
#include "support/widget_tests.h"

namespace qb::barcode_ui {
namespace {

// The default colour i (1-based) as the picture shows it.
QRgb listColour(int i) {
  const std::int32_t w = document::defaultMultiColours()[size_t(i - 1)];
  return qRgb(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF);
}

TEST(CodeColourPatternPictures, EachStyleShowsItsFindersAndRegions) {
  test::ensureApplication();
  struct Row {
    int style;
    bool roundFinders;
    int colours;  // besides white; 0 more than the four of the finders and the rest
  } rows[] = {
      {1, false, 4}, {2, false, 0}, {3, false, 4}, {4, false, 9},
      {5, true, 4},  {6, true, 0},  {7, true, 4},  {8, true, 9},
  };
  // 25 modules of 2 pixels, 5 pixels from the edge: the centre of module
  // (c, r) is at 4 + 2c.
  const auto centre = [](int module) { return 4 + 2 * module; };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "style " << r.style);
    const QImage picture = codeColourPatternPicture(r.style).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(kPatternPictureSide, kPatternPictureSide));
    EXPECT_EQ(picture.pixel(centre(4), centre(4)), listColour(1)) << "top-left finder";
    EXPECT_EQ(picture.pixel(centre(22), centre(4)), listColour(2)) << "top-right finder";
    EXPECT_EQ(picture.pixel(centre(4), centre(22)), listColour(3)) << "bottom-left finder";
    // The outer corner of the top-left finder: a square's is dark, a ring's white.
    EXPECT_EQ(picture.pixel(5, 5) == qRgb(255, 255, 255), r.roundFinders);
    std::set<QRgb> used;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) used.insert(picture.pixel(x, y));
    used.erase(qRgb(255, 255, 255));
    if (r.colours)
      EXPECT_EQ(int(used.size()), r.colours);
    else
      EXPECT_GT(int(used.size()), 4) << "every data module its own colour";
  }
  EXPECT_TRUE(codeColourPatternPicture(0).isNull());
  EXPECT_TRUE(codeColourPatternPicture(9).isNull());
}

}  // namespace
}  // namespace qb::barcode_ui
