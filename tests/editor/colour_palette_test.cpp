// The status bar's colour palette: swatch geometry, the hover frame that a
// second drawing removes, and the colour dialog's custom colours.
#include "editor/colour/colour_palette.h"

#include <gtest/gtest.h>

#include "document/colours.h"
#include "editor/dialogs/colour_dialog.h"
#include "platform/ui/scripted_dialogs.h"

namespace editor = qb::editor;

TEST(ColourPalette, SwatchGeometry) {
  struct Row {
    int x, swatch;
  } rows[] = {{0, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 2}, {29, 2}, {30, 3}, {494, 33}};
  for (const Row& r : rows) EXPECT_EQ(editor::swatchAt(r.x), r.swatch) << r.x;
  ASSERT_EQ(editor::paletteSwatches().size(), 33u);
  EXPECT_EQ(editor::paletteSwatches()[13].colour, 0x0000FF)
      << "红色 is stored as red + 256 green + 65536 blue";
  EXPECT_EQ(editor::paletteSwatches()[18].colour, 88 + 256 * 48 + 65536 * 224);
  QImage strip = editor::drawColourPalette();
  EXPECT_EQ(strip.size(), QSize(495, 13));
  EXPECT_EQ(QColor(strip.pixel(15 * 13 + 6, 6)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(strip.pixel(6, 3)), QColor(Qt::white));
}

TEST(ColourPalette, HoverFrameComesAndGoes) {
  QImage strip = editor::drawColourPalette();
  const QImage clean = strip;
  editor::PaletteHover hover;
  EXPECT_EQ(hover.mouseMoved(strip, 35), 3);
  EXPECT_NE(strip, clean);
  EXPECT_EQ(hover.mouseMoved(strip, 36), 0) << "the same swatch again changes nothing";
  // Straight to swatch 5: the frame of 3 goes first, 5 is framed at the next move.
  EXPECT_EQ(hover.mouseMoved(strip, 65), 0);
  EXPECT_EQ(strip, clean);
  EXPECT_EQ(hover.mouseMoved(strip, 66), 5);
  EXPECT_EQ(hover.highlighted(), 5);
}

TEST(ColourDialog, CustomColoursTravelBothWays) {
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope(dialogs);
  dialogs.answerColour(0x123456);
  std::vector<std::uint32_t> custom(20, 7);
  editor::ColourChoice choice;
  choice.colour = 0xFF;
  choice.position = QPoint(10, 20);
  choice.customColours = &custom;
  choice.fullOpen = 0;
  EXPECT_EQ(editor::chooseColourDialog(nullptr, choice), 1);
  EXPECT_EQ(choice.colour, 0x123456u);
  ASSERT_EQ(dialogs.colours().size(), 1u);
  const auto& request = dialogs.colours()[0];
  EXPECT_EQ(request.colour, 0xFFu);
  EXPECT_EQ(request.position, QPoint(10, 20));
  EXPECT_EQ(request.customColours[15], 7u);
  EXPECT_FALSE(request.fullOpen);
  // Cancelled: the start colour comes back and 0 is reported; without custom colours the dialog gets white
  // ones.
  dialogs.cancelColour();
  editor::ColourChoice plain;
  plain.colour = 0xABCDEF;
  EXPECT_EQ(editor::chooseColourDialog(nullptr, plain), 0);
  EXPECT_EQ(plain.colour, 0xABCDEFu);
  EXPECT_EQ(dialogs.colours()[1].customColours[0], 0xFFFFFFu);
}

namespace {

struct PaletteCall {
  std::string target;
  std::optional<std::int32_t> first, second;
  bool operator==(const PaletteCall&) const = default;
};

editor::PaletteTargets recordingTargets(std::vector<PaletteCall>& calls) {
  editor::PaletteTargets t;
  t.setLabelBackground = [&calls](std::int32_t c) { calls.push_back({"page", c, std::nullopt}); };
  t.applyPaletteColour = [&calls](std::optional<std::int32_t> a, std::optional<std::int32_t> b) {
    calls.push_back({"objects", a, b});
  };
  return t;
}

}  // namespace

TEST(ColourPalette, ChoicesGoToThePageOrToTheObjects) {
  constexpr std::int32_t none = qb::document::kNoColour;
  struct Row {
    const char* name;
    int current;
    std::vector<std::int32_t> selection;
    bool first;
    std::int32_t colour;
    PaletteCall expected;
  } rows[] = {
      {"nothing selected: the page's background", 0, {}, true, 0xFF, {"page", 0xFF, std::nullopt}},
      {"nothing selected, no colour: to the objects", 0, {}, true, none, {"objects", none, std::nullopt}},
      {"a current object", 2, {}, true, 0xFF, {"objects", 0xFF, std::nullopt}},
      {"a selection", 0, {1, 2}, true, 0xFF, {"objects", 0xFF, std::nullopt}},
      {"second colour, nothing selected: never the page",
       0,
       {},
       false,
       0xFF,
       {"objects", std::nullopt, 0xFF}},
      {"second colour none", 3, {}, false, none, {"objects", std::nullopt, none}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    qb::document::LabelDocument doc;
    doc.currentObject = r.current;
    doc.selection = r.selection;
    std::vector<PaletteCall> calls;
    if (r.first)
      editor::chooseFirstColour(doc, r.colour, recordingTargets(calls));
    else
      editor::chooseSecondColour(r.colour, recordingTargets(calls));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0] == r.expected) << calls[0].target;
  }
}

TEST(ColourPalette, WellsShowTheirColourOrACross) {
  QImage red = editor::drawColourWell(QSize(18, 14), 0x0000FF);
  EXPECT_EQ(QColor(red.pixel(0, 0)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(red.pixel(17, 13)), QColor(255, 0, 0));
  QImage none = editor::drawColourWell(QSize(18, 14), qb::document::kNoColour);
  EXPECT_EQ(QColor(none.pixel(0, 0)), QColor(Qt::black)) << "the diagonal starts at the corner";
  EXPECT_EQ(QColor(none.pixel(16, 12)), QColor(Qt::black)) << "and ends at (w − 2, h − 2)";
  EXPECT_EQ(QColor(none.pixel(8, 2)), QColor(Qt::white));
  EXPECT_EQ(QColor(none.pixel(17, 13)), QColor(Qt::white));
}

TEST(ColourPalette, CustomColoursAreDrawnAnewEachTime) {
  std::mt19937 random(7);
  std::vector<std::uint32_t> a = editor::randomCustomColours(random);
  std::vector<std::uint32_t> b = editor::randomCustomColours(random);
  ASSERT_EQ(a.size(), 16u);
  EXPECT_NE(a, b);
  for (std::uint32_t c : a) EXPECT_LE(c, 0xFFFFFFu);
}
