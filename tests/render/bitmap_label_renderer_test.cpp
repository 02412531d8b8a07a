/*
 * Renders small label documents onto an in-memory page and compares chosen pixels, which pins down
 * how renderLabelToBitmap clips, marks, styles and stops. The fixture holds the page, document,
 * texts, context and slot that the tests alter before they call render() or the renderer itself.
 * One scale links input to pixels: object points count hundredths of a millimetre from the label's
 * corner, ten of them make a pixel, and that corner lies on pixel (100, 100), so a point at 1500
 * lands on pixel 250. Paint stays on the page between renders, so a test clears or recreates it
 * where old pixels would mislead.
 */
#include "render/bitmap_label_renderer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include "data/row_data.h"

namespace qb::render {
namespace {

using document::ObjectType;

// Colours keep red in the low byte: 0x0000FF is red, as the picture test shows when Qt::red reads
// back as that value.
constexpr Rgb kWhite = 0xFFFFFF;
constexpr int kDpi = 254;  // 0.1 mm per pixel

// Takes two opposite corners in hundredths of a millimetre, relative to the label. Corners may lie
// outside the label, which the clipping tests rely on.
document::LayerEntry filledRectangle(float x1, float y1, float x2, float y2, int colour) {
  document::LayerEntry entry;
  entry.name = "rect";
  entry.object.setKind(ObjectType::Rectangle);
  entry.object.points[0] = {x1, y1};
  entry.object.points[1] = {x2, y2};
  entry.object.rectangle().penStyle = 0;
  entry.object.rectangle().fillColour = colour;
  return entry;
}

// GoogleTest builds a new fixture for each test, so changes to the document, slot or texts do not
// reach the next test. Within one test they persist from render to render.
class BitmapLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_.device = data::OutputDevice::Bitmap;
    // A failed assertion here is fatal, and GoogleTest then skips the test body, so no test draws
    // on a page that was not created.
    ASSERT_TRUE(page_.create(600, 400, {.background = kWhite, .depth = 24, .dpiX = kDpi, .dpiY = kDpi}));
    page_.setOutputResolution({.dpi = kDpi});
    // The label's size is in millimetres while the slot's position counts hundredths: 40 mm
    // becomes 400 pixels, and labelX 1000 becomes pixel 100.
    doc_.labelPage.width = 40;
    doc_.labelPage.height = 20;
    doc_.labelPage.shape = 0;
    doc_.labelPage.backgroundColour = static_cast<std::int32_t>(kWhite);
    doc_.labelPage.texture = 1;
    slot_.labelX = 1000;  // the label spans pixels 100..500 across, 100..300 down
    slot_.labelY = 1000;
    slot_.pageWidth = 600;
    slot_.pageHeight = 400;
  }
  // Keeps one text per object before rendering. The resize leaves earlier entries at their index
  // and adds default ones, so a test that needs a certain text sets it beforehand.
  LabelOutcome render(const BitmapLabelEvents& events = {}) {
    texts_.resize(doc_.objectList.size());
    return renderLabelToBitmap(page_, doc_, texts_, context_, slot_, events);
  }

  RasterSurface page_;
  document::LabelDocument doc_;
  data::LabelTexts texts_;
  data::LabelContext context_;
  BitmapLabelSlot slot_;
};

// Texture 1 takes backgroundColour and texture 4 takes textureColour. In the last row the value
// 0xFF000000 leaves the label white instead of falling back to the green background. The probes at
// (50, 50) and (550, 350) lie outside the label on opposite sides and must stay white.
TEST_F(BitmapLabelTest, BackgroundColourAndTextureColourFillTheLabelOnly) {
  struct Row {
    int line;
    int background;
    int texture;
    int textureColour;
    Rgb inside;
  } rows[] = {
      {__LINE__, 0xFFFFFF, 1, 0x0000FF, kWhite},
      {__LINE__, 0x00FF00, 1, 0x0000FF, 0x00FF00},
      {__LINE__, 0x00FF00, 4, 0x0000FF, 0x0000FF},
      {__LINE__, 0x00FF00, 4, static_cast<int>(0xFF000000u), kWhite},
  };
  for (const Row& row : rows) {
    // Needed because a row may paint nothing: the last one expects white and would otherwise find
    // the colour left by the row before.
    page_.clearArea(0, 0);
    doc_.labelPage.backgroundColour = row.background;
    doc_.labelPage.texture = row.texture;
    doc_.labelPage.textureColour = row.textureColour;
    EXPECT_EQ(render(), LabelOutcome::Drawn) << row.line;
    EXPECT_EQ(page_.getPixel(300, 200), row.inside) << row.line;
    EXPECT_EQ(page_.getPixel(50, 50), kWhite) << row.line;
    EXPECT_EQ(page_.getPixel(550, 350), kWhite) << row.line;
  }
}

