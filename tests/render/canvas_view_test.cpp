// The canvas view's arithmetic: centring, scroll offsets from the bars,
// zoom steps (actual size, fit, a given zoom, a rectangle) and the guards
// that keep the last sane view where a division would have no divisor.

#include <gtest/gtest.h>

#include <cmath>

#include "render/canvas/canvas_units.h"
#include "render/canvas/label_page_change.h"
#include "support/canvas_rig.h"
#include "support/quiet_document_views.h"

namespace qb::render {
namespace {

document::LabelDocument labelOf(float width, float height) {
  document::LabelDocument doc;
  doc.labelPage.width = width;
  doc.labelPage.height = height;
  return doc;
}

TEST(CanvasView, CentringPutsTheLabelInTheMiddleOfTheDesignArea) {
  // The origin is half of the space left over with the fraction dropped: (801 - 100) / 2 = 350.5
  // gives 350, and (300 - 45) / 2 = 127.5 gives 127.
  struct Row {
    int width, height;
    float labelW, labelH, originX, originY;
  } rows[] = {{800, 600, 100, 50, 350, 275}, {801, 600, 100, 50, 350, 275}, {500, 300, 60, 45, 220, 127}};
  for (const Row& r : rows) {
    test::CanvasRig rig(labelOf(r.labelW, r.labelH), r.width, r.height);
    EXPECT_FLOAT_EQ(rig.view->designWidth(), float(r.width));
    EXPECT_FLOAT_EQ(rig.view->rulerOrigin().x, r.originX);
    EXPECT_FLOAT_EQ(rig.view->rulerOrigin().y, r.originY);
  }
}

TEST(CanvasView, ScrollOffsetFollowsTheBars) {
  test::CanvasRig rig(labelOf(100, 50));
  rig.host.bars[0] = rig.host.bars[1] = 0;
  rig.view->scrollBarsMoved();
  EXPECT_FLOAT_EQ(rig.view->getScrollOffset().x, 0.0f);
  EXPECT_FLOAT_EQ(rig.view->getScrollOffset().y, 0.0f);
  // Half the bar scrolls half the area beyond the canvas (in mm, 2 decimals).
  rig.host.bars[0] = 16384;
  rig.view->scrollBarsMoved();
  // The pixels by which the 80000-unit design area exceeds the 800 pixel canvas, which is all the
  // bar has to cover.
  const double excess = convertCanvasUnits(80000, CanvasConversion::LogicalToPixelsX) - 800.0;
  // 32767 / excess is the bar's travel per pixel, so the bar's position divided by it gives
  // pixels. The sign is negative because the content moves against the bar.
  const double pixels = std::round(-16384 / (32767 / excess));
  // The offset is rounded twice, to whole pixels and then to hundredths of a millimetre; the
  // tolerance of 0.011 allows one step in the last decimal.
  EXPECT_NEAR(rig.view->getScrollOffset().x,
              std::round(convertCanvasUnits(int(pixels), CanvasConversion::PixelsToLogicalX)) / 100.0, 0.011);
  EXPECT_LT(rig.view->getScrollOffset().x, 0.0f);
  EXPECT_GE(rig.host.redraws, 1);
}

TEST(CanvasView, ZoomCommands) {
  // Fit rounds to two decimals: 800 pixels are about 211.7 mm, and 211.7 / 400 × 0.9 = 0.476 is
  // expected as 0.48. The square label starts at zoom 2 and still ends at 0.9, so the zoom before
  // has no influence.
  struct Row {
    const char* what;
    float labelW, labelH;
    int width, height;
    float zoomBefore, zoomAfter;
  } rows[] = {
      // 100 x 50 mm in 20000 x 15000 units: ratios 2 and 3, the smaller × 0.9.
      {"fit, wide canvas", 100, 50, 756, 567, 1.0f, 1.8f},
      {"fit, label larger than the canvas", 400, 300, 800, 600, 1.0f, 0.48f},
      {"fit, ties go to the height", 100, 100, 378, 378, 2.0f, 0.9f},
      {"actual size", 100, 50, 800, 600, 2.5f, 1.0f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    test::CanvasRig rig(labelOf(r.labelW, r.labelH), r.width, r.height);
    rig.view->setZoom(r.zoomBefore);
    // Both bars start away from the middle, so finding them at 16384 afterwards proves that the
    // command moved them.
    rig.host.bars[0] = 100;
    rig.host.bars[1] = 32000;
    // The row's name selects the command: renaming the "actual size" row would make it run the fit
    // instead.
    if (std::string(r.what) == "actual size")
      rig.view->zoomActualSize();
    else
      rig.view->zoomToFit();
    EXPECT_NEAR(rig.view->zoom(), r.zoomAfter, 1e-6);
    // Both end with the bars in the middle.
    EXPECT_EQ(rig.host.bars[0], 16384);
    EXPECT_EQ(rig.host.bars[1], 16384);
  }
}

TEST(CanvasView, SetZoomKeepsTheBarsAndTellsTheReadouts) {
  test::CanvasRig rig(labelOf(100, 50));
  float told = 0;
  rig.view->zoomChanged = [&](float z) { told = z; };
  rig.host.bars[0] = 1234;
  rig.host.bars[1] = 4321;
  // Counts are taken before the call, so that draws from setting up the rig don't enter the
  // comparison.
  const int redraws = rig.host.redraws, rulers = rig.host.rulerDraws;
  rig.view->setZoom(1.5f);
  EXPECT_FLOAT_EQ(told, 1.5f);
  EXPECT_FLOAT_EQ(rig.document().zoomFactor, 1.5f);
  EXPECT_EQ(rig.host.bars[0], 1234);
  EXPECT_EQ(rig.host.bars[1], 4321);
  EXPECT_EQ(rig.host.redraws, redraws + 1);
  EXPECT_EQ(rig.host.rulerDraws, rulers + 1);
  // Without an open label the zoom changes but nothing is redrawn.
  rig.document().documentOpen = 0;
  // The new zoom must still reach the document's zoomFactor, although the redraw count stays where
  // the first call left it.
  rig.view->setZoom(2.0f);
  EXPECT_EQ(rig.host.redraws, redraws + 1);
  EXPECT_FLOAT_EQ(rig.document().zoomFactor, 2.0f);
}

TEST(CanvasView, ZoomToRectangle) {
  // The deciding side of the 800 x 600 canvas is divided by that of the rectangle: 800 / 200 = 4
  // and 600 / 300 = 2. The zoom before counts too: from 2 the first rectangle reaches the limit of
  // 5, where from 1 it gives 4.
  struct Row {
    const char* what;
    float zoom;
    MmPoint c1, c2;
    float expected;
  } rows[] = {
      {"twice as wide as high uses the width", 1.0f, {100, 100}, {300, 200}, 4.0f},
      {"a square uses the height", 1.0f, {100, 100}, {400, 400}, 2.0f},
      {"corners in any order", 1.0f, {400, 400}, {100, 100}, 2.0f},
      {"stops at 5", 2.0f, {100, 100}, {300, 200}, 5.0f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    test::CanvasRig rig(labelOf(100, 50), 800, 600);
    rig.view->setZoom(r.zoom);
    rig.host.bars[0] = rig.host.bars[1] = 16384;
    rig.view->zoomToRectangle(r.c1, r.c2);
    EXPECT_NEAR(rig.view->zoom(), r.expected, 1e-6);
    // Bringing the rectangle into view moves the bars, and the horizontal one must stay between 0
    // and kScrollRange.
    EXPECT_GE(rig.host.bars[0], 0);
    EXPECT_LE(rig.host.bars[0], kScrollRange);
  }
}

// Where the arithmetic would divide by zero the view stays as it was.
TEST(CanvasView, DegenerateSizesKeepTheLastSaneView) {
  struct Row {
    const char* what;
    float labelW, labelH;
    int width, height;
  } rows[] = {{"zero-sized label", 0, 0, 800, 600}, {"zero-sized window", 100, 50, 0, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    test::CanvasRig rig(labelOf(r.labelW, r.labelH), r.width, r.height);
    // A zoom other than 1 is set first, so that a command falling back to a default would not pass
    // for one that kept the view.
    rig.view->setZoom(1.25f);
    rig.view->zoomToFit();
    EXPECT_FLOAT_EQ(rig.view->zoom(), 1.25f);
    // Equal corners give a rectangle without width or height, a zero divisor whatever the size of
    // label and window.
    rig.view->zoomToRectangle({10, 10}, {10, 10});
    EXPECT_FLOAT_EQ(rig.view->zoom(), 1.25f);
    rig.view->scrollBarsMoved();
    EXPECT_TRUE(std::isfinite(rig.view->getScrollOffset().x));
    EXPECT_TRUE(std::isfinite(rig.view->getScrollOffset().y));
    EXPECT_GT(rig.view->getScrollFactorX(), 0.0f);
    EXPECT_GT(rig.view->getScrollFactorY(), 0.0f);
  }
  test::CanvasRig rig(labelOf(100, 50));
  const MmPoint before = rig.view->getScrollOffset();
  rig.view->setZoom(0.0f);
  // NaN compares false with every number, so a plain test for zoom <= 0 would let it through; it
  // needs a case of its own beside zero.
  rig.view->setZoom(std::nanf(""));
  EXPECT_FLOAT_EQ(rig.view->zoom(), 1.0f);
  EXPECT_FLOAT_EQ(rig.view->getScrollOffset().x, before.x);
}

TEST(CanvasView, TinyZoomScrollsNoFurtherThanTheCanvas) {
  test::CanvasRig rig(labelOf(100, 50));
  rig.view->setZoom(1.0f);
  // 80000 units are about 3024 pixels at zoom 1, well beyond the 800 pixel canvas, so this factor
  // comes from a real excess. At 0.1 only about 302 pixels remain and the excess would be
  // negative.
  const float sane = rig.view->getScrollFactorX();
  // At 0.1 the design area is smaller than the canvas: the factor stays.
  rig.view->setZoom(0.1f);
  EXPECT_FLOAT_EQ(rig.view->getScrollFactorX(), sane);
  EXPECT_TRUE(std::isfinite(rig.view->getScrollOffset().x));
}

TEST(CanvasView, NormaliseRectangle) {
  // Each axis is sorted by itself, in place: x arrives reversed and is swapped, y is in order and
  // must stay.
  float x1 = 5, y1 = 1, x2 = 2, y2 = 4;
  CanvasView::normaliseRectangle(x1, y1, x2, y2);
  EXPECT_EQ((std::array<float, 4>{x1, y1, x2, y2}), (std::array<float, 4>{2, 1, 5, 4}));
}

}  // namespace
}  // namespace qb::render

namespace qb::render {
namespace {

// Counts what a page change tells the document's views.
class PageChangeViews : public viewstest::QuietDocumentViews {
 public:
  // The two notifications are counted apart, because an applied change must send exactly one of
  // each and a refused one neither.
  int redraws = 0, snapshots = 0;
  void documentChanged() override { ++redraws; }
  void documentEdited() override { ++snapshots; }
};

TEST(CanvasLabelPage, ChangesApplyOnlyWhatDiffers) {
  struct Row {
    const char* what;
    LabelPageChange change;
    bool applied;
    float width;
    int shape;
    float corner;
  };
  // A change carries only the fields that are set; the others leave the page alone, which is why
  // the wider row keeps shape 0 and corner 0.
  LabelPageChange sameWidth;
  sameWidth.width = 100.0f;
  LabelPageChange wider;
  wider.width = 120.0f;
  LabelPageChange rounded;
  rounded.shape = 2;
  rounded.cornerSize = 4.5f;
  LabelPageChange rectangle;
  rectangle.shape = 0;
  LabelPageChange textureColour;
  textureColour.textureColour = 0;
  // The colour equals the page's and would not count by itself; texture 3 against the page's 1 is
  // what makes this change apply.
  LabelPageChange textureWithColour;
  textureWithColour.texture = 3;
  textureWithColour.textureColour = 0;
  const Row rows[] = {
      {"the same width", sameWidth, false, 100, 0, 0},
      {"a new width", wider, true, 120, 0, 0},
      {"the rounded shape, always applied", rounded, true, 100, 2, 4.5f},
      {"the same shape", rectangle, false, 100, 0, 0},
      {"the same texture colour", textureColour, false, 100, 0, 0},
      {"a texture with its colour", textureWithColour, true, 100, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    document::LabelDocument doc;
    doc.labelPage.width = 100;
    doc.labelPage.height = 50;
    // The page already has shape 2 in the rounded row, so that row shows an equal rounded shape
    // being applied again. The other rows start from 0.
    doc.labelPage.shape = r.change.shape == 2 ? 2 : 0;
    doc.labelPage.texture = 1;
    test::CanvasRig rig(doc);
    PageChangeViews views;
    const bool applied = applyLabelPageChange(rig.document(), *rig.view, r.change, views, false);
    EXPECT_EQ(applied, r.applied);
    EXPECT_EQ(views.redraws, r.applied ? 1 : 0);
    EXPECT_EQ(views.snapshots, r.applied ? 1 : 0);
    EXPECT_FLOAT_EQ(rig.document().labelPage.width, r.width);
    EXPECT_EQ(rig.document().labelPage.shape, r.shape);
    EXPECT_FLOAT_EQ(rig.document().labelPage.cornerSize, r.corner);
  }
  // While the panel is filled, or without a label, nothing changes.
  test::CanvasRig rig(labelOf(100, 50));
  PageChangeViews views;
  // The wider page would apply in the loop above, so each refusal can only come from its guard:
  // first the flag with the label open, then the closed label with the flag off.
  EXPECT_FALSE(applyLabelPageChange(rig.document(), *rig.view, wider, views, true));
  rig.document().documentOpen = 0;
  EXPECT_FALSE(applyLabelPageChange(rig.document(), *rig.view, wider, views, false));
  EXPECT_FLOAT_EQ(rig.document().labelPage.width, 100.0f);
  EXPECT_EQ(views.redraws + views.snapshots, 0);
}

}  // namespace
}  // namespace qb::render
