// Selection marks: handle squares two pixels outside the box, their colour
// by the object's flags and type, two handles on a line, padlocks for a
// locked object, paragraph markers, the centre cross and the assistance
// lines; sizes in screen pixels at every zoom.

#include <gtest/gtest.h>

#include "render/canvas/canvas_units.h"
#include "render/canvas/selection_marks.h"

namespace qb::render {
namespace {

using document::LayerEntry;
using document::ObjectType;

int px(int pixels) { return convertCanvasUnits(pixels, CanvasConversion::PixelsToLogicalX); }

LayerEntry entryOf(ObjectType type) {
  LayerEntry e;
  e.object.setKind(type);
  e.object.points = {{{1000, 1000}, {3000, 2000}}};
  e.object.runtimeFlag = 1;
  return e;
}

std::optional<SelectionMarkLayout> marksOf(const LayerEntry& entry, double zoom = 1.0, int style = 0,
                                           InPlaceEditorState editor = {}, float lineHeight = 0) {
  static CanvasSettings settings;
  settings.assistanceLineStyle = style;
  document::LabelDocument doc;
  doc.objectList = {entry};
  SelectionMarkInput in{doc, {0, 0}, zoom, settings, editor, 20000, 15000, lineHeight};
  return layoutSelectionMarks(in, 1);
}

TEST(CanvasMarks, ColourByFlagsAndType) {
  struct Row {
    ObjectType type;
    int nonPrinting, hidden;
    platform::gdi::Rgb colour;
  } rows[] = {{ObjectType::Rectangle, 0, 0, 0x800000}, {ObjectType::Barcode, 0, 0, 0x008000},
              {ObjectType::Code2D, 0, 0, 0x008000},    {ObjectType::Code2D, 0, 1, 0xC0C0C0},
              {ObjectType::Barcode, 1, 1, 0x0000FF},   {ObjectType::Text, 1, 0, 0x0000FF}};
  for (const Row& r : rows) {
    LayerEntry e = entryOf(r.type);
    e.nonPrinting = r.nonPrinting;
    e.hidden = r.hidden;
    EXPECT_EQ(markColourOf(e), r.colour);
  }
}

TEST(CanvasMarks, EightHandlesTwoPixelsOutsideTheBoxAtEveryZoom) {
  for (double zoom : {1.0, 2.5}) {
    SCOPED_TRACE(zoom);
    const auto l = marksOf(entryOf(ObjectType::Rectangle), zoom);
    ASSERT_TRUE(l);
    ASSERT_EQ(l->handles.size(), 8u);
    const int x1 = int(1000 * zoom), y1 = int(1000 * zoom), x2 = int(3000 * zoom);
    // Top-left, then top-right, as the hit test numbers them 1 and 3.
    EXPECT_EQ(l->handles[0], (platform::gdi::Rect{x1 - px(10), y1 - px(10), x1 - px(2), y1 - px(2)}));
    EXPECT_EQ(l->handles[1], (platform::gdi::Rect{x2 + px(2), y1 - px(10), x2 + px(10), y1 - px(2)}));
    for (const auto& h : l->handles) EXPECT_EQ(h.right - h.left, px(8));
    EXPECT_TRUE(l->cross);
    EXPECT_EQ(l->crossPenWidth, px(2));
    EXPECT_FLOAT_EQ(l->handleBox.x1, float(x1));
  }
}

TEST(CanvasMarks, TypesThatDifferFromTheEightHandles) {
  // A line: two squares centred on its ends, nothing else.
  auto line = marksOf(entryOf(ObjectType::Line));
  ASSERT_TRUE(line);
  ASSERT_EQ(line->handles.size(), 2u);
  EXPECT_EQ(line->handles[1], (platform::gdi::Rect{3000 - px(4), 2000 - px(4), 3000 + px(4), 2000 + px(4)}));
  EXPECT_FALSE(line->cross);
  // Texts, paragraphs and data sources get no cross; a failed code neither.
  for (ObjectType t : {ObjectType::Text, ObjectType::Paragraph, ObjectType::DataSource})
    EXPECT_FALSE(marksOf(entryOf(t))->cross);
  LayerEntry failed = entryOf(ObjectType::Code2D);
  failed.object.runtimeFlag = 0;
  EXPECT_FALSE(marksOf(failed)->cross);
  EXPECT_TRUE(marksOf(entryOf(ObjectType::Code2D))->cross);
  // A box 7 units or less across gets no cross.
  LayerEntry thin = entryOf(ObjectType::Rectangle);
  thin.object.points[1].x = 1007;
  EXPECT_FALSE(marksOf(thin)->cross);
  // A data source is marked around its 24-pixel picture.
  const auto source = marksOf(entryOf(ObjectType::DataSource));
  EXPECT_FLOAT_EQ(source->handleBox.x2 - source->handleBox.x1, float(px(24)));
  EXPECT_TRUE(source->assistanceLines.empty());
  // A locked object keeps the squares' places for its padlocks, without cross.
  LayerEntry locked = entryOf(ObjectType::Rectangle);
  locked.locked = 1;
  const auto padlocks = marksOf(locked);
  EXPECT_TRUE(padlocks->locked);
  EXPECT_EQ(padlocks->handles.size(), 8u);
  EXPECT_FALSE(padlocks->cross);
  // An index outside the list marks nothing.
  document::LabelDocument doc;
  CanvasSettings settings;
  EXPECT_FALSE(layoutSelectionMarks({doc, {}, 1.0, settings, {}, 0, 0, 0}, 1));
}

TEST(CanvasMarks, ParagraphMarkersShowWhetherTheTextFits) {
  LayerEntry p = entryOf(ObjectType::Paragraph);
  p.object.paragraph().lines = {"a", "b", "c"};
  // Box 1000 high: three lines of 300 fit, of 400 do not.
  EXPECT_EQ(marksOf(p, 1.0, 0, {}, 300)->bottomMarker, ParagraphMarker::Bottom);
  EXPECT_EQ(marksOf(p, 1.0, 0, {}, 400)->bottomMarker, ParagraphMarker::Overflow);
  EXPECT_EQ(marksOf(p, 1.0, 0, {}, 300)->topMarker, ParagraphMarker::Top);
  // With the editor open its lines against its height decide.
  EXPECT_EQ(marksOf(p, 1.0, 0, {true, 40, 4}, 400)->bottomMarker, ParagraphMarker::Overflow);
  EXPECT_EQ(marksOf(p, 1.0, 0, {true, 400, 1}, 400)->bottomMarker, ParagraphMarker::Bottom);
  p.hidden = 1;
  EXPECT_EQ(marksOf(p, 1.0, 0, {}, 400)->bottomMarker, ParagraphMarker::None);
}

TEST(CanvasMarks, AssistanceLines) {
  const int W = 20000, H = 15000;
  using L = std::vector<std::array<int, 4>>;
  const auto lines = [](const SelectionMarkLayout& l) {
    L out;
    for (const MarkLine& m : l.assistanceLines) out.push_back({m.from.x, m.from.y, m.to.x, m.to.y});
    return out;
  };
  EXPECT_EQ(lines(*marksOf(entryOf(ObjectType::Rectangle), 1.0, 1)),
            (L{{0, 1000, W, 1000}, {1000, 0, 1000, H}}));
  EXPECT_EQ(lines(*marksOf(entryOf(ObjectType::Rectangle), 1.0, 2)),
            (L{{0, 1000, W, 1000}, {1000, 0, 1000, H}, {0, 1969, W, 1969}, {2969, 0, 2969, H}}));
  EXPECT_EQ(lines(*marksOf(entryOf(ObjectType::Circle), 1.0, 3)),
            (L{{0, 1000, 2969, 1000}, {1000, 0, 1000, 1969}, {0, 1969, 2969, 1969}, {2969, 0, 2969, 1969}}));
  EXPECT_TRUE(marksOf(entryOf(ObjectType::Rectangle), 1.0, 0)->assistanceLines.empty());
  EXPECT_TRUE(marksOf(entryOf(ObjectType::Rectangle), 1.0, 1, {true, 10, 1})->assistanceLines.empty());
}

}  // namespace
}  // namespace qb::render