TEST_F(BitmapLabelTest, ObjectsAreCutAtTheLabelBoxButMarksAreNot) {
  // Across, the rectangle would cover pixels 50 to 600, so columns 95 and 510 lie inside the
  // object but outside the label. Down, it covers 150 to 250, which keeps it clear of the corner
  // dots.
  doc_.objectList.push_back(filledRectangle(-500, 500, 5000, 1500, 0));  // past both side edges
  slot_.cutLineStyle = 1;
  slot_.cutLineColour = 0x0000FF;
  EXPECT_EQ(render(), LabelOutcome::Drawn);
  EXPECT_EQ(page_.getPixel(110, 200), 0u);
  EXPECT_EQ(page_.getPixel(490, 200), 0u);
  EXPECT_EQ(page_.getPixel(95, 200), kWhite);
  EXPECT_EQ(page_.getPixel(510, 200), kWhite);
  // Registration dots of radius toOutputPixels(30) = 3 on the box corners,
  // outside the label as well.
  for (auto [x, y] : {std::pair{100, 100}, {100, 300}, {500, 100}, {500, 300}}) {
    EXPECT_EQ(page_.getPixel(x - 2, y), 0x0000FFu) << x << "," << y;
    EXPECT_EQ(page_.getPixel(x, y - 2), 0x0000FFu) << x << "," << y;
    // Five pixels out is beyond the radius of 3, so this bounds the dot's size.
    EXPECT_EQ(page_.getPixel(x - 5, y), kWhite) << x << "," << y;
  }
}

// Probes the left edge, the top edge and the centre, which shows that the frame is an outline and
// leaves the inside unfilled.
TEST_F(BitmapLabelTest, FrameMarksTheOutline) {
  slot_.cutLineStyle = 2;
  slot_.cutLineWidth = 0.1f;
  slot_.cutLineColour = 0;
  EXPECT_EQ(render(), LabelOutcome::Drawn);
  EXPECT_EQ(page_.getPixel(100, 200), 0u);
  EXPECT_EQ(page_.getPixel(300, 100), 0u);
  EXPECT_EQ(page_.getPixel(300, 200), kWhite);
}

// Covers the ways an object can stay undrawn and what the caller gets back. The three visible or
// hidden rectangles sit side by side at pixels 100..200, 200..300 and 400..500, so each has its
// own probe column.
TEST_F(BitmapLabelTest, CancelStopMarkersAndLeftOutObjects) {
  doc_.objectList.push_back(filledRectangle(0, 0, 1000, 1000, 0x0000FF));
  document::LayerEntry hidden = filledRectangle(1000, 0, 2000, 1000, 0x0000FF);
  hidden.hidden = 1;
  doc_.objectList.push_back(hidden);
  document::LayerEntry stopper;
  stopper.object.setKind(ObjectType::Text);
  doc_.objectList.push_back(stopper);
  doc_.objectList.push_back(filledRectangle(3000, 0, 4000, 1000, 0x0000FF));
  slot_.cutLineStyle = 2;
  // Texts run parallel to objectList from index 0, so entry 2 belongs to the text object between
  // the hidden rectangle and the last one.
  texts_.assign(4, {});
  texts_[2] = data::ContentValue::stop();
  EXPECT_EQ(renderLabelToBitmap(page_, doc_, texts_, context_, slot_), LabelOutcome::Stopped);
  EXPECT_EQ(page_.getPixel(150, 150), 0x0000FFu);  // before the stop marker
  EXPECT_EQ(page_.getPixel(250, 150), kWhite);     // hidden
  EXPECT_EQ(page_.getPixel(450, 150), kWhite);     // after the stop marker
  EXPECT_EQ(page_.getPixel(100, 250), kWhite);     // no frame after a stop

  // The production mark takes the text of the marked object.
  texts_[2] = data::ContentValue::of("mark");
  std::string first, last;
  // This index counts from 1: the value 3 names the object whose text is texts_[2].
  doc_.labelSettings.pageNumbers.markObjectIndex = 3;
  slot_.firstMarkText = &first;
  slot_.lastMarkText = &last;
  // With firstOnPage set, the render fills the first mark. The next render clears the flag, so
  // "mark" stays in first while last moves on to "later".
  slot_.firstOnPage = true;
  EXPECT_EQ(renderLabelToBitmap(page_, doc_, texts_, context_, slot_), LabelOutcome::Drawn);
  slot_.firstOnPage = false;
  texts_[2] = data::ContentValue::of("later");
  EXPECT_EQ(renderLabelToBitmap(page_, doc_, texts_, context_, slot_), LabelOutcome::Drawn);
  EXPECT_EQ(first, "mark");
  EXPECT_EQ(last, "later");

  // The finished renders above painted the last rectangle too. Without clearing, the probe at
  // (450, 150) would find that paint and could not show that the cancel worked.
  page_.clearArea(0, 0);
  int events = 0;
  // The first callback counts, and the second asks for a stop once the count reaches 1. The first
  // rectangle is therefore still painted, and the render ends with Stopped before it gets to the
  // last one.
  const BitmapLabelEvents cancelAfterOne{[&] { ++events; }, [&] { return events >= 1; }};
  texts_[2] = data::ContentValue::of("x");
  EXPECT_EQ(renderLabelToBitmap(page_, doc_, texts_, context_, slot_, cancelAfterOne), LabelOutcome::Stopped);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(page_.getPixel(150, 150), 0x0000FFu);
  EXPECT_EQ(page_.getPixel(450, 150), kWhite);
}

