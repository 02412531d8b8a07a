// The one road by which the code page changes a code: which value applies
// when several are given, what an unchanged value does, which symbologies a
// value suits, and the box kept with the MaxiCode size and the quarter turns.
#include "barcode_ui/code_2d/code_2d_apply.h"

#include <gtest/gtest.h>

#include <functional>

#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_names.h"
#include "platform/ui/control_events.h"
#include "support/panel_test_base.h"

namespace qb::barcode_ui {
namespace {

using document::Code2DSettings;

class Code2DApplyTest : public editortest::PanelLogicTest {
 protected:
  void SetUp() override {
    PanelLogicTest::SetUp();
    index = select(14);
    views = editortest::RecordingViews{};
  }
  document::LabelObject& object() { return doc.objectList[size_t(index - 1)].object; }
  Code2DSettings& code() { return object().code2d(); }
  void apply(const Code2DChange& change) { applyCode2DChange(editor, index, change); }
  // One commit: redraw, snapshot and size readout once each.
  void expectCommits(int n) {
    EXPECT_EQ(views.redraws, n);
    EXPECT_EQ(views.snapshots, n);
    EXPECT_EQ(views.sizeReadouts, n);
  }
  int index = 0;
};

// Two values given at once: the one earlier in the precedence order is the
// one stored, the other is left as it was.
TEST_F(Code2DApplyTest, FirstValueInPrecedenceOrderApplies) {
  struct Row {
    const char* name;
    std::function<void(Code2DChange&)> give;
    std::function<bool(const Code2DSettings&)> firstStored;
    std::function<bool(const Code2DSettings&)> secondStored;
  };
  const Row rows[] = {
      {"fixed size before data", [](Code2DChange& c) { c.maxiCodeFixedSize = 1, c.data = "x"; },
       [](const Code2DSettings& s) { return s.maxiCode.fixedSize == 1; },
       [](const Code2DSettings& s) { return s.data == "x"; }},
      {"data before UTF-8", [](Code2DChange& c) { c.data = "x", c.utf8 = 0; },
       [](const Code2DSettings& s) { return s.data == "x"; },
       [](const Code2DSettings& s) { return s.qr.utf8 == 0; }},
      {"UTF-8 before rotation", [](Code2DChange& c) { c.utf8 = 0, c.rotation = 180; },
       [](const Code2DSettings& s) { return s.qr.utf8 == 0; },
       [](const Code2DSettings& s) { return s.rotation == 180; }},
      {"rotation before module colour", [](Code2DChange& c) { c.rotation = 180, c.moduleColour = 0xFF; },
       [](const Code2DSettings& s) { return s.rotation == 180; },
       [](const Code2DSettings& s) { return s.moduleColour == 0xFF; }},
      {"module colour before background",
       [](Code2DChange& c) { c.moduleColour = 0xFF, c.backgroundColour = 0xFF; },
       [](const Code2DSettings& s) { return s.moduleColour == 0xFF; },
       [](const Code2DSettings& s) { return s.backgroundColour == 0xFF; }},
      {"background before module size",
       [](Code2DChange& c) { c.backgroundColour = 0xFF, c.moduleSize = 7.0f; },
       [](const Code2DSettings& s) { return s.backgroundColour == 0xFF; },
       [](const Code2DSettings& s) { return s.moduleSize == 7.0f; }},
      {"module size before error level", [](Code2DChange& c) { c.moduleSize = 7.0f, c.errorLevel = 3; },
       [](const Code2DSettings& s) { return s.moduleSize == 7.0f; },
       [](const Code2DSettings& s) { return s.qr.errorLevel == 3; }},
      {"error level before QR mask", [](Code2DChange& c) { c.errorLevel = 3, c.qrMask = 5; },
       [](const Code2DSettings& s) { return s.qr.errorLevel == 3; },
       [](const Code2DSettings& s) { return s.qr.mask == 5; }},
      {"truncated before QR mask", [](Code2DChange& c) { c.truncated = 1, c.qrMask = 5; },
       [](const Code2DSettings& s) { return s.pdf417.truncated == 1; },
       [](const Code2DSettings& s) { return s.qr.mask == 5; }},
      {"QR mask before version", [](Code2DChange& c) { c.qrMask = 5, c.versionOrSize = 7; },
       [](const Code2DSettings& s) { return s.qr.mask == 5; },
       [](const Code2DSettings& s) { return s.qr.version == 7; }},
      {"version before start mode", [](Code2DChange& c) { c.versionOrSize = 7, c.qrStartMode = 10; },
       [](const Code2DSettings& s) { return s.qr.version == 7; },
       [](const Code2DSettings& s) { return s.qr.startMode == 10; }},
      {"start mode before character set",
       [](Code2DChange& c) { c.qrStartMode = 10, c.dataMatrixCharset = 4; },
       [](const Code2DSettings& s) { return s.qr.startMode == 10; },
       [](const Code2DSettings& s) { return s.dataMatrix.charset == 4; }},
      {"character set before extra option",
       [](Code2DChange& c) { c.dataMatrixCharset = 4, c.extraOption = 9; },
       [](const Code2DSettings& s) { return s.dataMatrix.charset == 4; },
       [](const Code2DSettings& s) { return s.extraOption == 9; }},
  };
  const document::LabelObject before = object();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    object() = before;
    views = editortest::RecordingViews{};
    Code2DChange change;
    row.give(change);
    apply(change);
    EXPECT_TRUE(row.firstStored(code()));
    EXPECT_FALSE(row.secondStored(code()));
    expectCommits(1);
  }
}

TEST_F(Code2DApplyTest, UnchangedValueRecordsNothing) {
  Code2DChange sameLevel;
  sameLevel.errorLevel = code().qr.errorLevel;
  apply(sameLevel);
  expectCommits(0);
  Code2DChange sameData;
  sameData.data = code().data;
  apply(sameData);
  expectCommits(0);
  // An unchanged first value ends the call: the later one is not applied either.
  Code2DChange firstUnchanged;
  firstUnchanged.data = code().data;
  firstUnchanged.moduleColour = 0x123456;
  apply(firstUnchanged);
  EXPECT_NE(code().moduleColour, 0x123456);
  expectCommits(0);
  Code2DChange otherCase;
  otherCase.data = "HTTPS://EXAMPLE.ORG";
  apply(otherCase);
  EXPECT_EQ(code().data, "HTTPS://EXAMPLE.ORG");
  expectCommits(1);
}

TEST_F(Code2DApplyTest, NothingWhileSuppressedOrWithoutObject) {
  Code2DChange change;
  change.moduleColour = 0x123456;
  {
    platform::SuppressControlEvents suppressed;
    apply(change);
  }
  applyCode2DChange(editor, 0, change);
  applyCode2DChange(editor, int(doc.objectList.size()) + 1, change);
  EXPECT_NE(code().moduleColour, 0x123456);
  expectCommits(0);
}

// Which member a value lands in for each symbology; for a symbology it does
// not suit nothing is stored, and the commit still runs.
TEST_F(Code2DApplyTest, ValuesLandInTheOptionsOfTheirSymbology) {
  struct Row {
    barcode::Symbology symbology;
    const char* name;
    std::function<void(Code2DChange&)> give;
    std::function<int(const Code2DSettings&)> read;
    int expected;
  };
  const Row rows[] = {
      {barcode::Symbology::Pdf417, "error level", [](Code2DChange& c) { c.errorLevel = 3; },
       [](auto& s) { return s.pdf417.errorLevel; }, 3},
      {barcode::Symbology::QrCode, "error level", [](Code2DChange& c) { c.errorLevel = 3; },
       [](auto& s) { return s.qr.errorLevel; }, 3},
      {barcode::Symbology::Gs1QrCode, "error level", [](Code2DChange& c) { c.errorLevel = 3; },
       [](auto& s) { return s.qr.errorLevel; }, 3},
      {barcode::Symbology::Aztec, "error level", [](Code2DChange& c) { c.errorLevel = 3; },
       [](auto& s) { return s.aztec.errorLevel; }, 3},
      {barcode::Symbology::DataMatrix, "error level", [](Code2DChange& c) { c.errorLevel = 3; },
       [](auto& s) { return s.pdf417.errorLevel + s.qr.errorLevel + s.aztec.errorLevel; }, 0},
      {barcode::Symbology::Pdf417, "rows", [](Code2DChange& c) { c.rows = 12; },
       [](auto& s) { return s.pdf417.rows; }, 12},
      {barcode::Symbology::MicroPdf417, "rows", [](Code2DChange& c) { c.rows = 12; },
       [](auto& s) { return s.microPdf417.request.rows; }, 12},
      {barcode::Symbology::QrCode, "rows", [](Code2DChange& c) { c.rows = 12; },
       [](auto& s) { return s.pdf417.rows + s.microPdf417.request.rows; }, 0},
      {barcode::Symbology::Pdf417, "columns", [](Code2DChange& c) { c.columns = 4; },
       [](auto& s) { return s.pdf417.columns; }, 4},
      {barcode::Symbology::MicroPdf417, "aspect", [](Code2DChange& c) { c.aspect = 10; },
       [](auto& s) { return s.microPdf417.aspect; }, 10},
      {barcode::Symbology::Pdf417, "aspect", [](Code2DChange& c) { c.aspect = 10; },
       [](auto& s) { return s.pdf417.aspect; }, 10},
      {barcode::Symbology::DataMatrix, "size", [](Code2DChange& c) { c.versionOrSize = 7; },
       [](auto& s) { return s.dataMatrix.size; }, 7},
      {barcode::Symbology::Gs1DataMatrix, "size", [](Code2DChange& c) { c.versionOrSize = 7; },
       [](auto& s) { return s.dataMatrix.size; }, 7},
      {barcode::Symbology::QrCode, "version", [](Code2DChange& c) { c.versionOrSize = 7; },
       [](auto& s) { return s.qr.version; }, 7},
      {barcode::Symbology::Aztec, "size", [](Code2DChange& c) { c.versionOrSize = 7; },
       [](auto& s) { return s.aztec.size; }, 7},
      {barcode::Symbology::Pdf417, "size", [](Code2DChange& c) { c.versionOrSize = 7; },
       [](auto& s) { return s.dataMatrix.size + s.qr.version + s.aztec.size; }, 0},
      {barcode::Symbology::DataMatrix, "UTF-8", [](Code2DChange& c) { c.utf8 = 1; },
       [](auto& s) { return s.dataMatrix.utf8; }, 1},
      {barcode::Symbology::Aztec, "UTF-8", [](Code2DChange& c) { c.utf8 = 1; },
       [](auto& s) { return s.aztec.utf8; }, 1},
      {barcode::Symbology::Pdf417, "UTF-8", [](Code2DChange& c) { c.utf8 = 1; },
       [](auto& s) { return s.qr.utf8 + s.dataMatrix.utf8 + s.aztec.utf8; }, 0},
      // The options that any symbology stores.
      {barcode::Symbology::Pdf417, "QR mask", [](Code2DChange& c) { c.qrMask = 5; },
       [](auto& s) { return s.qr.mask; }, 5},
      {barcode::Symbology::QrCode, "truncated", [](Code2DChange& c) { c.truncated = 1; },
       [](auto& s) { return s.pdf417.truncated; }, 1},
      {barcode::Symbology::QrCode, "character set", [](Code2DChange& c) { c.dataMatrixCharset = 4; },
       [](auto& s) { return s.dataMatrix.charset; }, 4},
      {barcode::Symbology::DataMatrix, "start mode", [](Code2DChange& c) { c.qrStartMode = 12; },
       [](auto& s) { return s.qr.startMode; }, 12},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.symbology << " " << row.name);
    Code2DSettings fresh;
    fresh.symbology = row.symbology;
    fresh.data = "Quilbar";
    code() = fresh;
    views = editortest::RecordingViews{};
    Code2DChange change;
    row.give(change);
    apply(change);
    EXPECT_EQ(row.read(code()), row.expected);
    expectCommits(1);
  }
}

