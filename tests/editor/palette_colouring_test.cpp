// The palette's colours on the selection: which field of each kind takes
// colour A and colour B, the refusals (no colour for text and symbols, a
// locked object), and the one redraw and snapshot of a change.
#include <gtest/gtest.h>

#include <functional>

#include "support/panel_test_base.h"

namespace qb::editortest {
namespace {

using document::LabelObject;
using document::LayerEntry;

// Stands for no colour. The top byte lies outside the 24 bits of a colour, and the literal does
// not fit a signed 32-bit integer, so it is cast and comes out negative.
constexpr std::int32_t kNone = static_cast<std::int32_t>(0xFF000000u);
constexpr std::int32_t kRed = 0x0000FF;
// The colour fields under test start with this value, so one that the palette left alone can be
// told from one that it set.
constexpr std::int32_t kOld = 0x123456;

using Read = std::function<std::vector<std::int32_t>(const LabelObject&)>;

struct ColourCase {
  const char* name;
  int type;
  // Runs on the coloured object before the palette does, for rows that need text shown or a
  // gradient direction.
  std::function<void(LabelObject&)> prepare;
  // std::nullopt means that this colour was not picked, which differs from kNone, where the pick
  // itself is no colour.
  std::optional<std::int32_t> a, b;
  bool changes;  // redraw and snapshot
  Read read;
  std::vector<std::int32_t> expected;
};

// Rows without preparation need a callable too, since calling an empty std::function throws.
void noPreparation(LabelObject&) {}

// For the kinds with two sides, colour A goes to the fill, bars or modules and colour B to the
// border or background. Several rows read a neighbouring field as well and expect kOld there,
// which catches a colour written too widely.
const ColourCase kCases[] = {
    {"rectangle fill",
     3,
     noPreparation,
     kRed,
     std::nullopt,
     true,
     [](const LabelObject& o) {
       return std::vector{o.rectangle().fillColour, o.rectangle().borderColour};
     },
     {kRed, kOld}},
    {"rectangle transparent fill",
     3,
     noPreparation,
     kNone,
     std::nullopt,
     true,
     [](const LabelObject& o) {
       return std::vector{o.rectangle().fillColour, o.rectangle().borderColour};
     },
     {kNone, kOld}},
    {"circle border",
     2,
     noPreparation,
     std::nullopt,
     kRed,
     true,
     [](const LabelObject& o) {
       return std::vector{o.circle().fillColour, o.circle().borderColour};
     },
     {kOld, kRed}},
    {"barcode bars and text",
     8,
     noPreparation,
     kRed,
     std::nullopt,
     true,
     [](const LabelObject& o) {
       // Colour A reaches the bars and the printed text together; the background keeps its own.
       return std::vector{o.barcode().barColour, o.barcode().textColour, o.barcode().backgroundColour};
     },
     {kRed, kRed, kOld}},
    {"barcode refuses no colour",
     8,
     noPreparation,
     kNone,
     std::nullopt,
     false,
     [](const LabelObject& o) { return std::vector{o.barcode().barColour}; },
     {kOld}},
    {"text refuses no colour",
     10,
     noPreparation,
     kNone,
     std::nullopt,
     false,
     [](const LabelObject& o) { return std::vector{o.text().textColour}; },
     {kOld}},
    {"code with hidden text",
     14,
     noPreparation,
     kRed,
     std::nullopt,
     true,
     [](const LabelObject& o) {
       // The text takes a colour just while it is shown: its show flag is off here, so the text
       // stays old, and the next row turns it on and sees both backgrounds change.
       return std::vector{o.code2d().moduleColour, o.code2d().textSettings.colour};
     },
     {kRed, kOld}},
    {"code with shown text",
     14,
     [](LabelObject& o) { o.code2d().textSettings.show = 1; },
     std::nullopt,
     kRed,
     true,
     [](const LabelObject& o) {
       return std::vector{o.code2d().backgroundColour, o.code2d().textSettings.background};
     },
     {kRed, kRed}},
    {"plain gradient keeps both equal",
     4,
     noPreparation,
     std::nullopt,
     kRed,
     true,
     [](const LabelObject& o) { return o.gradient().colours; },
     {kRed, kRed}},
    {"gradient second colour",
     4,
     [](LabelObject& o) { o.gradient().direction = 2; },
     std::nullopt,
     kRed,
     true,
     [](const LabelObject& o) { return o.gradient().colours; },
     {kOld, kRed}},
    // A line ignores colour A but still counts as a change.
    {"line ignores A",
     1,
     noPreparation,
     kRed,
     std::nullopt,
     true,
     [](const LabelObject& o) { return std::vector{o.line().colour}; },
     {kOld}},
    {"line colour",
     1,
     noPreparation,
     std::nullopt,
     kRed,
     true,
     [](const LabelObject& o) { return std::vector{o.line().colour}; },
     {kRed}},
    {"picture see-through colour",
     7,
     noPreparation,
     std::nullopt,
     kNone,
     true,
     [](const LabelObject& o) { return std::vector{o.picture().transparentColour}; },
     {kNone}},
};

LayerEntry colouredEntry(int type) {
  LayerEntry e;
  LabelObject& o = e.object;
  // The kind comes first, because recordIf gives null for a record the object does not hold; one
  // of the blocks below applies.
  o.setKind(document::objectTypeOf(type));
  std::vector<std::int32_t*> colours;
  if (auto* r = o.recordIf<document::ObjectType::Rectangle>()) colours = {&r->fillColour, &r->borderColour};
  if (auto* c = o.recordIf<document::ObjectType::Circle>()) colours = {&c->fillColour, &c->borderColour};
  if (auto* b = o.recordIf<document::ObjectType::Barcode>())
    colours = {&b->barColour, &b->textColour, &b->backgroundColour};
  if (auto* t = o.recordIf<document::ObjectType::Text>()) colours = {&t->textColour};
  if (auto* q = o.recordIf<document::ObjectType::Code2D>())
    colours = {&q->moduleColour, &q->backgroundColour, &q->textSettings.colour, &q->textSettings.background};
  if (auto* l = o.recordIf<document::ObjectType::Line>()) colours = {&l->colour};
  if (auto* p = o.recordIf<document::ObjectType::Picture>()) colours = {&p->transparentColour};
  for (std::int32_t* c : colours) *c = kOld;
  // The gradient keeps its colours in a list, which is given its two entries here instead of being
  // filled through pointers.
  if (auto* g = o.recordIf<document::ObjectType::FilledRectangle>()) g->colours = {kOld, kOld};
  return e;
}

class PaletteColouringTest : public PanelLogicTest {};

TEST_F(PaletteColouringTest, EachKindTakesTheColoursInItsOwnFields) {
  for (const ColourCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // The counters are compared with 1 or 0 per row but not cleared in this loop, so the check
    // depends on emptyDocument() setting them back.
    emptyDocument();
    doc.objectList.push_back(colouredEntry(c.type));
    c.prepare(doc.objectList[0].object);
    doc.currentObject = 1;
    editor.applyPaletteColour(c.a, c.b);
    EXPECT_EQ(c.read(doc.objectList[0].object), c.expected);
    EXPECT_EQ(views.redraws, c.changes ? 1 : 0);
    EXPECT_EQ(views.snapshots, c.changes ? 1 : 0);
  }
}

TEST_F(PaletteColouringTest, ASelectionIsRecolouredAsOneStep) {
  emptyDocument();
  doc.objectList.push_back(colouredEntry(2));
  doc.objectList.push_back(colouredEntry(3));
  doc.selection = {1, 2};
  editor.applyPaletteColour(kRed, std::nullopt);
  EXPECT_EQ(doc.objectList[0].object.circle().fillColour, kRed);
  EXPECT_EQ(doc.objectList[1].object.rectangle().fillColour, kRed);
  EXPECT_EQ(views.snapshots, 1);
  // A member that refuses no colour refuses it for the whole selection.
  doc.objectList.push_back(colouredEntry(10));
  doc.selection = {1, 2, 3};
  editor.applyPaletteColour(kNone, std::nullopt);
  EXPECT_EQ(doc.objectList[0].object.circle().fillColour, kRed);
  // Still the one from the first call: circle and rectangle could take no colour, but the text
  // cannot, and nothing is applied.
  EXPECT_EQ(views.snapshots, 1);
}

TEST_F(PaletteColouringTest, LockedObjectsKeepTheirColours) {
  emptyDocument();
  doc.objectList.push_back(colouredEntry(3));
  doc.objectList.push_back(colouredEntry(3));
  doc.objectList[1].locked = 1;
  doc.currentObject = 2;
  // Object 2 is locked and current, so the call is refused. The mixed selection that follows is
  // refused too, and object 1, which is free, keeps its border.
  editor.applyPaletteColour(kRed, std::nullopt);
  doc.currentObject = 0;
  doc.selection = {1, 2};
  editor.applyPaletteColour(std::nullopt, kRed);
  EXPECT_EQ(doc.objectList[0].object.rectangle().borderColour, kOld);
  EXPECT_EQ(doc.objectList[1].object.rectangle().fillColour, kOld);
  EXPECT_EQ(views.redraws, 0);
  EXPECT_EQ(views.snapshots, 0);
}

TEST_F(PaletteColouringTest, NothingSelectedDoesNothing) {
  emptyDocument();
  doc.objectList.push_back(colouredEntry(3));
  // The object is in the list, but neither currentObject nor selection names it, so the palette
  // has no target.
  editor.applyPaletteColour(kRed, std::nullopt);
  EXPECT_EQ(doc.objectList[0].object.rectangle().fillColour, kOld);
  EXPECT_EQ(views.snapshots, 0);
}

}  // namespace
}  // namespace qb::editortest