// Builds an entry of the given kind with its two defining points; callers then fill in the
// settings of that kind. A polygon passes zeros here, since its shape comes from its vertices.
document::LayerEntry objectOf(ObjectType type, float x1, float y1, float x2, float y2) {
  document::LayerEntry entry;
  entry.object.setKind(type);
  entry.object.points[0] = {x1, y1};
  entry.object.points[1] = {x2, y2};
  return entry;
}

// Draws an object larger than the label on all sides, pixels 50..600 by 50..350, so whatever stays
// white was cut by the outline and not missed by the object. Each shape runs with a plain fill and
// with a gradient, because both must obey the same clip.
TEST_F(BitmapLabelTest, ObjectsAreCutAtTheLabelsOutlineAndMarksAreNot) {
  // The label's box spans pixels 100..500 across and 100..300 down.
  document::LayerEntry gradient = objectOf(ObjectType::FilledRectangle, -500, -500, 5000, 2500);
  // Both ends of the gradient are dark, so no blend between them is white and the test "not white"
  // means painted for either object set.
  gradient.object.gradient().colours = {0, 0x404040};
  gradient.object.gradient().direction = 3;  // diagonal
  const std::vector<document::LayerEntry> objectSets[] = {{filledRectangle(-500, -500, 5000, 2500, 0)},
                                                          {gradient}};
  struct Probe {
    int x, y;
    bool painted;
  };
  // Each row pairs an outline with its probes. For the ellipse, (130, 130) lies 170 of 200 and 70
  // of 100 from the centre: 0.72 + 0.49 is above 1, so outside. For 50 pixel corners, (105, 105)
  // is about 64 pixels from the arc's centre (150, 150) and is cut, while (140, 140) is about 14
  // away and stays.
  struct Row {
    int line;
    int shape;
    float cornerMm;
    std::vector<Probe> probes;
  } rows[] = {
      {__LINE__, 0, 0, {{300, 200, true}, {101, 101, true}, {499, 299, true}, {95, 200, false}}},
      {__LINE__,
       1,
       0,
       {{300, 200, true},
        {300, 102, true},
        {102, 200, true},
        {105, 105, false},
        {130, 130, false},
        {495, 295, false},
        {300, 299, false},
        {95, 200, false}}},
      {__LINE__,
       2,
       10,  // 100 pixels: corners of radius 50
       {{300, 200, true},
        {105, 105, false},
        {140, 140, true},
        {490, 290, false},
        {300, 101, true},
        {101, 200, true},
        {95, 200, false}}},
      {__LINE__, 2, 0, {{101, 101, true}, {300, 200, true}, {95, 200, false}}},  // square corners
      {__LINE__,
       3,
       0,
       {{300, 200, true},
        {300, 102, true},
        {200, 200, true},
        {105, 105, false},
        {150, 130, false},
        {450, 270, false},
        {95, 200, false}}},
      // An unknown shape sets no clip: only the page cuts the object.
      {__LINE__, 7, 0, {{300, 200, true}, {105, 105, true}, {95, 200, true}}},
  };
  slot_.cutLineStyle = 1;
  slot_.cutLineColour = 0x0000FF;
  for (const Row& row : rows) {
    for (const auto& objects : objectSets) {
      // Every pass starts on a fresh white page. The outlines differ, so paint from an earlier
      // pass could make a probe that expects white fail.
      page_.release();
      ASSERT_TRUE(page_.create(600, 400, {.background = kWhite, .depth = 24, .dpiX = kDpi, .dpiY = kDpi}));
      page_.setOutputResolution({.dpi = kDpi});
      page_.setOutputResolution({.dpi = kDpi});
      doc_.labelPage.shape = row.shape;
      doc_.labelPage.cornerSize = row.cornerMm;
      doc_.objectList = objects;
      EXPECT_EQ(render(), LabelOutcome::Drawn) << row.line;
      for (const Probe& p : row.probes)
        EXPECT_EQ(page_.getPixel(p.x, p.y) != kWhite, p.painted) << row.line << " at " << p.x << "," << p.y;
      // The unknown shape is checked for its objects alone; the dot probes apply to shapes 0 to 3.
      if (row.shape > 3) continue;
      // The registration dots sit on the box's corners, outside a shaped
      // outline, and are drawn whole.
      EXPECT_EQ(page_.getPixel(98, 100), 0x0000FFu) << row.line;
      EXPECT_EQ(page_.getPixel(100, 98), 0x0000FFu) << row.line;
      EXPECT_EQ(page_.getPixel(501, 299), 0x0000FFu) << row.line;
    }
  }
}

