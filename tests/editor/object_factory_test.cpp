// The object factory at the end of a gesture, called directly: ordering of
// the drag box, names, guide lines, the tool's return to the pointer, and
// the sizes of codes, barcodes, texts, paragraphs and pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <cmath>

#include "document/object_names.h"
#include "editor/panel/panel_names.h"
#include "editor/text/letter_extent.h"
#include "editor/tools/tool_defaults.h"
#include "platform/text.h"
#include "support/panel_test_base.h"

namespace qb::editortest {
namespace {

using document::DocPoint;

// Gestures are written straight into the editor's drag fields and handed to createObjectFromTool,
// so no mouse event takes part. Objects pile up in doc.objectList within a test, with the newest
// at the back.
class ObjectFactoryTest : public PanelLogicTest {
 protected:
  void SetUp() override {
    PanelLogicTest::SetUp();
    doc = document::LabelDocument();
    doc.documentOpen = 1;
    doc.zoomFactor = 1.0f;
    // The defaults are reached through a free function, not through the fixture's editor, so
    // values set by one test could otherwise reach the next.
    editor::toolDefaults() = editor::ToolDefaults();
  }
  // One gesture of `tool` from (x1, y1) to (x2, y2), canvas units at zoom 1.
  const document::LayerEntry& draw(int tool, float x1, float y1, float x2, float y2, int keys = 0) {
    editor.editing().gestureTool = tool;
    editor.dragX1 = x1;
    editor.dragY1 = y1;
    editor.dragX2 = x2;
    editor.dragY2 = y2;
    // The final 0 makes the dragged points the geometry; PlacedAtTheOrigin passes 1 and a size
    // instead.
    editor.createObjectFromTool(keys, DocPoint{}, 0);
    return doc.objectList.back();
  }
  const document::LabelObject& last() const { return doc.objectList.back().object; }
  editor::ToolDefaults& defaults() { return editor::toolDefaults(); }
};

struct OrderCase {
  const char* name;
  int tool;
  float x1, y1, x2, y2;
  float e1x, e1y, e2x, e2y;
};

// A line swaps its two ends as a pair, so its slope survives: the end with the smaller y comes
// first, and on equal y the one with the smaller x. The box shapes sort x and y separately, so the
// circle dragged from (300, 100) to (100, 300) gets the corners (100, 100) and (300, 300), neither
// of which was an end of the drag.
const OrderCase kOrderCases[] = {
    {"line up and left", 1, 300, 300, 100, 100, 100, 100, 300, 300},
    {"line up and right", 1, 100, 300, 300, 100, 300, 100, 100, 300},
    {"line level right to left", 1, 300, 100, 100, 100, 100, 100, 300, 100},
    {"line vertical upwards", 1, 100, 300, 100, 100, 100, 100, 100, 300},
    {"line down keeps its start", 1, 300, 100, 100, 300, 300, 100, 100, 300},
    {"rectangle from bottom right", 3, 300, 300, 100, 100, 100, 100, 300, 300},
    {"circle from top right", 2, 300, 100, 100, 300, 100, 100, 300, 300},
    {"diamond from bottom left", 5, 100, 300, 300, 100, 100, 100, 300, 300},
};

TEST_F(ObjectFactoryTest, DragBoxOrdering) {
  for (const OrderCase& c : kOrderCases) {
    SCOPED_TRACE(c.name);
    const document::LayerEntry& e = draw(c.tool, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(document::typeCode(e.object.objectType()), c.tool);
    EXPECT_EQ(e.object.points[0], (DocPoint{c.e1x, c.e1y}));
    EXPECT_EQ(e.object.points[1], (DocPoint{c.e2x, c.e2y}));
  }
}

TEST_F(ObjectFactoryTest, CanvasUnitsBecomeDocumentUnits) {
  doc.zoomFactor = 2.0f;
  draw(3, 400, 600, 1000, 1400);
  EXPECT_EQ(last().points[0], (DocPoint{200, 300}));
  EXPECT_EQ(last().points[1], (DocPoint{500, 700}));
}

TEST_F(ObjectFactoryTest, NamesAndTheSelection) {
  // The reference points into the object list, so it is read before the next draw adds to that
  // list.
  const auto& line = draw(1, 0, 0, 100, 100);
  EXPECT_EQ(line.name, document::makeUniqueObjectName({}, document::ObjectType::Line, ""));
  draw(1, 0, 0, 100, 100);
  EXPECT_NE(doc.objectList[0].name, doc.objectList[1].name);
  // currentObject counts from 1, so 2 is the object just drawn. It becomes current without
  // entering the multiple selection.
  EXPECT_EQ(doc.currentObject, 2);
  EXPECT_TRUE(doc.selection.empty());
  EXPECT_EQ(last().line(), defaults().line);
}

TEST_F(ObjectFactoryTest, EmptyParagraphIsTakenOverWithoutNameClashes) {
  defaults().paragraph.lines.clear();  // as the capture leaves it
  // Copied by value, because the next draw replaces the entry this name belongs to.
  const std::string paragraphName = draw(6, 0, 0, 1000, 400).name;
  ASSERT_TRUE(last().paragraph().lines.empty());
  EXPECT_TRUE(textEditor.shown) << "the editor opens empty over the new paragraph";
  // Another paragraph replaces the empty one and keeps its name.
  draw(6, 0, 500, 1000, 900);
  ASSERT_EQ(doc.objectList.size(), 1u);
  EXPECT_EQ(doc.objectList[0].name, paragraphName);
  // A line replaces it too, but under a name of its own: a later paragraph
  // must not end up sharing the line's name.
  draw(1, 0, 0, 100, 100);
  ASSERT_EQ(doc.objectList.size(), 1u);
  EXPECT_EQ(last().objectType(), document::ObjectType::Line);
  EXPECT_NE(doc.objectList[0].name, paragraphName);
  draw(6, 0, 500, 1000, 900);
  EXPECT_NE(doc.objectList[0].name, doc.objectList[1].name);
}

TEST_F(ObjectFactoryTest, GuideLines) {
  // The orientation decides which coordinate becomes the position: 1 takes x, so the drag gives
  // 700 whatever its length, and 0 takes y, which gives 450 below.
  editor.editing().draggedGuide.orientation = 1;
  draw(15, 700, 0, 700, 5000);
  ASSERT_EQ(doc.guideLines.size(), 1u);
  EXPECT_FLOAT_EQ(doc.guideLines[0].position, 700);
  editor.editing().draggedGuide.orientation = 0;
  draw(15, 0, 450, 9000, 450);
  ASSERT_EQ(doc.guideLines.size(), 2u);
  EXPECT_EQ(doc.guideLines[1].orientation, 0);
  EXPECT_FLOAT_EQ(doc.guideLines[1].position, 450);
  EXPECT_EQ(editor.editing().selectedGuide, 2);
  EXPECT_TRUE(doc.objectList.empty());
}

TEST_F(ObjectFactoryTest, ToolGoesBackToThePointer) {
  // resets is the expected number of returns to the pointer after one draw. With editAfter set,
  // keys 0 and 2 give one return and keys 1 gives none; with editAfter clear, the tool stays in
  // both rows.
  struct Row {
    bool editAfter;
    int keys;
    int resets;
  };
  for (const Row& r :
       {Row{true, 0, 1}, Row{true, 1, 0}, Row{false, 0, 0}, Row{false, 1, 0}, Row{true, 2, 1}}) {
    views.editAfter = r.editAfter;
    views.toolResets = 0;
    draw(3, 0, 0, 100, 100, r.keys);
    EXPECT_EQ(views.toolResets, r.resets) << r.editAfter << " keys " << r.keys;
  }
}

TEST_F(ObjectFactoryTest, TableToolMakesNothing) {
  draw(11, 0, 0, 100, 100);
  EXPECT_TRUE(doc.objectList.empty());
}

TEST_F(ObjectFactoryTest, ShapesOwnTheirStyles) {
  defaults().rectangle.borderWidth = 0.7f;
  draw(3, 0, 0, 100, 100);
  defaults().rectangle.borderWidth = 2.0f;
  draw(3, 0, 0, 100, 100);
  EXPECT_FLOAT_EQ(doc.objectList[0].object.rectangle().borderWidth, 0.7f);
  EXPECT_FLOAT_EQ(doc.objectList[1].object.rectangle().borderWidth, 2.0f);
  // std::as_const picks the const accessor, which can be called for a kind the object does not
  // have and then gives a default style.
  EXPECT_EQ(std::as_const(doc.objectList[0].object).circle(), document::ShapeStyle{})
      << "only its own member";
}

TEST_F(ObjectFactoryTest, CurveBoxEnclosesTheSmoothedCurve) {
  defaults().curve.roughness = 2;
  defaults().curve.points = {{0, 0}, {100, 100}, {200, 0}};
  draw(12, 0, 0, 200, 100);
  // The smoothed curve does not reach its middle point at y 100, so the box ends short of it,
  // while three control points are still stored.
  EXPECT_LT(last().points[1].y, 100.0f);
  EXPECT_EQ(last().curve().points.size(), 3u);
  defaults().curve.points = {{0, 0}, {50, 50}};
  draw(12, 10, 20, 60, 70);
  EXPECT_EQ(last().points[0], (DocPoint{10, 20}));
}

TEST_F(ObjectFactoryTest, TextClickIsSizedByTheLetterB) {
  defaults().text.text = "000001";
  defaults().text.font.face = "Arial";
  defaults().text.font.size = 18;
  // Start and end are equal, which counts as a click and leaves the size to the text: six
  // characters make six letter widths, and one letter height gives the height.
  draw(10, 1000, 1000, 1000, 1000);
  document::FontSpec smaller = defaults().text.font;
  const int w = editor::measureLetterWidth(defaults().text.font);
  const int h = editor::measureLetterHeight(defaults().text.font);
  EXPECT_GT(w, 0);
  EXPECT_EQ(last().points[1], (DocPoint{1000.0f + 6 * w, 1000.0f + h}));
  // Two Chinese characters are four bytes: four widths.
  defaults().text.text = platform::gbk("标签");
  draw(10, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(last().points[1].x, 4.0f * w);
  // A drag keeps its box.
  draw(10, 0, 0, 3000, 500);
  EXPECT_EQ(last().points[1], (DocPoint{3000, 500}));
  EXPECT_EQ(last().text(), defaults().text);
}

TEST_F(ObjectFactoryTest, LetterIsMeasuredOnePointSmaller) {
  document::FontSpec nine;
  nine.face = "Arial";
  nine.size = 9;
  document::FontSpec ten = nine;
  ten.size = 10;
  EXPECT_EQ(editor::measureLetterHeight(nine), editor::letterHeightAt(nine, 8));
  EXPECT_LT(editor::measureLetterHeight(nine), editor::measureLetterHeight(ten));
}

TEST_F(ObjectFactoryTest, ParagraphClickIsTenLinesWide) {
  draw(6, 100, 100, 100, 100);
  // One letter height h at size 11 drives both sides: the box is 10 h wide and h + 16 high,
  // counted from the click at (100, 100).
  const double h = editor::letterHeightAt(document::FontSpec{}, 11);
  EXPECT_FLOAT_EQ(last().points[1].x, float(100 + 10 * h));
  EXPECT_FLOAT_EQ(last().points[1].y, float(100 + h + 16));
}

TEST_F(ObjectFactoryTest, PictureClickTakesItsNaturalSize) {
  QTemporaryDir folder;
  QImage image(300, 150, QImage::Format_RGB32);
  image.fill(Qt::white);
  // Qt takes the resolution in dots per metre: 300 dpi is 300 / 0.0254, rounded to 11811. At that
  // resolution 300 by 150 pixels are 1 by 0.5 inch, and with 2540 document units to the inch the
  // box becomes 2540 by 1270.
  image.setDotsPerMeterX(qRound(300 / 0.0254));
  image.setDotsPerMeterY(qRound(300 / 0.0254));
  const QString path = folder.filePath("p.png");
  ASSERT_TRUE(image.save(path));
  defaults().picture.path = platform::fromQString(path);
  defaults().picture.sourceKind = 2;
  draw(7, 500, 500, 500, 500);
  EXPECT_EQ(last().points[1], (DocPoint{500 + 2540, 500 + 1270}));
  EXPECT_EQ(last().picture().dpi, 300);
  // A linked picture clicked gets its size too, and one that cannot be known a usable box.
  defaults().picture.sourceKind = 1;
  draw(7, 0, 0, 0, 0);
  EXPECT_EQ(last().points[1], (DocPoint{2540, 1270}));
  defaults().picture.sourceKind = 3;
  defaults().picture.path.clear();
  draw(7, 0, 0, 0, 0);
  EXPECT_GT(last().points[1].x, 0.0f);
  EXPECT_GT(last().points[1].y, 0.0f);
}

TEST_F(ObjectFactoryTest, QrCodeFitsTheDragWidth) {
  document::Code2DSettings& s = defaults().code2d;
  s.symbology = barcode::Symbology::QrCode;
  s.data = "Quilbar";
  s.qr.startMode = 9;
  s.qr.mask = -1;
  s.moduleSize = 20;
  draw(14, 1000, 1000, 4000, 3000);
  // The symbol is 21 modules wide and one unit of module size is 2.54 document units, so the 3000
  // dragged gives 3000 / (21 * 2.54) = 56.243. Rounding to three decimals puts the far edge at
  // 4000.002. The code is square, so its height follows the width past the dragged 3000.
  EXPECT_FLOAT_EQ(last().code2d().moduleSize, 56.243f);
  EXPECT_NEAR(last().points[1].x, 4000.002f, 0.01f);
  EXPECT_NEAR(last().points[1].y, 4000.002f, 0.01f);
  EXPECT_EQ(last().runtimeFlag, 1);
  EXPECT_EQ(last().code2d().lastData, "Quilbar");
  s.rotation = 90;
  s.moduleSize = 20;
  draw(14, 1000, 1000, 4000, 3000);
  // Turned by 90 degrees, the height of the drag decides: 2000 / (21 * 2.54) = 37.495.
  EXPECT_FLOAT_EQ(last().code2d().moduleSize, 37.495f);
  // A click keeps the panel's module size.
  s.rotation = 0;
  s.moduleSize = 20;
  draw(14, 1000, 1000, 1000, 1000);
  EXPECT_FLOAT_EQ(last().code2d().moduleSize, 20.0f);
  EXPECT_NEAR(last().points[1].x - 1000, 21 * 20 * 2.54f, 0.01f);
}

TEST_F(ObjectFactoryTest, QrCodeWithoutDataKeepsItsBox) {
  document::Code2DSettings& s = defaults().code2d;
  s.symbology = barcode::Symbology::QrCode;
  s.data.clear();
  s.moduleSize = 20;
  // With nothing encoded there is no module count to divide by, so the module size and the dragged
  // box stay as given.
  draw(14, 1000, 1000, 4000, 3000);
  EXPECT_EQ(last().runtimeFlag, 0);
  EXPECT_FLOAT_EQ(last().code2d().moduleSize, 20.0f);
  EXPECT_EQ(last().points[1], (DocPoint{4000, 3000}));
}

TEST_F(ObjectFactoryTest, MaxiCodeFixedSize) {
  document::Code2DSettings& s = defaults().code2d;
  s.symbology = barcode::Symbology::MaxiCode;
  s.data = "Quilbar";
  s.maxiCode.fixedSize = 1;
  s.moduleSize = 40;
  draw(14, 1000, 1000, 4000, 3000);
  // The fixed size overrules both the panel's 40 and the drag, and the value used is shown in the
  // panel's field.
  EXPECT_FLOAT_EQ(last().code2d().moduleSize, 29.742f);
  EXPECT_NEAR(last().points[1].x - 1000, 2814.04f, 0.02f);
  EXPECT_NEAR(last().points[1].y - 1000, 2677.19f, 0.02f);
  EXPECT_EQ(panel.text(qb::editor::panel::二维条码窄单元值), "29.742");
  // Without the fixed size the drag width decides.
  s.maxiCode.fixedSize = 0;
  draw(14, 1000, 1000, 4000, 3000);
  // The width is about 94.615 times the module size in both cases: 29.742 gives 2814.04 above, and
  // 3000 / 94.615 gives 31.707 here, which makes 2999.96.
  EXPECT_FLOAT_EQ(last().code2d().moduleSize, 31.707f);
  EXPECT_NEAR(last().points[1].x - 1000, 2999.96f, 0.05f);
}

TEST_F(ObjectFactoryTest, BarcodeClickAndDrag) {
  document::BarcodeSettings& b = defaults().barcode;
  b.symbology = barcode::Symbology::Ean13;
  b.data = "6901234567892";
  b.options.moduleWidth = 12.992f;
  b.options.ratio = 2;
  b.options.eanUpc.magnification = 4;
  b.barHeight = 2285;
  b.showText = 1;
  draw(8, 1000, 1000, 1000, 1000);
  EXPECT_FLOAT_EQ(last().points[1].y - 1000, 2593.0f);
  EXPECT_FLOAT_EQ(last().barcode().barHeight, 2285.0f);
  EXPECT_GT(last().points[1].x, 1000.0f);
  // A drag fits the module width to the dragged length and keeps the height.
  b.symbology = barcode::Symbology::Code128Auto;
  b.data = "12345678";
  draw(8, 1000, 1000, 5000, 3000);
  // The fitted length may miss the dragged end by up to 60 units, while the bottom edge is met.
  // The bars must stay below the box height of 3000 - 1000 = 2000, as the text is shown too.
  EXPECT_NEAR(last().points[1].x, 5000.0f, 60.0f);
  EXPECT_FLOAT_EQ(last().points[1].y, 3000.0f);
  EXPECT_NE(last().barcode().options.moduleWidth, 12.992f);
  EXPECT_GT(last().barcode().barHeight, 0.0f);
  EXPECT_LT(last().barcode().barHeight, 2000.0f);
}

TEST_F(ObjectFactoryTest, BarcodeThatDoesNotEncodeHasNoNanGeometry) {
  document::BarcodeSettings& b = defaults().barcode;
  b.symbology = barcode::Symbology::Ean13;  // EAN-13 takes digits only
  b.data = "not digits";
  b.options.moduleWidth = 12.992f;
  b.options.ratio = 2;
  draw(8, 1000, 1000, 5000, 3000);
  // No encoded length exists to fit the drag to, so the module width stays at its setting.
  // isfinite refuses infinity as well as NaN, either of which a division by zero could produce.
  EXPECT_FLOAT_EQ(last().barcode().options.moduleWidth, 12.992f);
  for (const DocPoint& p : last().points) {
    EXPECT_TRUE(std::isfinite(p.x));
    EXPECT_TRUE(std::isfinite(p.y));
  }
  EXPECT_TRUE(std::isfinite(last().barcode().barHeight));
}

TEST_F(ObjectFactoryTest, DataSourceKeepsItsBox) {
  defaults().dataSource = editor::emptiedDataSourceDef();
  draw(9, 100, 100, 100, 100);
  EXPECT_EQ(last().points[0], last().points[1]);
  draw(9, 100, 100, 900, 500);
  EXPECT_EQ(last().points[1], (DocPoint{900, 500}));
  EXPECT_EQ(last().dataSource().kind, 0);
}

TEST_F(ObjectFactoryTest, PlacedAtTheOrigin) {
  // Calls the factory itself, since draw() passes 0 as the last argument. With 1 the point is the
  // size of an object placed at (0, 0): the drag from 500 to 900 is ignored and dragX2 is
  // overwritten with 1200.
  editor.editing().gestureTool = 3;
  editor.dragX1 = 500;
  editor.dragX2 = 900;
  editor.createObjectFromTool(0, DocPoint{1200, 800}, 1);
  EXPECT_EQ(last().points[0], (DocPoint{0, 0}));
  EXPECT_EQ(last().points[1], (DocPoint{1200, 800}));
  EXPECT_FLOAT_EQ(editor.dragX2, 1200);
}

}  // namespace
}  // namespace qb::editortest
