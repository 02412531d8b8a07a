// Geometry of the linear layout on a recording target: element widths, the
// guard bars of the EAN/UPC family, the digit groups, the bearer bars, the
// add-on boxes and the text reference points in every rotation.

#include <gtest/gtest.h>

#include <cmath>

#include "render/barcode/linear_symbol.h"
#include "render/barcode/output_rules.h"
#include "render/barcode/output_units.h"
#include "support/recording_linear_target.h"

namespace qb::render {
namespace {

// The recorded fills are picked out by colour, so bars, background and text each need a colour of
// their own.
constexpr WinColor kBar = 0x000000;
constexpr WinColor kBack = 0x00FFFFFF;

// The renderer keeps the address of the target. The target is declared first so that it is
// destroyed last, and a copy of a Drawing would still draw on the target of the first one.
struct Drawing {
  test::RecordingLinearTarget target;
  LinearSymbolRenderer renderer;
  explicit Drawing(LinearOutputRules rules = {}) : renderer(std::move(rules)) { renderer.setTarget(&target); }
};

// Lengths are in hundredths of a millimetre. Bars of 1200, a gap of 100 and a text line of 12 are
// the numbers behind most expectations below: the text starts at 1300, and the band under the bars
// is 112 high.
LinearStyle style(int symbology, std::string data, int rotation = 0) {
  LinearStyle s;
  s.symbology = barcode::symbologyOfCode(symbology);
  s.dataText = std::move(data);
  s.rotation = rotation;
  s.barColor = kBar;
  s.backgroundColor = kBack;
  s.showText = 1;
  s.font.size = 6;  // lines 12 high in the recording target
  s.textGap = 100;
  s.barHeight = 1200;
  s.textColor = 0x0000FF;
  return s;
}

// The entries are the widths of the four element sizes. Where the ratio counts, it is held between
// 2 and 3, so 1.8 gives 50.8 and 3.4 gives 76.2, and the last two entries are 1.5 and 2 times the
// second. Gs1128A ignores the ratio and takes 1, 2, 3 and 4 modules. With rounding, the second
// entry is rounded before the others are derived: 2.5 x 3 = 7.5 becomes 8, then 12 and 16, where
// the unrounded 7.5 would have led to 11.25 and 15.
TEST(ElementWidths, ByOutputAndResolution) {
  struct Row {
    // Holds the source line of the row, so that a failure points into the table and not at the
    // shared check.
    int line;
    barcode::Symbology symbology;
    float ratio;
    float module;
    bool round;
    ElementWidths expected;
  } rows[] = {
      {__LINE__, barcode::Symbology::Code39, 2.5f, 25.4f, false, {25.4f, 63.5f, 95.25f, 127.0f}},
      {__LINE__, barcode::Symbology::Code39, 1.8f, 25.4f, false, {25.4f, 50.8f, 76.2f, 101.6f}},
      {__LINE__, barcode::Symbology::Code39, 3.4f, 25.4f, false, {25.4f, 76.2f, 114.3f, 152.4f}},
      {__LINE__, barcode::Symbology::MsiPlessey, 2.5f, 25.4f, false, {25.4f, 63.5f, 95.25f, 127.0f}},
      {__LINE__, barcode::Symbology::Gs1128A, 3.0f, 25.4f, false, {25.4f, 50.8f, 76.2f, 101.6f}},
      {__LINE__, barcode::Symbology::Ean13, 2.5f, 4.0f, true, {4, 8, 12, 16}},
      {__LINE__, barcode::Symbology::Code39, 2.5f, 3.0f, true, {3, 8, 12, 16}},
  };
  for (const Row& r : rows) {
    const ElementWidths w = elementWidthsFor(r.symbology, r.ratio, r.module, r.round);
    for (size_t i = 0; i < 4; ++i)
      EXPECT_NEAR(w[i], r.expected[i], 1e-3) << "row " << r.line << " entry " << i;
  }
}

// 13 mils are 2.64, 3.9 and 7.8 dots at the three resolutions, and the module becomes 3, 4 and 8
// whole dots. Whole numbers are exact in a float, so plain equality will do.
TEST(ElementWidths, RasterModuleAtPrinterResolutions) {
  for (auto [dpi, module] : {std::pair{203, 3.0f}, std::pair{300, 4.0f}, std::pair{600, 8.0f}}) {
    const LinearOutputRules raster = rasterRules({.dpi = dpi});
    EXPECT_EQ(raster.module(13.0f), module) << dpi;  // 13 mils = 0.33 mm
    const ElementWidths w = elementWidthsFor(barcode::Symbology::Ean13, 2.0f, raster.module(13.0f), true);
    EXPECT_EQ(w[3], 4 * module) << dpi;
  }
}

TEST(OutputUnits, PixelDriverAndImageConversions) {
  const OutputResolution standard{};
  // Without a pixel driver the units are not scaled, only rounded to the nearest whole number,
  // with halves going away from zero on both sides.
  EXPECT_EQ(fromPixelDriverDots(standard, 12.5f), 13);
  EXPECT_EQ(toPixelDriverDots(standard, 12.49f), 12);
  EXPECT_EQ(toPixelDriverDots(standard, -12.5f), -13);
  const OutputResolution at300{true, 300};
  // 1000 x 300 / 2540 = 118.11 gives 118 dots, and 118 dots are 999.07 units. A trip there and
  // back can therefore lose a unit, and converted values should not be converted again.
  EXPECT_EQ(toPixelDriverDots(at300, 1000), 118);
  EXPECT_EQ(fromPixelDriverDots(at300, 118), 999);
  EXPECT_EQ(fromPixelDriverDots(at300, 1), 8);
  EXPECT_NEAR(snapModuleWidthToPrinterDots(at300, 11.811f), 13.333f, 1e-3);
  EXPECT_NEAR(snapModuleWidthToPrinterDots(at300, 9.843f), 10.0f, 1e-3);
  const OutputResolution at203{true, 203};
  EXPECT_EQ(toPixelDriverDots(at203, 2540), 203);
  EXPECT_EQ(fromPixelDriverDots(at203, 203), 2540);
  EXPECT_EQ(fromPixelDriverDots(at203, 1), 13);
}

// Bars whose length exceeds the bar height: the guard bars.
std::vector<test::RecordedFill> longBars(const test::RecordingLinearTarget& t, int barHeight) {
  std::vector<test::RecordedFill> out;
  // The order of drawing is kept, which the callers need to compare the first and last guard with
  // the first and last bar. A bar of exactly the bar height is not counted.
  for (const auto& f : t.bars(kBar))
    if (f.bottom() - f.top() > barHeight) out.push_back(f);
  return out;
}

// EAN-13 and EAN-8 have two long bars in each of the start, centre and end guards, which makes 6.
// UPC-A also lengthens the two bars of its first and of its last digit, 6 + 4 = 10.
TEST(GuardBars, ExtendedBarsOfEachFamily) {
  struct Row {
    int line;
    barcode::Symbology symbology;
    const char* data;
    size_t extended;
    int quiet;
  } rows[] = {
      {__LINE__, barcode::Symbology::Ean13, "6901234567892", 6, 11},
      {__LINE__, barcode::Symbology::Ean8, "96385074", 6, 7},
      {__LINE__, barcode::Symbology::UpcA, "036000291452", 10, 9},
      {__LINE__, barcode::Symbology::UpcE, "4252614", 5, 9},
  };
  for (const Row& r : rows) {
    Drawing d;
    d.renderer.setStyle(style(barcode::storedCode(r.symbology), r.data));
    LinearSymbolOptions o;
    o.eanUpc.guardExtension = 300;
    d.renderer.draw({0, 0, 5000, 1600}, o);
    const auto bars = d.target.bars(kBar);
    // The checks below call front() and back(), which are undefined on an empty vector, so the
    // test must stop here if nothing was drawn.
    ASSERT_FALSE(bars.empty()) << r.line;
    // The left quiet zone comes before the first bar, and the position is cut to a whole unit: 11
    // x 25.4 = 279.4 gives 279.
    EXPECT_EQ(bars.front().left(), static_cast<int>(r.quiet * 25.4)) << r.line;
    const auto guards = longBars(d.target, 1200);
    ASSERT_EQ(guards.size(), r.extended) << r.line;
    // Normal bars are 1200 long, and the extension of 300 is added at the text end only once.
    for (const auto& g : guards) EXPECT_EQ(g.bottom() - g.top(), 1500) << r.line;
    // The first guard bar is the first bar, the last guard the last bar.
    EXPECT_EQ(guards.front().left(), bars.front().left()) << r.line;
    if (r.symbology != barcode::Symbology::UpcE) {
      EXPECT_EQ(guards.back().left(), bars.back().left()) << r.line;
    }
  }
}

// The add-ons 28 and 29 share the family's marks "x" and "y" (an element a
// thirteenth of a module wider or narrower) but none of the main symbols'
// layout: drawn alone they start at the box, without a quiet zone.
TEST(GuardBars, AddOnsAloneTakeTheMarksButNoQuietZone) {
  struct Row {
    int line;
    barcode::Symbology symbology;
    const char* data;
  } rows[] = {{__LINE__, barcode::Symbology::AddOn2, "12"},
              {__LINE__, barcode::Symbology::AddOn5, "12345"},
              {__LINE__, barcode::Symbology::Ean13, "6901234567892"}};
  for (const Row& r : rows) {
    Drawing d;
    d.renderer.setStyle(style(barcode::storedCode(r.symbology), r.data));
    LinearSymbolOptions o;
    // Coordinates are whole numbers, so the module is made this large to keep a thirteenth of it
    // clearly visible after the cut.
    o.moduleMils = 130.0f;  // a module of 330.2, a thirteenth of 25.4
    d.renderer.draw({0, 0, 50000, 1600}, o);
    const auto bars = d.target.bars(kBar);
    ASSERT_FALSE(bars.empty()) << r.line;
    // 11 x 330.2 = 3632.2, cut to 3632. The add-ons have to start at 0.
    const int quiet = r.symbology == barcode::Symbology::Ean13 ? static_cast<int>(11 * 330.2) : 0;
    EXPECT_EQ(bars.front().left(), quiet) << r.line;
    int marked = 0;
    for (const auto& bar : bars) {
      const double modules = (bar.right() - bar.left()) / 330.2;
      // Cutting both edges to whole units changes a width by less than 0.01 module, while a mark
      // changes it by 1/13 = 0.077. The limit of 0.05 lies between the two, so only marked bars
      // are counted.
      if (std::fabs(modules - std::round(modules)) > 0.05) ++marked;
    }
    EXPECT_GT(marked, 0) << r.line;
  }
}

// Each variant changes one thing about the same EAN-13 symbol, and each alone must be enough to
// bring the guard bars back to the normal height, although an extension of 300 is still asked for.
TEST(GuardBars, NoExtensionWithTextAboveHiddenOrTruncated) {
  for (int variant = 0; variant < 3; ++variant) {
    Drawing d;
    LinearStyle s = style(24, "6901234567892");
    if (variant == 0) s.textAbove = 1;
    if (variant == 1) s.showText = 0;
    LinearSymbolOptions o;
    o.eanUpc.guardExtension = 300;
    if (variant == 2) o.eanUpc.hideGuardExtension = 1;
    d.renderer.setStyle(s);
    d.renderer.draw({0, 0, 5000, 1600}, o);
    EXPECT_TRUE(longBars(d.target, 1200).empty()) << variant;
  }
}

TEST(DigitGroups, Ean13OffsetsAndMarks) {
  Drawing d;
  d.renderer.setStyle(style(24, "6901234567892"));
  LinearSymbolOptions o;
  o.eanUpc.quietZoneMarks = 1;
  d.renderer.draw({0, 0, 5000, 1600}, o);
  const double m = 25.4;
  const auto& t = d.target.texts;
  // Thirteen digits and the closing ">", each recorded as a text of its own. The fixed indexes
  // below depend on this count.
  ASSERT_EQ(t.size(), 14u);
  EXPECT_EQ(d.target.joinedText(), "6901234567892>");
  const int line = 1200 + 100;
  // The first digit stands alone at the edge of the box, inside the left quiet zone.
  EXPECT_EQ(t[0].x, 0);
  EXPECT_EQ(t[0].y, line);
  // Six characters of 10 centred in 43 modules from module 14 and from 60.
  EXPECT_EQ(t[1].x, static_cast<int>(14 * m + (43 * m - 60) / 2));
  // Module 14 is the quiet zone of 11 plus the start guard of 3. The free space is halved before
  // the cut, (1092.2 - 60) / 2 = 516.1, so the groups start at 871 and 2040.
  EXPECT_EQ(t[7].x, static_cast<int>(60 * m + (43 * m - 60) / 2));
  EXPECT_EQ(t[2].x - t[1].x, 10);
  // ">" ends 113 modules from the origin.
  EXPECT_EQ(t[13].x, static_cast<int>(113 * m - 10));
}

TEST(DigitGroups, Ean8MarksAndElementNumbers) {
  for (int marks : {0, 1}) {
    Drawing d;
    d.renderer.setStyle(style(23, "96385074"));
    LinearSymbolOptions o;
    o.eanUpc.quietZoneMarks = marks;
    d.renderer.draw({0, 0, 5000, 1600}, o);
    EXPECT_EQ(d.target.joinedText(), marks ? "<96385074>" : "96385074");
    const double m = 25.4;
    const auto& t = d.target.texts;
    // With marks on, "<" is recorded first and moves every digit up by one index. The digits
    // themselves must stay in the same place with and without marks.
    const size_t first = marks ? 1 : 0;
    // Ten modules are the quiet zone of 7 and the start guard of 3: 254 + (736.6 - 40) / 2 = 602.3
    // gives 602. The second group starts at 1415 in the same way.
    EXPECT_EQ(t[first].x, static_cast<int>(10 * m + (29 * m - 40) / 2));
    EXPECT_EQ(t[first + 4].x, static_cast<int>(42 * m + (29 * m - 40) / 2));
  }
}

TEST(DigitGroups, UpcOuterDigitsSmallerAndLowered) {
  for (int uniform : {0, 1}) {
    Drawing d;
    LinearStyle s = style(25, "036000291452");
    s.font.size = 12;
    d.renderer.setStyle(s);
    LinearSymbolOptions o;
    // For UPC-A this option adds no mark to the text, which stays at 12 characters. It makes the
    // outer digits as large as the inner ones and puts them on the same line.
    o.eanUpc.quietZoneMarks = uniform;
    d.renderer.draw({0, 0, 5000, 1600}, o);
    const auto& t = d.target.texts;
    ASSERT_EQ(t.size(), 12u);
    // The outer digits take three quarters of the size, 12 x 0.75 = 9.
    EXPECT_EQ(t[0].size, uniform ? 12 : 9);
    EXPECT_EQ(t[11].size, uniform ? 12 : 9);
    EXPECT_EQ(t[1].size, 12);
    // Lowered by the difference of the line heights (24 - 18).
    EXPECT_EQ(t[0].y - t[1].y, uniform ? 0 : 6);
    // The right edge is fixed at 113 modules, and the recording target gives every character a
    // width of 10 at either size, so both cases expect 2860.
    EXPECT_EQ(t[11].x, static_cast<int>(113 * 25.4 - 10));
  }
}

TEST(DigitGroups, UpcENumberSystemDigitIsFixed) {
  Drawing d;
  d.renderer.setStyle(style(27, "4252614"));
  d.renderer.draw({0, 0, 5000, 1600}, {});
  ASSERT_FALSE(d.target.texts.empty());
  // The data starts with 4, so this leading 1 is not the first character of the data.
  EXPECT_EQ(d.target.texts.front().text, "1");
}

TEST(BearerBars, KindsZeroToThree) {
  for (int kind = 0; kind <= 3; ++kind) {
    Drawing d;
    d.renderer.setStyle(style(36, "1540014128876"));
    LinearSymbolOptions o;
    o.moduleMils = 10;
    o.bearerBars = {1, kind, 10, 2};  // the list items "11 X" and "3 X"
    const float w = d.renderer.draw({0, 0, 9000, 2000}, o);
    // The chosen thickness of 3 modules is 76.2 units.
    const double m = 25.4, t = 3 * m;
    EXPECT_NEAR(w,
                d.renderer.symbolWidth("", barcode::Symbology::Itf14) +
                    elementsWidth(std::string(), d.renderer.widths()),
                1e5);
    const auto bars = d.target.bars(kBar);
    // Kinds 0 and 1 draw a closed frame of four bars, the other two only a pair. They are recorded
    // before the bars of the symbol, so this count is also the index of the symbol's first bar.
    const size_t bearerCount = kind <= 1 ? 4 : 2;
    ASSERT_GT(bars.size(), bearerCount);
    const auto& first = bars[bearerCount];
    // The quiet zone of 11 modules and 3 modules of bearer thickness make 14. The kinds without
    // side bars keep the same offset.
    EXPECT_EQ(first.left(), static_cast<int>(14 * m)) << kind;
    // The bars run on into the bearer bars so that no gap shows. Kinds 0 and 2 give 1200 + 114.3,
    // cut to 1314, and kinds 1 and 3 give 1276.
    const int expectedLength = static_cast<int>(1200 + (kind == 0 || kind == 2 ? 1.5 * t : t));
    EXPECT_NEAR(first.bottom() - first.top(), expectedLength, 1) << kind;
    // The frame stops above the text band for the kinds that keep the text outside.
    const int band = 12 + 100;
    // With the band of 112 taken off, the frame ends at 1888. Its lower bar, which is the second
    // one recorded, then starts at 1888 - 76.2, cut to 1811.
    const int frameBottom = kind == 0 || kind == 2 ? 2000 - band : 2000;
    EXPECT_EQ(bars[1].top(), static_cast<int>(frameBottom - t)) << kind;
    EXPECT_EQ(bars[1].bottom(), frameBottom) << kind;
    // Text one gap below the bars and both (or one) bearer thicknesses.
    const int textY = static_cast<int>(1200 + 100 + (kind == 0 || kind == 2 ? 2 * t : t));
    ASSERT_FALSE(d.target.texts.empty());
    EXPECT_EQ(d.target.texts.front().y, textY) << kind;
  }
}

TEST(AddOn, BoxesPerRotationAndStyle) {
  const double m = 25.4;
  for (int rotation : {0, 90, 180, 270}) {
    for (int addOnStyle : {0, 1, 2}) {
      Drawing d;
      d.renderer.setStyle(style(24, "690123456789212", rotation));
      LinearSymbolOptions o;
      o.eanUpc.addOnOn = 1;
      o.eanUpc.addOnGap = 9;
      o.eanUpc.addOnStyle = addOnStyle;
      const bool horizontal = rotation == 0 || rotation == 180;
      const SymbolBox box = horizontal ? SymbolBox{100, 200, 9000, 1700} : SymbolBox{100, 200, 1600, 9000};
      const float w = d.renderer.draw(box, o);
      // Has to be read after draw(), when the renderer has moved on from the main symbol and
      // reports the add-on. Read earlier, it would not be the width needed in the sum below.
      const float a = d.renderer.totalWidth();  // the add-on's bars after the drawing
      EXPECT_EQ(d.renderer.currentSymbology(), barcode::Symbology::AddOn2);
      // The whole width counts 95 modules of bars, 18 of quiet zones and the gap of 9, together
      // 3098.8 units, and then the add-on.
      EXPECT_NEAR(w, (95 + 18 + 9) * m + a, 1e-2);
      // The add-on's first bar starts G after the main symbol's far end.
      const auto bars = d.target.bars(kBar);
      // The add-on is drawn last, so its bars are counted from the end: two in the start pattern,
      // two in each digit and one in the separator.
      const auto& addOnFirst = bars[bars.size() - 7];  // a 2-digit add-on has 7 bars
      const double start = (95 + 18) * m + 9 * m;
      switch (rotation) {
        case 0:
          EXPECT_EQ(addOnFirst.left(), static_cast<int>(100 + start));
          break;
        case 90:
          EXPECT_EQ(addOnFirst.top(), static_cast<int>(200 + start));
          break;
        case 180:
          // At 180 and 270 degrees the symbol runs backwards from its far end. The start is
          // therefore subtracted from the full width, and the edge to compare is the right or the
          // bottom one.
          EXPECT_EQ(addOnFirst.right(), static_cast<int>(100 + w - start));
          break;
        default:
          EXPECT_EQ(addOnFirst.bottom(), static_cast<int>(200 + w - start));
          break;
      }
      const int length =
          horizontal ? addOnFirst.bottom() - addOnFirst.top() : addOnFirst.right() - addOnFirst.left();
      // Style 0 gives up the gap and the text line and leaves 1088, style 1 gives up only the gap
      // and leaves 1100, and style 2 keeps the full 1200.
      const int expected = addOnStyle == 0 ? 1200 - 112 : addOnStyle == 1 ? 1200 - 100 : 1200;
      EXPECT_NEAR(length, expected, 1) << rotation << " style " << addOnStyle;
    }
  }
}

// The characters after the thirteenth are the add-on. They are filled up with zeros on the right,
// so "12" becomes "12000", and data without an add-on becomes five zeros.
TEST(AddOn, DigitsFollowTheMainDigitsPaddedWithZeros) {
  for (auto [data, five, digits] :
       {std::tuple{"690123456789212", 0, "12"}, std::tuple{"690123456789212", 1, "12000"},
        std::tuple{"6901234567892", 1, "00000"}}) {
    Drawing d;
    LinearStyle s = style(24, data);
    s.textAbove = 0;
    d.renderer.setStyle(s);
    LinearSymbolOptions o;
    o.eanUpc.addOnOn = 1;
    o.eanUpc.addOnLength = five;
    o.eanUpc.addOnStyle = 2;
    d.renderer.draw({0, 0, 9000, 1600}, o);
    const std::string shown = d.target.joinedText();
    // The add-on's digits are recorded after the main ones, so only the tail of the text is
    // compared.
    EXPECT_EQ(shown.substr(shown.size() - strlen(digits)), digits) << data;
  }
}

TEST(TextPlacement, ReferencePointsPerRotation) {
  // Code 128 "ABC" centred: the first character on the line one gap below the bars.
  for (int rotation : {0, 90, 180, 270}) {
    Drawing d;
    d.renderer.setStyle(style(17, "ABC", rotation));
    const bool horizontal = rotation == 0 || rotation == 180;
    const SymbolBox box = horizontal ? SymbolBox{100, 200, 9000, 1700} : SymbolBox{100, 200, 1600, 9000};
    const float w = d.renderer.draw(box, {});
    ASSERT_EQ(d.target.texts.size(), 3u);
    const auto& first = d.target.texts.front();
    // Three characters of width 10 take 30 units, and half of the remaining width lies before
    // them.
    const int a = static_cast<int>((w - 30) / 2);
    const int o = 1300;
    switch (rotation) {
      case 0:
        EXPECT_EQ(first.escapement, 0);
        EXPECT_EQ(first.x, 100 + a);
        EXPECT_EQ(first.y, 200 + o);
        EXPECT_EQ(d.target.texts[1].x, 110 + a);
        break;
      case 90:
        // The angle counts tenths of a degree counterclockwise, so a quarter turn clockwise is
        // 2700. The text then runs down the page, and the side below the bars is on the left: 1600
        // - 1300 = 300.
        EXPECT_EQ(first.escapement, 2700);
        EXPECT_EQ(first.x, 1600 - o);
        EXPECT_EQ(first.y, 200 + a);
        EXPECT_EQ(d.target.texts[1].y, 210 + a);
        break;
      case 180:
        EXPECT_EQ(first.escapement, 1800);
        // The fraction is cut only after the subtraction. Using the value of a, which is already
        // cut, could come out one unit higher.
        EXPECT_EQ(first.x, static_cast<int>(100 + w - (w - 30) / 2));
        EXPECT_EQ(first.y, 1700 - o);
        break;
      default:
        EXPECT_EQ(first.escapement, 900);
        EXPECT_EQ(first.x, 100 + o);
        EXPECT_EQ(first.y, static_cast<int>(200 + w - (w - 30) / 2));
        // Checks the direction only: at 270 degrees the text climbs, so each next character lies
        // higher.
        EXPECT_LT(d.target.texts[1].y, first.y);
        break;
    }
  }
}

// The option adds the asterisks to the text of Code 39 but not to that of Logmars. In Codabar the
// start and stop letters are part of the data, so there the option decides whether they are left
// out.
TEST(TextPlacement, DisplayFormsOfTheText) {
  struct Row {
    int line;
    barcode::Symbology symbology;
    const char* data;
    int showStartStop;
    const char* shown;
  } rows[] = {
      {__LINE__, barcode::Symbology::Code39, "ABC", 1, "*ABC*"},
      {__LINE__, barcode::Symbology::Code39, "ABC", 0, "ABC"},
      {__LINE__, barcode::Symbology::Logmars, "ABC", 1, "ABC"},
      {__LINE__, barcode::Symbology::Codabar, "A4567B", 0, "4567"},
      {__LINE__, barcode::Symbology::Codabar, "A4567B", 1, "A4567B"},
  };
  for (const Row& r : rows) {
    Drawing d;
    d.renderer.setStyle(style(barcode::storedCode(r.symbology), r.data));
    LinearSymbolOptions o;
    o.showStartStop = r.showStartStop;
    d.renderer.draw({0, 0, 9000, 1700}, o);
    EXPECT_EQ(d.target.joinedText(), r.shown) << r.line;
  }
}

TEST(Bars, WideningAndShortBars) {
  Drawing d;
  LinearStyle s = style(17, "ABC");
  s.barWidening = 2;
  d.renderer.setStyle(s);
  d.renderer.draw({0, 0, 9000, 1700}, {});
  // The widening is added to the width before the cut, so 52.8 becomes 52.
  const auto bars = d.target.bars(kBar);
  // Code 128 starts with a two-module bar: 50.8 + 2.
  EXPECT_EQ(bars.front().right() - bars.front().left(), 52);
  Drawing postnet(rasterRules({.dpi = 300}));
  postnet.renderer.setStyle(style(21, "0"));
  postnet.renderer.draw({0, 0, 9000, 1700}, {});
  const auto p = postnet.target.bars(kBar);
  ASSERT_GE(p.size(), 3u);
  // Short and tall bars share their far end on the raster surface.
  int tallBottom = 0;
  for (const auto& f : p) tallBottom = std::max(tallBottom, f.bottom());
  // The bars may differ only at the top. Comparing with the lowest edge of all finds a short bar
  // that ends too early.
  for (const auto& f : p) EXPECT_EQ(f.bottom(), tallBottom);
}

TEST(Bars, RefusedDataDrawsNoBarsOfTheLastSymbol) {
  Drawing d;
  d.renderer.setStyle(style(17, "ABC"));
  d.renderer.draw({0, 0, 9000, 1700}, {});
  ASSERT_FALSE(d.target.bars(kBar).empty());
  // The same renderer draws again, but on a fresh target. The bars of the first symbol are thus
  // not in the recording, and any bar found there was drawn by the second call.
  test::RecordingLinearTarget second;
  d.renderer.setTarget(&second);
  d.renderer.setStyle(style(22, "ZZ"));  // nothing Codabar can hold
  d.renderer.draw({0, 0, 9000, 1700}, {});
  EXPECT_TRUE(second.bars(kBar).empty());
}

}  // namespace
}  // namespace qb::render