// The probe at (103, 103) is inside the label's box but outside all three outlines. For shape 2 it
// is about 66 pixels from the arc's centre at (150, 150), beyond the radius of 50.
TEST_F(BitmapLabelTest, ShapedBackgroundsFillTheOutlineOnly) {
  doc_.labelPage.backgroundColour = 0x00FF00;
  for (int shape : {1, 2, 3}) {
    page_.clearArea(0, 0);
    doc_.labelPage.shape = shape;
    doc_.labelPage.cornerSize = 10;
    EXPECT_EQ(render(), LabelOutcome::Drawn) << shape;
    EXPECT_EQ(page_.getPixel(300, 200), 0x00FF00u) << shape;
    EXPECT_EQ(page_.getPixel(103, 103), kWhite) << shape;
  }
}

// Places five objects apart on one label so that a single render checks them all. The lines run
// along pixel rows 120 and 160, and the circle, flat rectangle and polygon are probed well inside
// their areas.
TEST_F(BitmapLabelTest, ShapesTakeTheirPenAndFillRules) {
  // A solid line of 0.3 mm is toOutputPixels(30) = 3 pixels wide at 254 dpi;
  // a dashed line of 2 mm is one pixel wide.
  document::LayerEntry solid = objectOf(ObjectType::Line, 0, 200, 1000, 200);
  solid.object.line().penStyle = 1;
  solid.object.line().width = 0.3f;
  document::LayerEntry dashed = objectOf(ObjectType::Line, 0, 600, 1000, 600);
  dashed.object.line().penStyle = 2;
  dashed.object.line().width = 2.0f;
  // An ellipse with a pattern is solid in the pattern colour.
  document::LayerEntry hatched = objectOf(ObjectType::Circle, 1500, 100, 2500, 1100);
  hatched.object.circle().penStyle = 0;
  // White fill with a red hatch: the red pixel at the centre, (300, 160), shows that hatch style 2
  // replaces the fill colour. The polygon below has hatch style 1 and keeps its own fill.
  hatched.object.circle().fillColour = 0xFFFFFF;
  hatched.object.circle().hatchStyle = 2;
  hatched.object.circle().hatchColour = 0x0000FF;
  // A filled rectangle of two equal colours is one flat fill.
  document::LayerEntry flat = objectOf(ObjectType::FilledRectangle, 2800, 100, 3800, 1100);
  flat.object.gradient().colours = {0x00FF00, 0x00FF00};
  // A polygon moved by the label position.
  document::LayerEntry polygon = objectOf(ObjectType::Polygon, 0, 0, 0, 0);
  // With the label's corner added, the vertices span pixels 100..200 across and 220..290 down, so
  // (150, 250) is inside and (150, 295) just below.
  polygon.object.polygon().vertices = {{0, 1200}, {1000, 1200}, {1000, 1900}, {0, 1900}};
  polygon.object.polygon().penStyle = 0;
  polygon.object.polygon().fillColour = 0xFF0000;
  polygon.object.polygon().hatchStyle = 1;
  doc_.objectList = {solid, dashed, hatched, flat, polygon};
  texts_.clear();
  EXPECT_EQ(render(), LabelOutcome::Drawn);
  int solidRows = 0, dashedRows = 0;
  // Counts black pixels down a column around the expected row, which measures the line's thickness
  // without depending on how it is centred.
  for (int y = 110; y < 130; ++y) solidRows += page_.getPixel(150, y) == 0;
  // Looks at two neighbouring columns near the line's start, so one blank column in the dash
  // pattern does not hide the row.
  for (int y = 150; y < 170; ++y) dashedRows += page_.getPixel(101, y) == 0 || page_.getPixel(102, y) == 0;
  EXPECT_EQ(solidRows, 3);
  EXPECT_EQ(dashedRows, 1);
  EXPECT_EQ(page_.getPixel(300, 160), 0x0000FFu);
  EXPECT_EQ(page_.getPixel(430, 160), 0x00FF00u);
  EXPECT_EQ(page_.getPixel(150, 250), 0xFF0000u);
  EXPECT_EQ(page_.getPixel(150, 295), kWhite);
}

