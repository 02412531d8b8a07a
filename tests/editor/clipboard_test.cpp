// The internal clipboard and duplicating: what copy and cut put in it,
// what paste appends under which names, what clearing leaves, and the
// duplicate offset's staircase. The document keeps the current object or
// a selection list, never both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/panel_test_base.h"

namespace qb::editortest {
namespace {

using document::DocPoint;
using document::LayerEntry;
using Indices = std::vector<std::int32_t>;

class ClipboardTest : public PanelLogicTest {
 protected:
  void SetUp() override {
    PanelLogicTest::SetUp();
    emptyDocument();
  }
  // A rectangle named with the rectangle prefix and a number.
  int rectangle(int number, DocPoint a = {1000, 1000}, DocPoint b = {3000, 2000}) {
    LayerEntry e;
    e.name = platform::gbk("□矩形") + std::to_string(number);
    e.object.setKind(document::ObjectType::Rectangle);
    e.object.points = {a, b};
    doc.objectList.push_back(e);
    return int(doc.objectList.size());
  }
  std::string nameOf(int index) const { return doc.objectList[size_t(index - 1)].name; }
  static std::string rect(int n) { return platform::gbk("□矩形") + std::to_string(n); }
};

TEST_F(ClipboardTest, CopyOneThenPasteItUnderFreshNames) {
  rectangle(1);
  rectangle(2);
  doc.currentObject = 1;
  EXPECT_EQ(editor.copySelection(), 1);
  EXPECT_EQ(views.snapshots, 0);
  EXPECT_EQ(editor.hasClipboardContent(), 1);
  EXPECT_EQ(editor.pasteClipboard(), 1);
  ASSERT_EQ(doc.objectList.size(), 3u);
  EXPECT_EQ(nameOf(3), rect(3));
  EXPECT_EQ(doc.objectList[2].object.points, doc.objectList[0].object.points) << "exactly on its source";
  EXPECT_EQ(doc.currentObject, 3);
  EXPECT_EQ(editor.pasteClipboard(), 1);
  EXPECT_EQ(nameOf(4), rect(4));
}

TEST_F(ClipboardTest, PastingSeveralLeavesOnlyTheSelection) {
  rectangle(1);
  rectangle(2);
  rectangle(3);
  doc.selection = {3, 1};
  EXPECT_EQ(editor.copySelection(), 1);
  EXPECT_EQ(editor.clipboardObjects.size(), 2u);
  EXPECT_EQ(editor.clipboardObjects[0].name, rect(3)) << "in selection order";
  // One object current beside the old selection, as a single paste left it.
  doc.selection.clear();
  doc.currentObject = 2;
  EXPECT_EQ(editor.pasteClipboard(), 1);
  EXPECT_EQ(doc.selection, (Indices{4, 5}));
  EXPECT_EQ(doc.currentObject, 0) << "the current object is dropped: a move would shift it twice";
  EXPECT_EQ(nameOf(4), rect(4));
  EXPECT_EQ(nameOf(5), rect(5));
}

TEST_F(ClipboardTest, RefusedCopiesKeepTheClipboard) {
  rectangle(1);
  rectangle(2);
  doc.currentObject = 1;
  ASSERT_EQ(editor.copySelection(), 1);
  const LayerEntry held = editor.clipboardObject;
  doc.objectList[1].locked = 1;
  doc.currentObject = 2;
  EXPECT_EQ(editor.copySelection(), 0);
  doc.currentObject = 0;
  doc.selection = {1, 2};
  EXPECT_EQ(editor.copySelection(), 0);
  EXPECT_EQ(editor.clipboardObject, held);
  EXPECT_TRUE(editor.clipboardObjects.empty());
  // A paragraph edited in place is neither copied nor pasted over.
  doc.selection.clear();
  doc.objectList[0].object.setKind(document::ObjectType::Paragraph);
  doc.currentObject = 1;
  textEditor.shown = true;
  EXPECT_EQ(editor.copySelection(), 0);
  EXPECT_EQ(editor.pasteClipboard(), 0);
}

TEST_F(ClipboardTest, CutRemovesAndARefusedCutChangesNothing) {
  rectangle(1);
  rectangle(2);
  rectangle(3);
  doc.selection = {3, 1};
  ASSERT_EQ(editor.copySelection(), 1);
  // Refused: a locked member. The label and the clipboard stay.
  doc.objectList[0].locked = 1;
  EXPECT_EQ(editor.cutSelection(), 0);
  EXPECT_EQ(doc.objectList.size(), 3u);
  EXPECT_EQ(editor.clipboardObjects.size(), 2u) << "a refused cut keeps the clipboard";
  EXPECT_EQ(views.redraws, 0);
  // Cut: the copies from the bottom of the drawing order up, the objects gone.
  doc.objectList[0].locked = 0;
  doc.selection = {3, 1};
  EXPECT_EQ(editor.cutSelection(), 1);
  ASSERT_EQ(doc.objectList.size(), 1u);
  EXPECT_EQ(nameOf(1), rect(2));
  ASSERT_EQ(editor.clipboardObjects.size(), 2u);
  EXPECT_EQ(editor.clipboardObjects[0].name, rect(1));
  EXPECT_EQ(doc.selection, Indices{});
  EXPECT_EQ(doc.currentObject, 0);
  // Pasted back, they take their old names again.
  EXPECT_EQ(editor.pasteClipboard(), 1);
  EXPECT_EQ(nameOf(2), rect(1));
  EXPECT_EQ(nameOf(3), rect(3));
}

TEST_F(ClipboardTest, CutAReferencedObjectAsksAndNoKeepsEverything) {
  rectangle(1);
  LayerEntry text;
  text.name = "t";
  text.object.setKind(document::ObjectType::Text);
  text.object.text().contentMode = 6;
  document::CombinedElement element;
  element.kind = 0;
  element.objectIndex = 1;
  element.objectName = rect(1);
  text.object.text().combinedElements = {element};
  doc.objectList.push_back(text);
  doc.currentObject = 1;
  platform::ScriptedDialogs dialogs;
  platform::DialogsScope scope(dialogs);
  dialogs.answerMessage(platform::MessageAnswer::No);
  EXPECT_EQ(editor.cutSelection(), 0);
  EXPECT_EQ(doc.objectList.size(), 2u);
  EXPECT_EQ(doc.currentObject, 1);
  EXPECT_EQ(editor.hasClipboardContent(), 0);
}

TEST_F(ClipboardTest, ContentFollowsWhatPasteWouldPaste) {
  rectangle(1);
  EXPECT_EQ(editor.hasClipboardContent(), 0) << "empty at start";
  EXPECT_EQ(editor.pasteClipboard(), 0);
  // A single object without a name still pastes, so it counts.
  doc.objectList[0].name.clear();
  doc.currentObject = 1;
  ASSERT_EQ(editor.copySelection(), 1);
  EXPECT_EQ(editor.hasClipboardContent(), 1);
  // Clearing: only while allowed.
  editor.clearClipboard(false);
  EXPECT_EQ(editor.hasClipboardContent(), 1);
  editor.clearClipboard(true);
  EXPECT_EQ(editor.hasClipboardContent(), 0);
  EXPECT_EQ(editor.clipboardObject, LayerEntry{});
  EXPECT_EQ(editor.pasteClipboard(), 0);
}

TEST_F(ClipboardTest, DuplicatesMakeAStaircase) {
  rectangle(1, {1000, 1000}, {3000, 2000});
  doc.currentObject = 1;
  EXPECT_EQ(editor.duplicateSelectedObject(), 1);
  EXPECT_EQ(doc.objectList[1].object.points,
            (std::array<DocPoint, 2>{DocPoint{1313, 1313}, DocPoint{3313, 2313}}));
  EXPECT_EQ(editor.duplicateOffsetX, 313);
  EXPECT_EQ(doc.currentObject, 2);
  EXPECT_EQ(editor.duplicateSelectedObject(), 1);
  EXPECT_EQ(doc.objectList[2].object.points,
            (std::array<DocPoint, 2>{DocPoint{1626, 1626}, DocPoint{3626, 2626}}));
  EXPECT_EQ(nameOf(3), rect(3));
  // A locked object is not duplicated.
  doc.objectList[2].locked = 1;
  EXPECT_EQ(editor.duplicateSelectedObject(), 0);
  EXPECT_EQ(doc.objectList.size(), 3u);
}

TEST_F(ClipboardTest, ADropSetsTheOffsetTheNextDuplicateRepeats) {
  rectangle(1, {1000.6f, 1000}, {3000, 2000});
  doc.currentObject = 1;
  EXPECT_EQ(editor.duplicateSelectedObject(std::array<std::int32_t, 4>{2500, 1000, 4500, 2000}), 1);
  EXPECT_FLOAT_EQ(doc.objectList[1].object.points[0].x, 2500);
  EXPECT_EQ(editor.duplicateOffsetX, 1499);
  EXPECT_EQ(editor.duplicateOffsetY, 0);
  EXPECT_EQ(editor.duplicateSelectedObject(), 1);
  EXPECT_FLOAT_EQ(doc.objectList[2].object.points[0].x, 3999);
  EXPECT_FLOAT_EQ(doc.objectList[2].object.points[0].y, 1000) << "only one offset set: no default";
}

TEST_F(ClipboardTest, AResizeDropMeasuresABarcodeForItsNewBox) {
  doc.objectList.push_back(barcodeFixture());
  const document::LabelObject source = doc.objectList[0].object;
  const float width = source.points[1].x - source.points[0].x;
  editor.editing().duplicateDrop = 2;
  // The same barcode dropped at its own length and at twice that length.
  std::vector<float> modules;
  for (float length : {width, 2 * width}) {
    doc.currentObject = 1;
    const std::int32_t x1 = 6000, y1 = 500;
    ASSERT_EQ(editor.duplicateSelectedObject(std::array<std::int32_t, 4>{x1, y1, x1 + std::int32_t(length),
                                                                         std::int32_t(source.points[1].y)}),
              1);
    const document::LabelObject& copy = doc.objectList.back().object;
    EXPECT_FLOAT_EQ(copy.points[0].x, float(x1));
    EXPECT_NEAR(copy.points[1].x - copy.points[0].x, length, 0.1 * length) << "the symbol fills the drop";
    modules.push_back(copy.barcode().options.moduleWidth);
  }
  EXPECT_NEAR(modules[1], 2 * modules[0], 0.1 * modules[0]) << "the module is refitted to the dropped length";
}

TEST_F(ClipboardTest, DuplicateSelectionAppendsInDrawingOrder) {
  for (int i = 1; i <= 9; ++i) rectangle(i, {1000, 2000}, {3000, 4000});
  doc.objectList[6].locked = 1;
  doc.objectList[6].lockPassword = "pw";
  doc.selection = {7, 3, 5};
  EXPECT_EQ(editor.duplicateSelection(), 1);
  EXPECT_EQ(doc.selection, (Indices{10, 11, 12}));
  EXPECT_EQ(nameOf(10), rect(10));
  EXPECT_EQ(doc.objectList[9].object.points,
            (std::array<DocPoint, 2>{DocPoint{1313, 2313}, DocPoint{3313, 4313}}));
  EXPECT_EQ(doc.objectList[11].locked, 1) << "a locked object's copy keeps the lock and its password";
  EXPECT_EQ(doc.objectList[11].lockPassword, "pw");
  // Again without a click: the copies are copied and shifted once more.
  EXPECT_EQ(editor.duplicateSelection(), 1);
  EXPECT_EQ(doc.selection, (Indices{13, 14, 15}));
  EXPECT_EQ(doc.objectList[12].object.points[0], (DocPoint{1626, 2626}));
}

TEST_F(ClipboardTest, DuplicatedPolygonsMoveEveryVertex) {
  LayerEntry polygon;
  polygon.object.setKind(document::ObjectType::Polygon);
  polygon.object.points = {DocPoint{0, 0}, DocPoint{100, 100}};
  polygon.object.polygon().vertices = {{0, 0}, {100, 50}, {50, 100}};
  doc.objectList.push_back(polygon);
  doc.currentObject = 1;
  editor.duplicateOffsetX = 0;
  editor.duplicateOffsetY = -150;
  EXPECT_EQ(editor.duplicateSelectedObject(), 1);
  EXPECT_EQ(doc.objectList[1].object.polygon().vertices[1], (DocPoint{100, -100}));
}

TEST_F(ClipboardTest, AResizeDropScalesAPolygonsOrACurvesPoints) {
  // A polygon and a curve on the box (0,0)-(100,100), each copied by a
  // resize drop onto (0,0)-(200,50): the copy's points are where resizing
  // the source to that box puts them, and the source keeps its own.
  for (int type : {13, 12}) {
    doc.objectList.clear();
    LayerEntry shape;
    shape.object.setKind(document::objectTypeOf(type));
    shape.object.points = {DocPoint{0, 0}, DocPoint{100, 100}};
    const std::vector<DocPoint> points = {{0, 0}, {100, 50}, {50, 100}};
    (type == 13 ? shape.object.polygon().vertices : shape.object.curve().points) = points;
    doc.objectList.push_back(shape);
    doc.currentObject = 1;
    editor.editing().duplicateDrop = 2;
    ASSERT_EQ(editor.duplicateSelectedObject(std::array<std::int32_t, 4>{0, 0, 200, 50}), 1) << type;
    const document::LabelObject& copy = doc.objectList[1].object;
    const std::vector<DocPoint>& scaled = type == 13 ? copy.polygon().vertices : copy.curve().points;
    EXPECT_EQ(scaled, (std::vector<DocPoint>{{0, 0}, {200, 25}, {100, 50}})) << type;
    EXPECT_EQ(copy.points, (std::array<DocPoint, 2>{DocPoint{0, 0}, DocPoint{200, 50}})) << type;
    const document::LabelObject& source = doc.objectList[0].object;
    EXPECT_EQ(type == 13 ? source.polygon().vertices : source.curve().points, points) << type;
  }
}

}  // namespace
}  // namespace qb::editortest