TEST_F(Code2DApplyTest, MicroPdfColumnsTakeTheRowsTheRowComboShows) {
  code() = Code2DSettings{};
  code().symbology = barcode::Symbology::MicroPdf417;
  code().microPdf417.request.rows = 20;
  panel.setCurrentIndex(qb::editor::panel::mPDF_列组合框, 3);
  panel.clearItems(qb::editor::panel::mPDF_行组合框);
  panel.addItem(qb::editor::panel::mPDF_行组合框, "Auto", 0);
  panel.addItem(qb::editor::panel::mPDF_行组合框, "6", 6);
  panel.setCurrentIndex(qb::editor::panel::mPDF_行组合框, 0);
  Code2DChange change;
  change.columns = 3;
  apply(change);
  EXPECT_EQ(code().microPdf417.request.columns, 3);
  EXPECT_EQ(code().microPdf417.request.rows, 0);
}

TEST_F(Code2DApplyTest, MaxiCodeDataFillsItsFields) {
  code().symbology = barcode::Symbology::MaxiCode;
  Code2DChange change;
  change.data = "2\r\n[)>\r\n\\GS\r\n96\r\n450000\r\n\\GS\r\n156\r\n\\GS\r\n012\r\n\\GS\r\n1Z98";
  apply(change);
  EXPECT_EQ(code().maxiCode.mode, "2");
  EXPECT_EQ(code().maxiCode.postalCode, "450000");
  EXPECT_EQ(code().maxiCode.country, "156");
  EXPECT_EQ(code().maxiCode.serviceClass, "012");
  EXPECT_EQ(code().maxiCode.message2, "[)>\\GS961Z98");
}

