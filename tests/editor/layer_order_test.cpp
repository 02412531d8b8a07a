// The drawing order: one step up or down for the current object and for a
// selection that moves as blocks, and to the top or bottom of the list in
// selection order. Entries move whole, the indices follow their objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/panel_test_base.h"

namespace qb::editortest {
namespace {

using document::LayerEntry;
using Operation = std::function<int(editor::CanvasEditor&)>;
using Indices = std::vector<std::int32_t>;

const Operation kForward = [](editor::CanvasEditor& e) { return e.bringForward(); };
const Operation kBackward = [](editor::CanvasEditor& e) { return e.sendBackward(); };
const Operation kFront = [](editor::CanvasEditor& e) { return e.bringToFront(); };
const Operation kBack = [](editor::CanvasEditor& e) { return e.sendToBack(); };

class LayerOrderTest : public PanelLogicTest {
 protected:
  // Objects named A, B, C, ... in drawing order.
  void objects(int n) {
    emptyDocument();
    for (int i = 0; i < n; ++i) {
      LayerEntry e;
      e.name = std::string(1, char('A' + i));
      e.object.setKind(document::ObjectType::Rectangle);
      doc.objectList.push_back(e);
    }
  }
  std::string order() const {
    std::string s;
    for (const LayerEntry& e : doc.objectList) s += e.name;
    return s;
  }
};

struct OrderCase {
  int line;
  Operation run;
  int objects;
  int current;
  Indices selection;
  int result;
  std::string order;
  int currentAfter;
  Indices selectionAfter;
};

const OrderCase kCases[] = {
    // One step, one object.
    {__LINE__, kForward, 4, 2, {}, 1, "ACBD", 3, {}},
    {__LINE__, kForward, 4, 4, {}, 0, "ABCD", 4, {}},
    {__LINE__, kBackward, 4, 4, {}, 1, "ABDC", 3, {}},
    {__LINE__, kBackward, 4, 1, {}, 0, "ABCD", 1, {}},
    {__LINE__, kForward, 1, 1, {}, 0, "A", 1, {}},
    // One step, blocks: {4, 5} of six move to 5 and 6, the sixth comes to 4.
    {__LINE__, kForward, 6, 0, {4, 5}, 1, "ABCFDE", 0, {6, 5}},
    {__LINE__, kForward, 6, 0, {6, 5, 3}, 1, "ABDCEF", 0, {6, 5, 4}},
    {__LINE__, kForward, 4, 0, {4, 3}, 0, "ABCD", 0, {4, 3}},
    {__LINE__, kBackward, 4, 0, {3, 4}, 1, "ACDB", 0, {3, 2}},
    {__LINE__, kBackward, 5, 0, {1, 2}, 0, "ABCDE", 0, {2, 1}},
    {__LINE__, kBackward, 5, 0, {5, 1, 2}, 1, "ABCED", 0, {4, 2, 1}},
    // To the top: the object at 2 of A B C D goes to 4.
    {__LINE__, kFront, 4, 2, {}, 1, "ACDB", 4, {}},
    {__LINE__, kFront, 4, 4, {}, 0, "ABCD", 4, {}},
    {__LINE__, kFront, 4, 0, {3, 1}, 1, "BDAC", 0, {4, 3}},
    {__LINE__, kFront, 4, 0, {1, 3}, 1, "BDCA", 0, {4, 3}},
    {__LINE__, kFront, 4, 0, {3, 4}, 1, "ABDC", 0, {4, 3}},
    {__LINE__, kFront, 4, 0, {4, 3}, 1, "ABCD", 0, {4, 3}},
    // To the bottom: D of A..E goes to 1.
    {__LINE__, kBack, 5, 4, {}, 1, "DABCE", 1, {}},
    {__LINE__, kBack, 5, 1, {}, 0, "ABCDE", 1, {}},
    {__LINE__, kBack, 5, 0, {4, 2}, 1, "BDACE", 0, {2, 1}},
    {__LINE__, kBack, 5, 0, {2, 4}, 1, "DBACE", 0, {2, 1}},
    {__LINE__, kBack, 4, 0, {1, 2}, 1, "BACD", 0, {2, 1}},
    // Nothing selected.
    {__LINE__, kForward, 3, 0, {}, 0, "ABC", 0, {}},
    {__LINE__, kFront, 3, 0, {}, 0, "ABC", 0, {}},
};

TEST_F(LayerOrderTest, MovesAndWhatTheIndicesFollow) {
  for (const OrderCase& c : kCases) {
    SCOPED_TRACE(c.line);
    objects(c.objects);
    doc.currentObject = c.current;
    doc.selection = c.selection;
    EXPECT_EQ(c.run(editor), c.result);
    EXPECT_EQ(order(), c.order);
    EXPECT_EQ(doc.currentObject, c.currentAfter);
    EXPECT_EQ(doc.selection, c.selectionAfter);
    EXPECT_EQ(views.redraws, c.result) << "a move redraws once, a refusal not at all";
    EXPECT_EQ(views.snapshots, 0) << "the caller records the step";
  }
}

TEST_F(LayerOrderTest, LockedObjectsRefuseAndKeepTheSelectionOrder) {
  for (const Operation& run : {kForward, kBackward, kFront, kBack}) {
    objects(5);
    doc.objectList[2].locked = 1;
    doc.currentObject = 3;
    EXPECT_EQ(run(editor), 0);
    doc.currentObject = 0;
    doc.selection = {2, 3, 5};
    EXPECT_EQ(run(editor), 0);
    EXPECT_EQ(order(), "ABCDE");
    EXPECT_EQ(doc.selection, (Indices{2, 3, 5}));
  }
}

TEST_F(LayerOrderTest, AParagraphEditedInPlaceMovesOnlyToTheEnds) {
  objects(3);
  doc.objectList[1].object.setKind(document::ObjectType::Paragraph);
  doc.currentObject = 2;
  textEditor.shown = true;
  EXPECT_EQ(editor.bringForward(), 0);
  EXPECT_EQ(editor.sendBackward(), 0);
  EXPECT_EQ(editor.bringToFront(), 1);
  EXPECT_EQ(order(), "ACB");
  EXPECT_EQ(doc.currentObject, 3);
}

}  // namespace
}  // namespace qb::editortest