TEST_F(BitmapLabelTest, ParagraphsAndPicturesAreThePrinterStepsInPagePixels) {
  // Qt requires argc and argv to outlive the application object. They are declared before app and
  // so are destroyed after it. An application that already exists is reused, since Qt allows one
  // at a time.
  int argc = 1;
  char name[] = "render_bitmap_label_renderer";
  char* argv[] = {name, nullptr};
  std::unique_ptr<QGuiApplication> app;
  if (!QGuiApplication::instance()) app = std::make_unique<QGuiApplication>(argc, argv);
  document::LayerEntry paragraph = objectOf(ObjectType::Paragraph, 0, 0, 2000, 1000);
  paragraph.object.paragraph().lines = {"HHHH"};
  paragraph.object.paragraph().font.face = "Arial";
  paragraph.object.paragraph().font.size = 20;
  paragraph.object.paragraph().backgroundColour = static_cast<std::int32_t>(0xFF000000u);
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(Qt::red);
  // PNG is lossless, so the picture's red can be compared exactly after drawing. The buffer writes
  // straight into png.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  red.save(&buffer, "PNG");
  document::LayerEntry picture = objectOf(ObjectType::Picture, 2500, 500, 3500, 1500);
  picture.object.picture().sourceKind = static_cast<int>(document::PictureSourceKind::Embedded);
  picture.object.picture().pictureData = png.toStdString();
  doc_.objectList = {paragraph, picture};
  texts_.clear();
  EXPECT_EQ(render(), LabelOutcome::Drawn);
  // Counts fully black pixels in the paragraph's box and asks for a minimum, since the exact
  // number depends on the font that Qt finds and on smoothing.
  int dark = 0;
  for (int y = 100; y < 200; ++y)
    for (int x = 100; x < 300; ++x) dark += page_.getPixel(x, y) == 0;
  EXPECT_GT(dark, 50);
  // The picture stretched over its box, pixels 350..450 across, 150..250 down.
  EXPECT_EQ(page_.getPixel(400, 200), 0x0000FFu);
  EXPECT_EQ(page_.getPixel(355, 155), 0x0000FFu);
  EXPECT_EQ(page_.getPixel(340, 140), kWhite);
  EXPECT_EQ(page_.getPixel(360, 260), kWhite);
}