TEST_F(Code2DApplyTest, FixedSizeMaxiCodeKeepsItsModule) {
  struct Row {
    int pixelDriver;
    float standard;
  };
  for (const Row row : {Row{0, 29.742f}, Row{1, 29.52f}}) {
    SCOPED_TRACE(row.pixelDriver);
    doc.labelSettings.pixelDriver = row.pixelDriver;
    code().symbology = barcode::Symbology::MaxiCode;
    code().rotation = 0;
    code().maxiCode.fixedSize = 1;
    code().moduleSize = row.standard;
    Code2DChange change;
    change.moduleSize = 40.0f;
    apply(change);
    EXPECT_FLOAT_EQ(code().moduleSize, row.standard);
    EXPECT_FLOAT_EQ(panel.text(qb::editor::panel::二维条码窄单元值).toFloat(), row.standard);
  }
  // Switching the fixed size off keeps the module and sizes the box by it.
  doc.labelSettings.pixelDriver = 0;
  code().moduleSize = 29.742f;
  code().maxiCode.fixedSize = 1;
  Code2DChange off;
  off.maxiCodeFixedSize = 0;
  apply(off);
  EXPECT_FLOAT_EQ(code().moduleSize, 29.742f);
  // 37.25 modules of 75.545 across, about 28.1 mm.
  EXPECT_NEAR(object().points[1].x - object().points[0].x, 2814, 1);
  EXPECT_NEAR(object().points[1].y - object().points[0].y, 2677, 1);
}

