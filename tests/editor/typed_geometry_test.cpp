// Typed geometry on the headless panel: the size boxes per object type, the
// module size of two-dimensional codes from their box, the drag box, the
// readouts and the typed move, and the handlers of the size, position and
// label outline boxes.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/geometry/canvas_coordinates.h"
#include "editor/panel/code_panel_lists.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/page_tables.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/properties/panel_fill.h"
#include "editor/sizing/code_module_size.h"
#include "editor/sizing/typed_lengths.h"
#include "platform/ui/control_events.h"
#include "render/barcode/barcode_painter.h"
#include "support/panel_test_base.h"
#include "support/sample_codes.h"

namespace qb::editortest {
namespace {

using document::DocPoint;
using editor::DragBox;

class TypedGeometryTest : public PanelLogicTest {
 protected:
  document::LayerEntry& entry(int n) { return doc.objectList[size_t(n - 1)]; }
  document::LabelObject& object(int n) { return entry(n).object; }
  // Types a size into the boxes, as Enter would leave them, and applies it.
  int typeSize(const char* width, const char* height) {
    panel.setText(qb::editor::main_window::属性_总宽框, QString::fromUtf8(width));
    panel.setText(qb::editor::main_window::属性_总高框, QString::fromUtf8(height));
    return editor.applyTypedSize();
  }
  QString box(qb::platform::ControlName name) const { return panel.text(name); }
  // A code of `symbology` made current with a fresh panel.
  int selectCode(int symbology, const std::string& data, int rotation = 0) {
    int n = select(14);
    document::Code2DSettings& c = object(n).code2d();
    c.symbology = barcode::symbologyOfCode(symbology);
    c.data = data;
    c.rotation = rotation;
    return n;
  }
};

TEST_F(TypedGeometryTest, ShapesTakeTheBoxAndRefusalsRestoreTheBoxes) {
  const int n = select(3);  // rect1: (100, 200)-(2100, 1200)
  EXPECT_EQ(typeSize("40", "10"), 1);
  EXPECT_EQ(object(n).points[1], (DocPoint{4100, 1200}));
  EXPECT_EQ(box(qb::editor::main_window::属性_总宽框), "40.00");
  EXPECT_EQ(views.snapshots, 1);
  EXPECT_EQ(views.redraws, 1);

  struct Refusal {
    const char* name;
    const char* width;
    const char* height;
    std::function<void(document::LayerEntry&, render::EditingState&)> prepare;
  };
  const Refusal refusals[] = {
      {"the size already shown", "40.00", "10.00", {}},
      {"width 0", "0", "10", {}},
      {"a negative width", "-3", "10", {}},
      {"no number", "abc", "10", {}},
      {"an emptied box", "", "12", {}},
      {"a hidden object", "30", "12", [](document::LayerEntry& e, render::EditingState&) { e.hidden = 1; }},
      {"a locked object", "30", "12", [](document::LayerEntry& e, render::EditingState&) { e.locked = 1; }},
      {"a gesture of another tool", "30", "12",
       [](document::LayerEntry&, render::EditingState& s) { s.gestureTool = 2; }},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    document::LayerEntry before = entry(n);
    render::EditingState state;
    if (r.prepare) r.prepare(entry(n), editor.editing());
    const int snapshots = views.snapshots;
    EXPECT_EQ(typeSize(r.width, r.height), 0);
    EXPECT_EQ(box(qb::editor::main_window::属性_总宽框), "40.00");
    EXPECT_EQ(box(qb::editor::main_window::属性_总高框), "10.00");
    EXPECT_EQ(object(n).points, before.object.points);
    EXPECT_EQ(views.snapshots, snapshots);
    entry(n).hidden = entry(n).locked = 0;
    editor.editing() = state;
  }
  // Nothing current: nothing to size here (the label page is the handler's).
  doc.currentObject = 0;
  EXPECT_EQ(typeSize("5", "5"), 1);
  EXPECT_EQ(views.snapshots, 1);
}

TEST_F(TypedGeometryTest, LineKeepsItsQuadrant) {
  struct Case {
    const char* name;
    DocPoint from, to;
    const char* width;
    const char* height;
    DocPoint expected;
    int result;
  };
  const Case cases[] = {
      {"towards the lower left", {1000, 0}, {0, 1000}, "20", "10.00", {-1000, 1000}, 1},
      {"towards the upper right", {0, 1000}, {1000, 0}, "10.00", "30", {1000, -2000}, 1},
      {"a vertical line from width 0", {0, 0}, {1000, 1000}, "0", "5", {0, 500}, 1},
      {"no length at all", {0, 0}, {1000, 1000}, "0", "0", {1000, 1000}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = select(1);
    object(n).points = {c.from, c.to};
    editor.fillPropertyPanel(1);
    EXPECT_EQ(typeSize(c.width, c.height), c.result);
    EXPECT_EQ(object(n).points[0], c.from);
    EXPECT_EQ(object(n).points[1], c.expected);
  }
}

TEST_F(TypedGeometryTest, PolygonAndCurveScaleTheirPoints) {
  int n = select(13);  // poly1: (0, 0)-(1000, 1000), vertices (0,0) (1000,0) (500,1000)
  EXPECT_EQ(typeSize("20", "10.00"), 1);
  const std::vector<DocPoint> doubled = {{0, 0}, {2000, 0}, {1000, 1000}};
  EXPECT_EQ(object(n).polygon().vertices, doubled);
  EXPECT_EQ(object(n).points[1], (DocPoint{2000, 1000}));
  n = select(12);  // curve1: (0, 0)-(1000, 1000)
  EXPECT_EQ(typeSize("10.00", "5"), 1);
  EXPECT_EQ(object(n).curve().points[1], (DocPoint{500, 500}));
  EXPECT_EQ(views.snapshots, 2);
}

TEST_F(TypedGeometryTest, TextAndParagraphFollowTheirBox) {
  int n = select(10);
  EXPECT_EQ(typeSize("30", "5.00"), 1);
  EXPECT_EQ(views.calls.front(), "relayout " + std::to_string(n));
  EXPECT_EQ(panel.text(qb::editor::panel::高级文字字号组合框),
            panel.itemText(qb::editor::panel::高级文字字号组合框,
                           panel.currentIndex(qb::editor::panel::高级文字字号组合框)));
  EXPECT_EQ(box(qb::editor::panel::区域总宽度编辑框), "20.00");
  n = select(6);  // para1: (1000, 1000)-(5000, 1800)
  textEditor.value = QString::fromUtf8("标签 label");
  EXPECT_EQ(typeSize("20", "8.00"), 1);
  EXPECT_EQ(object(n).points[1], (DocPoint{3000, 1800}));
  EXPECT_FALSE(object(n).paragraph().lines.empty());
}

TEST_F(TypedGeometryTest, BarcodeLengthGivesTheModuleAndTheOtherSideTheBarHeight) {
  const int n = select(8);  // EAN-13 at 12.992 mils, rotation 0
  document::BarcodeSettings& b = object(n).barcode();
  const float barHeight = b.barHeight;
  EXPECT_EQ(typeSize("50", box(qb::editor::main_window::属性_总高框).toUtf8().constData()), 1);
  EXPECT_NE(b.options.moduleWidth, 12.992f);
  // The box takes the symbol's real length, not the typed one.
  const float length = object(n).points[1].x - object(n).points[0].x;
  EXPECT_NEAR(length, 5000, 50);
  const float x2 = object(n).points[1].x;
  render::barcodePainter().encodeObject(doc, n);
  EXPECT_NEAR(object(n).points[1].x, x2, 0.01);
  EXPECT_EQ(b.barHeight, barHeight);
  EXPECT_EQ(box(qb::editor::panel::条码窄单元值), editor::plainNumber(b.options.moduleWidth));

  // Height only: the module follows the unchanged width, the bar height the new height.
  const float module = b.options.moduleWidth;
  EXPECT_EQ(typeSize(box(qb::editor::main_window::属性_总宽框).toUtf8().constData(), "30"), 1);
  EXPECT_NEAR(b.options.moduleWidth, module, 0.01);
  EXPECT_NE(b.barHeight, barHeight);
  EXPECT_EQ(box(qb::editor::panel::条码条净高值), editor::fixedText(b.barHeight / 100.0, 2));

  // Turned by 90 degrees the height box is the length.
  b.rotation = 90;
  const float y1 = object(n).points[0].y;
  EXPECT_EQ(typeSize("30", "60"), 1);
  EXPECT_NEAR(object(n).points[1].y - y1, 6000, 60);
  EXPECT_NEAR(b.options.moduleWidth, module * 6000 / length, 0.2);
}

TEST_F(TypedGeometryTest, EanModuleOfTheMagnificationTableShowsItsMagnification) {
  const int n = select(8);
  document::LabelObject& o = object(n);
  // The symbol's real length at 12.992 mils (the 1.00 magnification).
  render::barcodePainter().encodeObject(doc, n);
  const float realLength = o.points[1].x - o.points[0].x;
  o.points[1].x = o.points[0].x + 1000;
  editor.fillPropertyPanel(8);
  EXPECT_EQ(typeSize(editor::fixedText(realLength / 100.0, 2).toUtf8().constData(), "18.28"), 1);
  EXPECT_FLOAT_EQ(o.barcode().options.moduleWidth, 12.992f);
  EXPECT_EQ(panel.currentIndex(qb::editor::panel::条码缩放组合框),
            editor::magnificationIndexOfModuleWidth(12.992f));
  EXPECT_GT(panel.currentIndex(qb::editor::panel::条码缩放组合框), 0);
  // A width between the table's steps shows the first item.
  EXPECT_EQ(typeSize("41.3", "18.28"), 1);
  EXPECT_EQ(panel.currentIndex(qb::editor::panel::条码缩放组合框), 0);
}

TEST_F(TypedGeometryTest, QrCodeBecomesAWholeSquareSymbol) {
  const int n = selectCode(101, "Quilbar");
  object(n).code2d().qr = {1, 0, 9, -1, 0, 0, 0, {}};
  EXPECT_EQ(typeSize("25.40", "3"), 1);
  // 21 modules across 25.40 mm: 47.619 mils.
  EXPECT_FLOAT_EQ(object(n).code2d().moduleSize, 47.619f);
  const float side = 21 * 47.619f * 2.54f;
  EXPECT_NEAR(object(n).points[1].x - object(n).points[0].x, side, 0.01);
  EXPECT_NEAR(object(n).points[1].y - object(n).points[0].y, side, 0.01);
  EXPECT_EQ(box(qb::editor::main_window::属性_总宽框), "25.40");
  EXPECT_EQ(box(qb::editor::main_window::属性_总高框), "25.40");
  EXPECT_EQ(views.snapshots, 1);
}

// Every code of the designer, given a wanted box, by its own rule.
TEST_F(TypedGeometryTest, ModuleSizeFromTheBoxForEverySymbology) {
  enum class Expect { WholeModules, WantedBox, Untouched };
  struct Row {
    const char* name;
    barcode::Symbology symbology;
    const char* data;
    int rotation;
    int modules;  // across the governing side; 0 when only whole modules are checked
    Expect expect;
  };
  const Row rows[] = {
      {"PDF417", barcode::Symbology::Pdf417, "Quilbar 123", 0, 0, Expect::WholeModules},
      {"QR Code", barcode::Symbology::QrCode, "Quilbar", 0, 21, Expect::WholeModules},
      {"QR Code turned", barcode::Symbology::QrCode, "Quilbar", 90, 21, Expect::WholeModules},
      {"Data Matrix", barcode::Symbology::DataMatrix, "123456", 0, 10, Expect::WholeModules},
      {"MicroPDF417", barcode::Symbology::MicroPdf417, "Quilbar", 0, 0, Expect::WholeModules},
      {"Aztec Code", barcode::Symbology::Aztec, "12345", 0, 15, Expect::WholeModules},
      {"GS1 QR Code", barcode::Symbology::Gs1QrCode, "0109501101530003", 0, 0, Expect::WholeModules},
      {"GS1 Data Matrix", barcode::Symbology::Gs1DataMatrix, "0109501101530003", 0, 0, Expect::WholeModules},
      {"code 105", barcode::Symbology::Reserved105, "x", 0, 0, Expect::WantedBox},
      {"code 107", barcode::Symbology::Reserved107, "x", 0, 0, Expect::WantedBox},
      {"code 108", barcode::Symbology::Reserved108, "x", 0, 0, Expect::WantedBox},
      {"QR Code without data", barcode::Symbology::QrCode, "", 0, 0, Expect::WantedBox},
      {"code 109", barcode::symbologyOfCode(109), "x", 0, 0, Expect::Untouched},
      {"code 112", barcode::Symbology::Gs1Reserved, "x", 0, 0, Expect::Untouched},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int n = select(14);
    document::LabelObject& o = object(n);
    o.code2d() = qb::test::sampleCode2D(barcode::storedCode(row.symbology), row.data);
    o.code2d().rotation = row.rotation;
    o.points = {DocPoint{1000, 1000}, DocPoint{2000, 2000}};
    float x1 = 1000, y1 = 1000, x2 = 4000, y2 = 3000;
    editor::resize2DCodeModules(editor, n, x1, y1, x2, y2);
    const bool turned = row.rotation == 90;
    switch (row.expect) {
      case Expect::WholeModules: {
        const float module = o.code2d().moduleSize * 2.54f;
        const float along = turned ? y2 - y1 : x2 - x1;
        const float count = along / module;
        EXPECT_NEAR(count, std::round(count), 1e-3) << "a whole number of modules";
        // The governing side of the wanted box (3000 across, 2000 turned).
        EXPECT_NEAR(along, turned ? 2000 : 3000, module / 2);
        if (row.modules) {
          EXPECT_NEAR(count, row.modules, 1e-3);
        }
        EXPECT_EQ(o.points[1], (DocPoint{x2, y2}));
        break;
      }
      case Expect::WantedBox:
        EXPECT_FLOAT_EQ(o.code2d().moduleSize, 15.0f);
        EXPECT_EQ(o.points[1], (DocPoint{4000, 3000}));
        break;
      case Expect::Untouched:
        EXPECT_FLOAT_EQ(o.code2d().moduleSize, 15.0f);
        EXPECT_EQ(o.points[1], (DocPoint{2000, 2000}));
        EXPECT_EQ(x2, 4000.0f);
        break;
    }
  }
}

TEST_F(TypedGeometryTest, MaxiCodeFixedAndFree) {
  const int n = select(14);
  document::LabelObject& o = object(n);
  o.code2d() = qb::test::sampleCode2D(103, "Quilbar");
  o.code2d().maxiCode.fixedSize = 1;
  float x1 = 1000, y1 = 1000, x2 = 4000, y2 = 3000;
  editor::resize2DCodeModules(editor, n, x1, y1, x2, y2);
  EXPECT_FLOAT_EQ(o.code2d().moduleSize, 29.742f);
  EXPECT_NEAR(x2 - x1, 2814.04f, 0.02f);
  EXPECT_NEAR(y2 - y1, 2677.19f, 0.02f);
  EXPECT_EQ(panel.text(qb::editor::panel::二维条码窄单元值), "29.742");
  o.code2d().maxiCode.fixedSize = 0;
  x2 = 4000;
  y2 = 3000;
  editor::resize2DCodeModules(editor, n, x1, y1, x2, y2);
  // 3000 / 37.25 / 2.54
  EXPECT_FLOAT_EQ(o.code2d().moduleSize, 31.707f);
}

TEST_F(TypedGeometryTest, ModuleSizeNeedsModules) {
  float module = 12.5f;
  EXPECT_FALSE(editor::computeModuleSizeFromExtent(module, 0, 0, 0, 0, 1000, 1000, {}));
  EXPECT_FLOAT_EQ(module, 12.5f);
  EXPECT_TRUE(editor::computeModuleSizeFromExtent(module, 0, 20, 0, 0, 2540, 100, {}));
  EXPECT_FLOAT_EQ(module, 50.0f);
  EXPECT_TRUE(editor::computeModuleSizeFromExtent(module, 270, 20, 0, 0, 100, 1270, {}));
  EXPECT_FLOAT_EQ(module, 25.0f);
}

TEST_F(TypedGeometryTest, DragCornersInOrderAndInDocumentUnits) {
  struct Case {
    const char* name;
    int tool;
    DocPoint from, to;
    DocPoint first, second;
  };
  const Case cases[] = {
      {"a box dragged up and to the left", 3, {100, 100}, {50, 20}, {50, 20}, {100, 100}},
      {"a line dragged up and to the left", 1, {100, 100}, {50, 50}, {50, 50}, {100, 100}},
      {"a line dragged down and to the left", 1, {100, 50}, {50, 100}, {100, 50}, {50, 100}},
      {"a level line dragged to the left", 1, {100, 50}, {40, 50}, {40, 50}, {100, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor.editing().gestureTool = c.tool;
    editor.orderDragCorners(c.from.x, c.from.y, c.to.x, c.to.y, true);
    EXPECT_EQ((DocPoint{editor.dragX1, editor.dragY1}), c.first);
    EXPECT_EQ((DocPoint{editor.dragX2, editor.dragY2}), c.second);
  }
  // A level line starts at its left end; down and to the left keeps its signs.
  EXPECT_FLOAT_EQ(editor.lineExtentX, 0.6f);
  editor.orderDragCorners(100, 50, 50, 100);
  EXPECT_FLOAT_EQ(editor.lineExtentX, -0.5f);
  EXPECT_FLOAT_EQ(editor.lineExtentY, 0.5f);
  // At zoom 2 a pixel is half a hundredth of a millimetre.
  editor.editing().gestureTool = 3;
  doc.zoomFactor = 2;
  editor.orderDragCorners(500, 100, 1000, 300);
  EXPECT_EQ((DocPoint{editor.dragX1, editor.dragY2}), (DocPoint{250, 150}));
}

TEST_F(TypedGeometryTest, MovedCodeLosesItsTextBand) {
  struct Case {
    int position, rotation;
    DragBox expected;
  };
  // The band is 100 wide and 50 high; the box 1000..2000 both ways.
  const Case cases[] = {
      {0, 0, {1000, 1000, 2000, 1950}},   {0, 90, {1100, 1000, 2000, 2000}},
      {0, 180, {1000, 1050, 2000, 2000}}, {1, 0, {1000, 1050, 2000, 2000}},
      {1, 270, {1100, 1000, 2000, 2000}}, {2, 90, {1000, 1050, 2000, 2000}},
      {3, 0, {1000, 1000, 1900, 2000}},   {3, 45, {1000, 1000, 2000, 2000}},
  };
  const int n = select(14);
  document::Code2DSettings& c = object(n).code2d();
  c.textSettings.show = 1;
  c.outerBox = {DocPoint{}, DocPoint{}, DocPoint{100, 50}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.position) + " at " + std::to_string(k.rotation));
    c.textSettings.position = k.position;
    c.rotation = k.rotation;
    editor.dragBoxToDocument(1000, 1000, 2000, 2000, false, n);
    EXPECT_EQ((DragBox{editor.dragX1, editor.dragY1, editor.dragX2, editor.dragY2}), k.expected);
  }
}

TEST_F(TypedGeometryTest, DrawnSizeInTheSizeBoxes) {
  doc.zoomFactor = 2;
  editor.dragX1 = 0;
  editor.dragX2 = 4000;
  editor.dragY1 = 100;
  editor.dragY2 = 1100;
  editor.showDrawnSize(3);
  EXPECT_EQ(box(qb::editor::main_window::属性_总宽框), "20.00");
  EXPECT_EQ(box(qb::editor::main_window::属性_总高框), "5.00");
  EXPECT_EQ(views.focusToCanvas, 1);
  // A code at 0 degrees: only the width governs its module.
  panel.setChecked(qb::editor::panel::二维_条码0单选框, true);
  editor.showDrawnSize(14);
  EXPECT_TRUE(panel.enabled(qb::editor::main_window::属性_总宽框));
  EXPECT_FALSE(panel.enabled(qb::editor::main_window::属性_总高框));
  editor.showDrawnSize(9);
  EXPECT_FALSE(panel.visible(qb::editor::main_window::属性_总底));
  // A click without movement leaves the boxes.
  editor.dragX2 = editor.dragX1;
  editor.dragY2 = editor.dragY1;
  panel.setText(qb::editor::main_window::属性_总宽框, "7.00");
  editor.showDrawnSize(3);
  EXPECT_EQ(box(qb::editor::main_window::属性_总宽框), "7.00");
  EXPECT_EQ(views.focusToCanvas, 4);
}

TEST_F(TypedGeometryTest, ReadoutsInMillimetres) {
  const int line = select(1);
  object(line).points = {DocPoint{3000, 1000}, DocPoint{1000, 4000}};
  editor.showPositionReadout();
  editor.showSizeReadout();
  EXPECT_EQ(box(qb::editor::main_window::状左边框), "30.00 mm");
  EXPECT_EQ(box(qb::editor::main_window::状顶边框), "10.00 mm");
  EXPECT_EQ(box(qb::editor::main_window::属性_总宽框), "20.00");
  EXPECT_EQ(box(qb::editor::main_window::属性_总高框), "30.00");
  // A horizontal guide: only the Y box, rounded to two decimals.
  doc.currentObject = 0;
  doc.guideLines = {document::GuideLine{1, 2500}, document::GuideLine{0, 1456.7f}};
  editor.editing().selectedGuide = 2;
  editor.showPositionReadout();
  EXPECT_EQ(box(qb::editor::main_window::状左边框), "0.00 mm");
  EXPECT_FALSE(panel.enabled(qb::editor::main_window::状左边框));
  EXPECT_EQ(box(qb::editor::main_window::状顶边框), "14.57 mm");
  // A stale guide index changes nothing, not even the boxes' state.
  editor.editing().selectedGuide = 3;
  panel.setText(qb::editor::main_window::状顶边框, "x");
  editor.showPositionReadout();
  EXPECT_EQ(box(qb::editor::main_window::状顶边框), "x");
  EXPECT_FALSE(panel.enabled(qb::editor::main_window::状左边框));
  // Nothing selected: both boxes "0.00 mm"; the size readout writes nothing.
  editor.editing().selectedGuide = 0;
  panel.setText(qb::editor::main_window::属性_总宽框, "9.99");
  editor.showPositionReadout();
  editor.showSizeReadout();
  EXPECT_TRUE(panel.enabled(qb::editor::main_window::状左边框));
  EXPECT_EQ(box(qb::editor::main_window::状左边框), "0.00 mm");
  EXPECT_EQ(box(qb::editor::main_window::状顶边框), "0.00 mm");
  EXPECT_EQ(box(qb::editor::main_window::属性_总宽框), "9.99");
  // A selection: each edge taken on its own.
  object(2).points = {DocPoint{500, 800}, DocPoint{900, 1000}};
  object(3).points = {DocPoint{200, 900}, DocPoint{600, 1200}};
  doc.selection = {2, 3};
  editor.showPositionReadout();
  EXPECT_EQ(box(qb::editor::main_window::状左边框), "2.00 mm");
  EXPECT_EQ(box(qb::editor::main_window::状顶边框), "8.00 mm");
  float l = 0, t = 0, r = 0, b = 0;
  editor.getSelectionBounds(l, t, r, b);
  EXPECT_EQ((DragBox{l, t, r, b}), (DragBox{200, 800, 900, 1200}));
  EXPECT_TRUE(views.calls.empty()) << "readouts change nothing";
}

TEST_F(TypedGeometryTest, TypedLengthsAndTheirTexts) {
  const std::pair<const char*, double> cases[] = {
      {"12.5", 12.5}, {"12,5 mm", 12}, {" 1 2 . 5 mm", 12.5}, {"3M", 3}, {"abc", 0}, {"", 0}, {"-4 mm", -4},
  };
  for (const auto& [text, mm] : cases)
    EXPECT_DOUBLE_EQ(editor::readTypedMillimetres(QString::fromUtf8(text)), mm) << text;
  EXPECT_EQ(editor::millimetreText(1250), "12.50 mm");
  EXPECT_EQ(editor::millimetreText(0), "0.00 mm");
}

TEST_F(TypedGeometryTest, TypedMoveOfObjectsGuidesAndSelections) {
  // A rectangle at (1000, 2000).
  const int rect = select(3);
  object(rect).points = {DocPoint{1000, 2000}, DocPoint{3000, 2500}};
  QString x = "12.5", y = "20";
  EXPECT_TRUE(editor.moveSelectionToTypedPosition(x, y));
  EXPECT_EQ(object(rect).points[0], (DocPoint{1250, 2000}));
  EXPECT_EQ(object(rect).points[1], (DocPoint{3250, 2500}));
  EXPECT_EQ(x, "12.50 mm");
  EXPECT_EQ(y, "20.00 mm");
  EXPECT_EQ(views.snapshots, 1);
  // A line drawn right to left puts its starting end at X.
  const int line = select(1);  // (3000, 2000) to (1000, 1500)
  x = "5";
  y = "20";
  EXPECT_TRUE(editor.moveSelectionToTypedPosition(x, y));
  EXPECT_EQ(object(line).points[0], (DocPoint{500, 2000}));
  EXPECT_EQ(object(line).points[1], (DocPoint{-1500, 1500}));
  // A polygon moves with its points.
  const int polygon = select(13);
  x = "1";
  y = "2";
  EXPECT_TRUE(editor.moveSelectionToTypedPosition(x, y));
  EXPECT_EQ(object(polygon).polygon().vertices[2], (DocPoint{600, 1200}));
  // A selection moves as one, its layout kept.
  doc.currentObject = 0;
  object(2).points = {DocPoint{300, 800}, DocPoint{900, 1000}};
  object(4).points = {DocPoint{500, 900}, DocPoint{600, 1200}};
  doc.selection = {2, 4};
  x = "10";
  y = "8.00 mm";
  EXPECT_TRUE(editor.moveSelectionToTypedPosition(x, y));
  EXPECT_EQ(object(2).points[0], (DocPoint{1000, 800}));
  EXPECT_EQ(object(4).points[0], (DocPoint{1200, 900}));
  EXPECT_EQ(views.snapshots, 4);
  // A selected vertical guide: X moves it, the Y text becomes "0.00 mm".
  doc.selection.clear();
  doc.guideLines = {document::GuideLine{1, 2500}};
  editor.editing().selectedGuide = 1;
  x = "40";
  y = "99";
  EXPECT_TRUE(editor.moveSelectionToTypedPosition(x, y));
  EXPECT_FLOAT_EQ(doc.guideLines[0].position, 4000);
  EXPECT_EQ(y, "0.00 mm");
  // Guides but none selected, and nothing selected at all: nothing moves,
  // no undo step, the texts stay as typed.
  for (bool guides : {true, false}) {
    SCOPED_TRACE(guides ? "guides, none selected" : "nothing at all");
    editor.editing().selectedGuide = 0;
    if (!guides) doc.guideLines.clear();
    const int snapshots = views.snapshots;
    const document::LabelDocument before = doc;
    x = "3";
    y = "4";
    EXPECT_FALSE(editor.moveSelectionToTypedPosition(x, y));
    EXPECT_EQ(x, "3");
    EXPECT_EQ(views.snapshots, snapshots);
    EXPECT_EQ(doc.objectList[0].object.points, before.objectList[0].object.points);
  }
}

TEST_F(TypedGeometryTest, TypedMoveOfACaptionedCodeTakesItsDrawnBox) {
  const int n = select(14);
  document::Code2DSettings& c = object(n).code2d();
  object(n).points = {DocPoint{1000, 1000}, DocPoint{2000, 2000}};
  c.textSettings.show = 1;
  // Drawn with its text below, in canvas units (the view's origin is 0 here).
  c.outerBox = {DocPoint{900, 1000}, DocPoint{2100, 2300}, DocPoint{0, 300}};
  editor.showPositionReadout();
  EXPECT_EQ(box(qb::editor::main_window::状左边框), "9.00 mm");
  QString x = "10", y = "10";
  EXPECT_TRUE(editor.moveSelectionToTypedPosition(x, y));
  EXPECT_EQ(object(n).points[0], (DocPoint{1100, 1000}));
}

TEST_F(TypedGeometryTest, SizeBoxHandlers) {
  const int n = select(3);
  // Enter applies, and the focus leaving afterwards does not apply again.
  panel.setText(qb::editor::main_window::属性_总宽框, "40");
  events.sizeBoxEnter(qb::editor::main_window::属性_总宽框);
  EXPECT_EQ(object(n).points[1].x, 4100);
  EXPECT_EQ(box(qb::editor::main_window::属性_总宽框), "40.00");
  panel.setText(qb::editor::main_window::属性_总宽框, "45");
  events.sizeBoxFocusLost(qb::editor::main_window::属性_总宽框);
  EXPECT_EQ(object(n).points[1].x, 4100);
  EXPECT_EQ(box(qb::editor::main_window::属性_总宽框), "45.00") << "normalised, not applied";
  EXPECT_EQ(views.snapshots, 1);
  // Leaving without Enter applies.
  panel.setText(qb::editor::main_window::属性_总宽框, "30");
  events.sizeBoxFocusLost(qb::editor::main_window::属性_总宽框);
  EXPECT_EQ(object(n).points[1].x, 3100);
  EXPECT_EQ(views.snapshots, 2);
  // While the panel is filled, leaving applies nothing.
  {
    platform::SuppressControlEvents filling;
    panel.setText(qb::editor::main_window::属性_总宽框, "35");
    events.sizeBoxFocusLost(qb::editor::main_window::属性_总宽框);
  }
  EXPECT_EQ(object(n).points[1].x, 3100);
  // The spinner steps 1 mm a click.
  events.sizeBoxStep(qb::editor::main_window::属性_总高框, -1);
  EXPECT_EQ(box(qb::editor::main_window::属性_总高框), "9.00");
  EXPECT_EQ(object(n).points[1].y, 1100);
  EXPECT_EQ(views.snapshots, 3);
}

TEST_F(TypedGeometryTest, SizeBoxesOfTheLabelPage) {
  doc.currentObject = 0;
  doc.labelPage.height = 30;
  panel.setText(qb::editor::main_window::属性_总高框, "30.00");
  events.sizeBoxStep(qb::editor::main_window::属性_总高框, +1);
  EXPECT_EQ(box(qb::editor::main_window::属性_总高框), "31.00");
  ASSERT_EQ(views.pageChanges.size(), 1u);
  EXPECT_FLOAT_EQ(*views.pageChanges[0].height, 31);
  EXPECT_FALSE(views.pageChanges[0].width);
  // A label of no width is refused: the box shows the label's width again.
  panel.setText(qb::editor::main_window::属性_总宽框, "0");
  events.sizeBoxEnter(qb::editor::main_window::属性_总宽框);
  EXPECT_EQ(box(qb::editor::main_window::属性_总宽框), "80.00");
  EXPECT_EQ(views.pageChanges.size(), 1u);
}

TEST_F(TypedGeometryTest, PositionBoxEnter) {
  const int n = select(3);
  panel.setText(qb::editor::main_window::状左边框, "12.5");
  panel.setText(qb::editor::main_window::状顶边框, "2");
  events.positionBoxEnter();
  EXPECT_EQ(object(n).points[0], (DocPoint{1250, 200}));
  EXPECT_EQ(box(qb::editor::main_window::状左边框), "12.50 mm");
  EXPECT_EQ(views.focusToCanvas, 1);
  // A locked current object: nothing moves and the text stays as typed.
  entry(n).locked = 1;
  panel.setText(qb::editor::main_window::状左边框, "40");
  events.positionBoxEnter();
  EXPECT_EQ(object(n).points[0].x, 1250);
  EXPECT_EQ(box(qb::editor::main_window::状左边框), "40");
  EXPECT_EQ(views.snapshots, 1);
  // A paragraph edited in place is committed with its own undo step first.
  const int para = select(6);
  textEditor.shown = true;
  textEditor.value = QString::fromUtf8("新的");
  panel.setText(qb::editor::main_window::状左边框, "1");
  panel.setText(qb::editor::main_window::状顶边框, "1");
  events.positionBoxEnter();
  EXPECT_FALSE(textEditor.shown);
  EXPECT_EQ(object(para).points[0], (DocPoint{100, 100}));
  EXPECT_EQ(views.snapshots, 3);
}

TEST_F(TypedGeometryTest, LabelOutlineControls) {
  doc.currentObject = 0;
  struct Step {
    const char* name;
    std::function<void()> act;
    int shape;
    float corner;
    bool cornerEnabled;
    const char* cornerText;
  };
  const Step steps[] = {
      {"rectangle radio", [&] { events.clicked(qb::editor::panel::标签矩形单选框); }, 0, 0, false, nullptr},
      {"rounded radio",
       [&] {
         panel.setText(qb::editor::panel::标签圆角角度, "3.0");
         events.clicked(qb::editor::panel::标签圆角矩形单选框);
       },
       2, 3, true, "3.0"},
      {"corner typed 2.46",
       [&] {
         panel.setText(qb::editor::panel::标签圆角角度, "2.46");
         events.enterKey(qb::editor::panel::标签圆角角度);
       },
       2, 2.5f, true, "2.5"},
      {"corner typed -2",
       [&] {
         panel.setText(qb::editor::panel::标签圆角角度, "-2");
         events.enterKey(qb::editor::panel::标签圆角角度);
       },
       2, 0, true, "0.0"},
      {"spinner down at 0.0", [&] { events.spinner(qb::editor::panel::标签圆角角度, -1); }, 2, 0, true,
       "0.0"},
      {"spinner up", [&] { events.spinner(qb::editor::panel::标签圆角角度, +1); }, 2, 1, true, "1.0"},
      {"diamond picture", [&] { events.picturePressed(qb::editor::panel::图片框8); }, 3, 0, false, nullptr},
      {"ellipse picture", [&] { events.picturePressed(qb::editor::panel::图片框5); }, 1, 0, false, nullptr},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    const size_t before = views.pageChanges.size();
    s.act();
    ASSERT_EQ(views.pageChanges.size(), before + 1);
    const render::LabelPageChange& change = views.pageChanges.back();
    EXPECT_EQ(change.shape, s.shape);
    if (s.shape == 2) {
      EXPECT_FLOAT_EQ(change.cornerSize, s.corner);
    }
    EXPECT_EQ(panel.enabled(qb::editor::panel::标签圆角角度), s.cornerEnabled);
    if (s.cornerText) {
      EXPECT_EQ(box(qb::editor::panel::标签圆角角度), s.cornerText);
    }
  }
  // A picture leaves exactly its own radio on.
  int on = 0;
  for (qb::platform::ControlName radio :
       {qb::editor::panel::标签矩形单选框, qb::editor::panel::标签圆形单选框,
        qb::editor::panel::标签圆角矩形单选框, qb::editor::panel::标签菱形单选框})
    on += panel.checked(radio) ? 1 : 0;
  EXPECT_EQ(on, 1);
  EXPECT_TRUE(panel.checked(qb::editor::panel::标签圆形单选框));
  EXPECT_EQ(panel.focused, qb::editor::panel::标签圆角角度);
  // A label read with a rounded outline shows its radio and its corner size.
  doc.labelPage.shape = 2;
  doc.labelPage.cornerSize = 4;
  editor::showLabelPageInPanel(panel, doc.labelPage);
  EXPECT_TRUE(panel.checked(qb::editor::panel::标签圆角矩形单选框));
  EXPECT_FALSE(panel.checked(qb::editor::panel::标签圆形单选框));
  EXPECT_EQ(box(qb::editor::panel::标签圆角角度), "4.0");
  EXPECT_TRUE(panel.enabled(qb::editor::panel::标签圆角角度));
}

}  // namespace
}  // namespace qb::editortest