// Runs the four flag combinations on one horizontal line. With a head 26 pixels long, the tip at x
// 400 reaches back to 374: column 385 is inside it, column 365 is past it.
TEST_F(BitmapLabelTest, LinesTakeTheArrowHeadsTheirStyleAsksFor) {
  // Arrow size 1 is 10 design-canvas pixels, 2.64 mm: 26 pixels at 254 dpi.
  // The head flag puts the tip on the second point, the tail flag on the first.
  struct Row {
    int line;
    int head, tail;
    bool atSecond, atFirst;
  } rows[] = {
      {__LINE__, 0, 0, false, false},
      {__LINE__, 1, 0, true, false},
      {__LINE__, 0, 1, false, true},
      {__LINE__, 1, 1, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    page_.clearArea(0, 0);
    document::LayerEntry line = objectOf(ObjectType::Line, 0, 1000, 3000, 1000);  // pixels 100..400 at y 200
    line.object.line().penStyle = 1;
    line.object.line().width = 0.1f;
    line.object.line().colour = 0x0000FF;
    // startArrow governs the tip at the second point, x 400, and endArrow the one at the first
    // point, x 100. Swapping them would fail the rows with a single flag.
    line.object.line().startArrow = row.head;
    line.object.line().endArrow = row.tail;
    line.object.line().arrowSize = 1;
    doc_.objectList = {line};
    texts_.clear();
    EXPECT_EQ(render(), LabelOutcome::Drawn);
    EXPECT_EQ(page_.getPixel(250, 200), 0x0000FFu);  // the line itself
    // 15 pixels back from each tip and 5 beside the line: inside a head.
    EXPECT_EQ(page_.getPixel(385, 195) == 0x0000FFu, row.atSecond);
    EXPECT_EQ(page_.getPixel(385, 205) == 0x0000FFu, row.atSecond);
    EXPECT_EQ(page_.getPixel(115, 195) == 0x0000FFu, row.atFirst);
    // Beyond the head's length nothing but the line.
    EXPECT_EQ(page_.getPixel(365, 195), kWhite);
  }
}

// A 30 pixel ellipse has a radius of 15, so the top left arc is centred on (115, 115). The point
// (103, 103) is about 17 pixels away and stays white; (116, 101) is just past the arc's end and is
// filled.
TEST_F(BitmapLabelTest, RoundedCornersTakeTheCornerSizeBothWays) {
  // 3 mm corners are 30 x 30 pixel ellipses at 254 dpi, whatever the
  // record's second corner value holds.
  document::LayerEntry rounded = filledRectangle(0, 0, 2000, 1000, 0);  // pixels 100..300, 100..200
  rounded.object.rectangle().rounded = 1;
  rounded.object.rectangle().cornerWidth = 3.0f;
  // Zero here would give square corners if it were used, so the white corner probes prove that
  // cornerWidth serves both directions.
  rounded.object.rectangle().cornerHeight = 0.0f;
  doc_.objectList = {rounded};
  texts_.clear();
  EXPECT_EQ(render(), LabelOutcome::Drawn);
  EXPECT_EQ(page_.getPixel(150, 150), 0u);
  for (auto [x, y] : {std::pair{101, 101}, {103, 103}, {298, 101}, {101, 198}, {296, 196}})
    EXPECT_EQ(page_.getPixel(x, y), kWhite) << x << "," << y;
  // Where the corner's arcs end on the sides.
  for (auto [x, y] : {std::pair{116, 101}, {101, 116}, {280, 197}})
    EXPECT_EQ(page_.getPixel(x, y), 0u) << x << "," << y;
}

// Separates two cases that paint nothing: one still writes the page mark, while a skip marker
// suppresses the mark as well. The picture's box covers the label's centre, where the probe looks.
TEST_F(BitmapLabelTest, AnEmptyPicturePathDrawsNothingButMarksThePage) {
  document::LayerEntry picture = objectOf(ObjectType::Picture, 100, 100, 3900, 1900);
  picture.object.picture().sourceKind = static_cast<int>(document::PictureSourceKind::SourceField);
  doc_.objectList = {picture};
  doc_.currentFilePath = "/labels/sheet.qbx";
  doc_.labelSettings.pageNumbers.markObjectIndex = 1;
  data::RowValues row;
  context_.row = &row;
  // A starting value the renderer would not produce, so any write to the mark shows up. The check
  // asks whether it was written, not what it says.
  std::string first = "before", last;
  slot_.firstMarkText = &first;
  slot_.lastMarkText = &last;
  slot_.firstOnPage = true;
  // Object values are numbered from 1, like markObjectIndex, so this is the value of the single
  // picture.
  row.setObjectValue(1, data::ContentValue::of(""));
  EXPECT_EQ(render(), LabelOutcome::Drawn);
  EXPECT_NE(first, "before");
  EXPECT_EQ(page_.getPixel(300, 200), kWhite);
  // The skip marker still leaves the picture out, mark and all.
  first = "before";
  row.setObjectValue(1, data::ContentValue::skip());
  EXPECT_EQ(render(), LabelOutcome::Drawn);
  EXPECT_EQ(first, "before");
  // The row is local to this test while the context belongs to the fixture, so the pointer is
  // dropped before the row goes away.
  context_.row = nullptr;
}

}  // namespace
}  // namespace qb::render