TEST_F(Code2DApplyTest, QuarterTurnsSwapTheBoxAboutItsCentre) {
  struct Row {
    int from, to;
    float x1, y1, x2, y2;
    qb::platform::ControlName disabledSizeBox;
  };
  // A 1000 x 400 symbol at (1000, 1000) without text.
  const Row rows[] = {
      {0, 90, 1300, 700, 1700, 1700, qb::editor::main_window::属性_总宽框},
      {0, 180, 1000, 1000, 2000, 1400, qb::editor::main_window::属性_总高框},
      {90, 270, 1000, 1000, 2000, 1400, qb::editor::main_window::属性_总宽框},
      {270, 0, 1300, 700, 1700, 1700, qb::editor::main_window::属性_总高框},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.from << " to " << row.to);
    code().textSettings.show = 0;
    code().rotation = row.from;
    object().points = {document::DocPoint{1000, 1000}, document::DocPoint{2000, 1400}};
    views = editortest::RecordingViews{};
    Code2DChange change;
    change.rotation = row.to;
    apply(change);
    EXPECT_EQ(code().rotation, row.to);
    EXPECT_FLOAT_EQ(object().points[0].x, row.x1);
    EXPECT_FLOAT_EQ(object().points[0].y, row.y1);
    EXPECT_FLOAT_EQ(object().points[1].x, row.x2);
    EXPECT_FLOAT_EQ(object().points[1].y, row.y2);
    EXPECT_FALSE(panel.enabled(row.disabledSizeBox));
    expectCommits(1);
  }
}

// Text below a 2000 x 2000 symbol, a band of 500 as the last redraw drew it:
// turned over, the outer box stays and the symbol moves down by the band.
TEST_F(Code2DApplyTest, CodeWithTextTurnsWithinItsOuterBox) {
  code().symbology = barcode::Symbology::QrCode;
  code().rotation = 0;
  code().textSettings.show = 1;
  code().textSettings.position = 0;
  code().textSettings.font.face = "Arial";
  code().textSettings.font.size = 12;
  object().points = {document::DocPoint{1000, 1000}, document::DocPoint{3000, 3000}};
  code().outerBox = {{1000, 1000}, {3000, 3500}, {2000, 500}};
  Code2DChange change;
  change.rotation = 180;
  apply(change);
  // The laid-out band of the turned code decides the shift: the outer box
  // keeps its first corner (1000, 1000), the symbol sits below its text.
  const float band = object().points[0].y - 1000;
  EXPECT_GT(band, 0);
  EXPECT_FLOAT_EQ(object().points[0].x, 1000);
  EXPECT_FLOAT_EQ(object().points[1].y - object().points[0].y, 2000);
  EXPECT_FLOAT_EQ(object().points[1].x, 3000);
  // A code whose text is shown but empty has no band: it turns as a symbol.
  code().rotation = 0;
  code().data.clear();
  object().points = {document::DocPoint{1000, 1000}, document::DocPoint{3000, 3000}};
  code().outerBox = {{1000, 1000}, {3000, 3000}, {}};
  apply(change);
  EXPECT_FLOAT_EQ(object().points[0].y, 1000);
}

}  // namespace
}  // namespace qb::barcode_ui
