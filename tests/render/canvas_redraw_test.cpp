// The master redraw: its steps in order, the clean picture on the backing
// canvas, guides over every object, the selected guide and the marks on the
// visible canvas only, array order for overlaps, and the symbol cache.

#include <gtest/gtest.h>

#include "barcode/twod/two_d_symbologies.h"
#include "document/content_modes.h"
#include "support/canvas_rig.h"

namespace qb::render {
namespace {

using document::LayerEntry;
using document::ObjectType;

// Runs the editor's redrawCanvas on a rig with a work, a backing and a visible canvas, then checks
// either the steps reported to an observer or the pixels left on each canvas. The picture is
// composed on the work canvas and presented to the other two; the selected guide and the selection
// marks are then added to the visible one alone. Objects and guides are numbered from 1 in the
// steps and in the selection. Later tests change the document between redraws of one rig to see
// what is computed again and what is kept.
struct Step {
  RedrawStep step;
  int index;
  bool operator==(const Step&) const = default;
};

std::vector<Step> record(test::CanvasRig& rig) {
  std::vector<Step> steps;
  // The observer writes into the local vector by reference, so it must be removed again before
  // this function returns; a later redraw would otherwise write to a vector that is gone.
  rig.editor->observer = [&](RedrawStep s, int i) { steps.push_back({s, i}); };
  rig.editor->redrawCanvas();
  rig.editor->observer = nullptr;
  return steps;
}

// Border and fill share one colour, so a pixel anywhere in the box identifies the object it
// belongs to.
LayerEntry box(float x1, float y1, float x2, float y2, int fill) {
  LayerEntry e;
  e.object.setKind(ObjectType::Rectangle);
  e.object.points = {{{x1, y1}, {x2, y2}}};
  e.object.rectangle().penStyle = 1;
  e.object.rectangle().borderColour = fill;
  e.object.rectangle().fillColour = fill;
  e.object.rectangle().hatchStyle = 1;
  return e;
}

document::LabelDocument threeBoxes() {
  document::LabelDocument doc;
  doc.labelPage.width = 60;
  doc.labelPage.height = 40;
  doc.labelPage.backgroundColour = 0xFFFFFF;
  doc.labelPage.texture = 1;
  // The second box lies wholly inside the first, and the third overlaps the first between 2000 and
  // 3000 both ways, so list order decides what is seen there.
  doc.objectList = {box(500, 500, 3000, 3000, 0x0000FF), box(1000, 1000, 2000, 2000, 0x00FF00),
                    box(2000, 2000, 4000, 3500, 0xFF0000)};
  doc.guideLines = {{1, 1500}, {0, 2500}};
  return doc;
}

// Depends on the view's present zoom and origin, so it has to be called again after either
// changes.
QPoint pixelOf(test::CanvasRig& rig, float x, float y) {
  const MmPoint o = rig.view->canvasOrigin();
  const double z = rig.view->zoom(), ppu = 96.0 / 2540.0;
  return {int((x * z + o.x) * ppu), int((y * z + o.y) * ppu)};
}

TEST(CanvasRedraw, StepsInOrder) {
  test::CanvasRig rig(threeBoxes());
  // Object 2 is hidden and gets no step at all. The current object 1 and the selected object 3
  // come from different fields, yet both receive marks.
  rig.document().objectList[1].hidden = 1;
  rig.document().currentObject = 1;
  rig.document().selection = {3};
  using S = RedrawStep;
  EXPECT_EQ(record(rig), (std::vector<Step>{{S::ClearWork, 0},
                                            {S::LabelPage, 0},
                                            {S::Values, 0},
                                            {S::Object, 1},
                                            {S::Object, 3},
                                            {S::Guide, 1},
                                            {S::Guide, 2},
                                            {S::Present, 0},
                                            {S::Marks, 1},
                                            {S::Marks, 3}}));
  // A selected guide replaces every mark and is itself not drawn on the work canvas.
  rig.editor->editing().selectedGuide = 2;
  EXPECT_EQ(record(rig), (std::vector<Step>{{S::ClearWork, 0},
                                            {S::LabelPage, 0},
                                            {S::Values, 0},
                                            {S::Object, 1},
                                            {S::Object, 3},
                                            {S::Guide, 1},
                                            {S::Present, 0},
                                            {S::SelectedGuide, 2}}));
  // A selected guide beyond the list draws neither guide nor marks.
  rig.editor->editing().selectedGuide = 7;
  const auto steps = record(rig);
  // The document has two guides, so 7 matches none; the marks stay away all the same, which leaves
  // Present as the last step.
  EXPECT_EQ(steps.back(), (Step{S::Present, 0}));
}

TEST(CanvasRedraw, CombinedPassesRunOnlyWhenAVisibleObjectNeedsThem) {
  document::LabelDocument doc = threeBoxes();
  LayerEntry text;
  text.object.setKind(ObjectType::Text);
  text.object.text().contentMode = static_cast<int>(document::TextContentMode::Combined);
  doc.objectList.push_back(text);
  test::CanvasRig rig(doc);
  auto has = [](const std::vector<Step>& steps) {
    for (const Step& s : steps)
      if (s.step == RedrawStep::CombinedValues) return true;
    return false;
  };
  EXPECT_TRUE(has(record(rig)));
  // The same combined text is still in the list, but hidden it no longer causes the extra step.
  rig.document().objectList.back().hidden = 1;
  EXPECT_FALSE(has(record(rig)));
}

TEST(CanvasRedraw, BackingCanvasKeepsThePictureWithoutMarks) {
  test::CanvasRig rig(threeBoxes());
  rig.document().currentObject = 1;
  rig.editor->redrawCanvas();
  // Backing and work must match exactly, while the visible canvas differs by the marks of object
  // 1.
  EXPECT_EQ(rig.backing.image(), rig.work.image());
  EXPECT_NE(rig.visible.image(), rig.backing.image());
  // The top-left handle: navy, 2 to 10 pixels outside the box corner.
  const QPoint corner = pixelOf(rig, 500, 500);
  // Six pixels out is the middle of the handle, well away from its edges.
  EXPECT_EQ(rig.visible.pixel(corner.x() - 6, corner.y() - 6), 0x800000u);
  EXPECT_NE(rig.backing.pixel(corner.x() - 6, corner.y() - 6), 0x800000u);
  // Without a selection the three pictures agree.
  rig.document().currentObject = 0;
  rig.editor->redrawCanvas();
  EXPECT_EQ(rig.visible.image(), rig.backing.image());
}

TEST(CanvasRedraw, LaterObjectsCoverEarlierOnesAndGuidesCoverAll) {
  test::CanvasRig rig(threeBoxes());
  rig.editor->redrawCanvas();
  // The point (1500, 1200) lies in boxes 1 and 2 and shows the second; (2500, 2200) lies in 1 and
  // 3 and shows the third; (700, 2800) lies in the first alone. Canvas pixels hold red in the
  // lowest byte, so 0x0000FF is red.
  EXPECT_EQ(rig.visible.pixel(pixelOf(rig, 1500, 1200).x(), pixelOf(rig, 1500, 1200).y()), 0x00FF00u);
  EXPECT_EQ(rig.visible.pixel(pixelOf(rig, 2500, 2200).x(), pixelOf(rig, 2500, 2200).y()), 0xFF0000u);
  EXPECT_EQ(rig.visible.pixel(pixelOf(rig, 700, 2800).x(), pixelOf(rig, 700, 2800).y()), 0x0000FFu);
  // The vertical guide at 15 mm crosses the whole canvas in the guide pen's colour.
  const int x = pixelOf(rig, 1500, 0).x();
  int purple = 0;
  for (int y = 0; y < rig.visible.heightPixels(); ++y) purple += rig.visible.pixel(x, y) == 0x800080u;
  // Only a third of the column is asked for, because the guide leaves gaps: the green pixel
  // checked above lies in this same column.
  EXPECT_GT(purple, rig.visible.heightPixels() / 3);
}

TEST(CanvasRedraw, SelectedGuideIsCyanOnTheVisibleCanvasOnly) {
  test::CanvasRig rig(threeBoxes());
  rig.editor->editing().selectedGuide = 2;
  rig.editor->redrawCanvas();
  // Guide 2 is the horizontal one at 2500, so one pixel row is scanned across both canvases.
  const int y = pixelOf(rig, 0, 2500).y();
  int cyanVisible = 0, cyanBacking = 0;
  for (int x = 0; x < rig.visible.widthPixels(); ++x) {
    cyanVisible += rig.visible.pixel(x, y) == 0xFFFF00u;
    cyanBacking += rig.backing.pixel(x, y) == 0xFFFF00u;
  }
  EXPECT_GT(cyanVisible, rig.visible.widthPixels() / 3);
  // The backing canvas must hold no trace of the highlight, since it keeps the picture free of
  // selection marks.
  EXPECT_EQ(cyanBacking, 0);
}

TEST(CanvasRedraw, EmptyLabelShowsThePageAndItsShadow) {
  document::LabelDocument doc = threeBoxes();
  doc.objectList.clear();
  doc.guideLines.clear();
  test::CanvasRig rig(doc);
  rig.editor->redrawCanvas();
  // Four pixels beyond the right edge falls inside the shadow strip, while the same distance to
  // the left is plain canvas background.
  const QRect page = rig.labelPixels();
  EXPECT_EQ(rig.visible.pixel(page.center().x(), page.center().y()), 0xFFFFFFu);
  // Shadow: 200 canvas units (about 7 pixels) right of and below the page.
  EXPECT_EQ(rig.visible.pixel(page.right() + 4, page.center().y()), rig.settings.shadowColour);
  EXPECT_EQ(rig.visible.pixel(page.left() - 4, page.center().y()), rig.settings.canvasBackground);
}

TEST(CanvasRedraw, TableLeavesNoTrace) {
  document::LabelDocument doc = threeBoxes();
  doc.objectList.clear();
  test::CanvasRig empty(doc);
  empty.editor->redrawCanvas();
  // The picture without objects is kept from the same rig, so zoom and origin are equal and the
  // two images can be compared pixel for pixel.
  const QImage before = empty.visible.image();
  LayerEntry table;
  table.object.setKind(ObjectType::Table);
  table.object.points = {{{0, 0}, {3000, 3000}}};
  empty.document().objectList = {table};
  empty.editor->redrawCanvas();
  EXPECT_EQ(empty.visible.image(), before);
}

TEST(CanvasRedraw, PendingAreaCentrePickIsDisarmed) {
  test::CanvasRig rig(threeBoxes());
  int erased = 0, cursor = 0;
  rig.editor->eraseRubberFrames = [&] { ++erased; };
  rig.editor->setCanvasCursor = [&](int c) { cursor = c; };
  // Tool mode 3 falls back to 2 on a redraw, erasing the rubber frames once and setting cursor 1.
  // Mode 1 passes through the second redraw untouched, and the erase count stays at 1.
  rig.editor->editing().toolMode = 3;
  rig.editor->redrawCanvas();
  EXPECT_EQ(rig.editor->editing().toolMode, 2);
  EXPECT_EQ(erased, 1);
  EXPECT_EQ(cursor, 1);
  rig.editor->editing().toolMode = 1;
  rig.editor->redrawCanvas();
  EXPECT_EQ(rig.editor->editing().toolMode, 1);
  EXPECT_EQ(erased, 1);
}

LayerEntry qr(const std::string& data) {
  LayerEntry e;
  e.object.setKind(ObjectType::Code2D);
  // This box is only a starting size; once the symbol is encoded, a redraw replaces it with the
  // measured one.
  e.object.points = {{{500, 500}, {2500, 2500}}};
  auto& c = e.object.code2d();
  c.symbology = barcode::Symbology::QrCode;
  c.data = data;
  c.moduleSize = 20;
  c.moduleColour = 0;
  c.backgroundColour = 0xFFFFFF;
  c.qr.version = 1;
  c.qr.startMode = 9;
  c.qr.mask = -1;
  return e;
}

TEST(CanvasRedraw, CodesAreEncodedOnlyWhenTheirContentChanges) {
  document::LabelDocument doc = threeBoxes();
  doc.objectList = {qr("first")};
  test::CanvasRig rig(doc);
  rig.editor->redrawCanvas();
  const int encoded = rig.editor->symbolCache().encodings;
  EXPECT_EQ(encoded, 1);
  EXPECT_EQ(rig.document().objectList[0].object.runtimeFlag, 1);
  // The box follows the symbol: 21 modules of 20 mils.
  EXPECT_NEAR(rig.document().objectList[0].object.points[1].x - 500, 21 * 20 * 2.54, 1.0);
  // Rotation, colour and zoom change only how the symbol is drawn, so the cached encoding must
  // serve again; new data costs exactly one more encoding.
  rig.document().objectList[0].object.code2d().rotation = 90;
  rig.document().objectList[0].object.code2d().moduleColour = 0x800000;
  rig.view->setZoom(2.0f);
  rig.editor->redrawCanvas();
  EXPECT_EQ(rig.editor->symbolCache().encodings, encoded);
  rig.document().objectList[0].object.code2d().data = "second";
  rig.editor->redrawCanvas();
  EXPECT_EQ(rig.editor->symbolCache().encodings, encoded + 1);
}

// A code whose data failed shows its failure picture only until the data
// is corrected.
TEST(CanvasRedraw, FailedCodeShowsItsSymbolOnceTheDataIsCorrected) {
  document::LabelDocument doc = threeBoxes();
  doc.objectList = {qr(std::string(4000, 'x'))};  // more than any QR Code holds
  test::CanvasRig rig(doc);
  rig.editor->redrawCanvas();
  EXPECT_EQ(rig.document().objectList[0].object.runtimeFlag, 0);
  // A failed code keeps its box from 500 to 2500, so its middle is still at 1500.
  const QPoint middle = pixelOf(rig, 1500, 1500);
  // The failure icon is red in the middle of the box.
  const std::uint32_t icon = rig.visible.pixel(middle.x() - 5, middle.y());
  // Red is the lowest byte and blue the third, so a high first and a low third value mean red.
  // Ranges are used because the icon's exact shade is not the point.
  EXPECT_GT(icon & 0xFF, 0xC0u);
  EXPECT_LT((icon >> 16) & 0xFF, 0x60u);
  rig.document().objectList[0].object.code2d().data = "ok";
  rig.editor->redrawCanvas();
  EXPECT_EQ(rig.document().objectList[0].object.runtimeFlag, 1);
  // A further redraw with unchanged data must keep the success and not bring the earlier failure
  // back.
  rig.editor->redrawCanvas();
  EXPECT_EQ(rig.document().objectList[0].object.runtimeFlag, 1);
}

TEST(CanvasRedraw, MeasuredGeometryDoesNotMarkTheDocumentModified) {
  test::CanvasRig rig(test::everyObjectLabel());
  // A redraw writes measured boxes and flags back into the document. That is not an edit by the
  // user, so the modified mark must stay 0, on the first redraw and on a repeated one.
  rig.document().documentModified = 0;
  rig.editor->redrawCanvas();
  rig.editor->redrawCanvas();
  EXPECT_EQ(rig.document().documentModified, 0);
}

}  // namespace
}  // namespace qb::render
