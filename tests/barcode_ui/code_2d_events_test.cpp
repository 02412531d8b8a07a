// The code page's control events through its route: each control's value
// as the record stores it, the switches that write the record themselves,
// and what happens with no code selected.
#include "barcode_ui/code_2d/code_2d_events.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "editor/panel/code_panel_lists.h"
#include "editor/panel/panel_name_groups.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/properties/panel_fill.h"
#include "support/panel_test_base.h"

namespace qb::barcode_ui {
namespace {

using document::Code2DSettings;
using Kind = editor::PanelEventKind;

// The ANSI and UTF-8 radios of each symbology that offers both.
constexpr qb::platform::ControlName kQrUtf8[] = {editor::panel::QR编码_ANSI, editor::panel::QR编码_UTF8};
constexpr qb::platform::ControlName kDataMatrixUtf8[] = {editor::panel::DM编码_ANSI,
                                                         editor::panel::DM编码_UTF8};
constexpr qb::platform::ControlName kAztecUtf8[] = {editor::panel::Az编码_ANSI, editor::panel::Az编码_UTF8};

class Code2DEventsTest : public editortest::PanelLogicTest {
 protected:
  void SetUp() override {
    PanelLogicTest::SetUp();
    index = select(14);
    connectCode2DPanel(events, editor);
    views = editortest::RecordingViews{};
  }
  Code2DSettings& code() { return doc.objectList[size_t(index - 1)].object.code2d(); }
  void asCode(int symbology) {
    Code2DSettings fresh;
    fresh.symbology = barcode::symbologyOfCode(symbology);
    fresh.data = "Quilbar";
    // Values the choices below change.
    fresh.qr.version = 5;
    fresh.qr.mask = 3;
    code() = fresh;
    // The Aztec lists as the program's start fills them.
    editor::fillCode2DSizeCombos(panel, barcode::Symbology::Aztec);
  }

 public:
  void chooseItem(qb::platform::ControlName combo, int item) {
    panel.setCurrentIndex(combo, item);
    events.itemSelected(combo);
  }
  void click(qb::platform::ControlName control, bool checked) {
    panel.setChecked(control, checked);
    events.clicked(control);
  }
  // A radio clicked as its group answers a click: it alone of them checked.
  void clickRadio(std::span<const qb::platform::ControlName> group, qb::platform::ControlName radio) {
    for (qb::platform::ControlName other : group) panel.setChecked(other, other == radio);
    events.clicked(radio);
  }

 protected:
  int index = 0;
};

// A list choice or a click on a code of a symbology, and the member it lands in.
TEST_F(Code2DEventsTest, ControlValuesAsTheRecordStoresThem) {
  struct Row {
    barcode::Symbology symbology;
    const char* control;
    std::function<void(Code2DEventsTest&)> act;
    std::function<int(const Code2DSettings&)> read;
    int expected;
  };
  using T = Code2DEventsTest;
  const Row rows[] = {
      {barcode::Symbology::QrCode, "QR_纠错组合框 H 30%",
       [](T& t) { t.chooseItem(qb::editor::panel::QR_纠错组合框, 3); },
       [](auto& s) { return s.qr.errorLevel; }, 3},
      {barcode::Symbology::Pdf417, "QR_纠错组合框 H 30%",
       [](T& t) { t.chooseItem(qb::editor::panel::QR_纠错组合框, 3); },
       [](auto& s) { return s.pdf417.errorLevel; }, 3},
      {barcode::Symbology::Pdf417, "PDF_纠错组合框 Auto",
       [](T& t) { t.chooseItem(qb::editor::panel::PDF_纠错组合框, 0); },
       [](auto& s) { return s.pdf417.errorLevel; }, -1},
      {barcode::Symbology::Pdf417, "PDF_行组合框 5",
       [](T& t) { t.chooseItem(qb::editor::panel::PDF_行组合框, 3); }, [](auto& s) { return s.pdf417.rows; },
       5},
      {barcode::Symbology::Pdf417, "PDF_列组合框 Auto",
       [](T& t) { t.chooseItem(qb::editor::panel::PDF_列组合框, 0); },
       [](auto& s) { return s.pdf417.columns; }, -1},
      {barcode::Symbology::Pdf417, "PDF_高宽比组合框 10 X",
       [](T& t) { t.chooseItem(qb::editor::panel::PDF_高宽比组合框, 9); },
       [](auto& s) { return s.pdf417.aspect; }, 10},
      {barcode::Symbology::MicroPdf417, "PDF_高宽比组合框 10 X",
       [](T& t) { t.chooseItem(qb::editor::panel::PDF_高宽比组合框, 9); },
       [](auto& s) { return s.microPdf417.aspect; }, 10},
      {barcode::Symbology::MicroPdf417, "mPDF_高宽比组合框 3 X",
       [](T& t) { t.chooseItem(qb::editor::panel::mPDF_高宽比组合框, 2); },
       [](auto& s) { return s.microPdf417.aspect; }, 3},
      {barcode::Symbology::QrCode, "QR_掩码组合框 Auto",
       [](T& t) { t.chooseItem(qb::editor::panel::QR_掩码组合框, 0); }, [](auto& s) { return s.qr.mask; },
       -1},
      {barcode::Symbology::QrCode, "QR_型号组合框 Auto",
       [](T& t) { t.chooseItem(qb::editor::panel::QR_型号组合框, 0); }, [](auto& s) { return s.qr.version; },
       0},
      {barcode::Symbology::QrCode, "QR_型号组合框 7",
       [](T& t) { t.chooseItem(qb::editor::panel::QR_型号组合框, 7); }, [](auto& s) { return s.qr.version; },
       7},
      {barcode::Symbology::QrCode, "QR_开始模式组合框 二进制",
       [](T& t) { t.chooseItem(qb::editor::panel::QR_开始模式组合框, 3); },
       [](auto& s) { return s.qr.startMode; }, 12},
      {barcode::Symbology::QrCode, "DataMatrix_字符集 Edifact",
       [](T& t) { t.chooseItem(qb::editor::panel::DataMatrix_字符集, 4); },
       [](auto& s) { return s.dataMatrix.charset; }, 4},
      {barcode::Symbology::QrCode, "PDF_截短选择框",
       [](T& t) { t.click(qb::editor::panel::PDF_截短选择框, true); },
       [](auto& s) { return s.pdf417.truncated; }, 1},
      {barcode::Symbology::QrCode, "QR编码_UTF8",
       [](T& t) { t.clickRadio(kQrUtf8, qb::editor::panel::QR编码_UTF8); }, [](auto& s) { return s.qr.utf8; },
       1},
      {barcode::Symbology::DataMatrix, "QR编码_UTF8 on a Data Matrix",
       [](T& t) { t.clickRadio(kQrUtf8, qb::editor::panel::QR编码_UTF8); },
       [](auto& s) { return s.dataMatrix.utf8; }, 1},
      {barcode::Symbology::Aztec, "Az编码_UTF8",
       [](T& t) { t.clickRadio(kAztecUtf8, qb::editor::panel::Az编码_UTF8); },
       [](auto& s) { return s.aztec.utf8; }, 1},
      {barcode::Symbology::DataMatrix, "DM编码_UTF8",
       [](T& t) { t.clickRadio(kDataMatrixUtf8, qb::editor::panel::DM编码_UTF8); },
       [](auto& s) { return s.dataMatrix.utf8; }, 1},
      {barcode::Symbology::Aztec, "Aztex_纠错 36%",
       [](T& t) { t.chooseItem(qb::editor::panel::Aztex_纠错, 3); },
       [](auto& s) { return s.aztec.errorLevel; }, 3},
      {barcode::Symbology::QrCode, "二维_条码180单选框",
       [](T& t) { t.clickRadio(qb::editor::kCode2DRotation, qb::editor::panel::二维_条码180单选框); },
       [](auto& s) { return s.rotation; }, 180},
      {barcode::Symbology::QrCode, "二维_条码270单选框",
       [](T& t) { t.clickRadio(qb::editor::kCode2DRotation, qb::editor::panel::二维_条码270单选框); },
       [](auto& s) { return s.rotation; }, 270},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.symbology << " " << row.control);
    asCode(barcode::storedCode(row.symbology));
    views = editortest::RecordingViews{};
    row.act(*this);
    EXPECT_EQ(row.read(code()), row.expected);
    EXPECT_EQ(views.snapshots, 1);
  }
}

TEST_F(Code2DEventsTest, ColoursFromTheirPickers) {
  panel.setColour(qb::editor::panel::二维_条码颜色器1, 0x0000FF);
  events.colourChanged(qb::editor::panel::二维_条码颜色器1);
  panel.setColour(qb::editor::panel::二维_条码颜色器2, 0x00FF00);
  events.colourChanged(qb::editor::panel::二维_条码颜色器2);
  EXPECT_EQ(code().moduleColour, 0x0000FF);
  EXPECT_EQ(code().backgroundColour, 0x00FF00);
  EXPECT_EQ(views.snapshots, 2);
}

TEST_F(Code2DEventsTest, DataEnterOnlyWhenChanged) {
  panel.setText(qb::editor::panel::二维_条码数字编辑框, code().data.c_str());
  events.enterKey(qb::editor::panel::二维_条码数字编辑框);
  EXPECT_EQ(views.snapshots, 0);
  panel.setText(qb::editor::panel::二维_条码数字编辑框, "line one\nline two");
  events.enterKey(qb::editor::panel::二维_条码数字编辑框);
  EXPECT_EQ(code().data, "line one\r\nline two");
  EXPECT_EQ(views.snapshots, 1);
}

TEST_F(Code2DEventsTest, MicroPdfColumnsRefillTheRows) {
  asCode(104);
  code().microPdf417.request.rows = 20;
  // The page shows the stored rows: a new column count starts the rows anew.
  editor::fillCode2DPage(editor, doc.objectList[size_t(index - 1)].object);
  ASSERT_EQ(editor::selectedItemValue(panel, qb::editor::panel::mPDF_行组合框), 20);
  chooseItem(qb::editor::panel::mPDF_列组合框, 3);
  EXPECT_EQ(code().microPdf417.request.columns, 3);
  EXPECT_EQ(code().microPdf417.request.rows, 0);
  const QStringList rows = {"Auto", "6", "8", "10", "12", "15", "20", "26", "32", "38", "44"};
  ASSERT_EQ(panel.count(qb::editor::panel::mPDF_行组合框), rows.size());
  for (int i = 0; i < rows.size(); ++i)
    EXPECT_EQ(panel.itemText(qb::editor::panel::mPDF_行组合框, i), rows[i]);
  chooseItem(qb::editor::panel::mPDF_行组合框, 6);
  EXPECT_EQ(code().microPdf417.request.rows, 20);
}

TEST_F(Code2DEventsTest, MaxiCodeFixedSizeResizesTheBox) {
  asCode(103);
  code().moduleSize = 30.0f;
  click(qb::editor::panel::Maxicode固定尺寸选择框, true);
  EXPECT_EQ(code().maxiCode.fixedSize, 1);
  EXPECT_FLOAT_EQ(code().moduleSize, 29.742f);
  EXPECT_EQ(panel.text(qb::editor::panel::二维条码窄单元值), "29.742");
  const document::LabelObject& o = doc.objectList[size_t(index - 1)].object;
  EXPECT_NEAR(o.points[1].x - o.points[0].x, 2814, 1);
}

TEST_F(Code2DEventsTest, ShowTextFillsEmptyFontValues) {
  code().textSettings = {};
  code().textSettings.font.face.clear();
  code().textSettings.font.size = 0;
  click(qb::editor::panel::二维条码_显示字符选择框, true);
  EXPECT_EQ(code().textSettings.show, 1);
  EXPECT_EQ(code().textSettings.font.face, "Arial");
  EXPECT_EQ(code().textSettings.font.size, 12);
  EXPECT_EQ(code().textSettings.background, document::kNoColour);
  EXPECT_TRUE(panel.enabled(qb::editor::panel::二维码字号组合框));
  code().textSettings.font.face = "Tahoma";
  code().textSettings.font.size = 20;
  click(qb::editor::panel::二维条码_显示字符选择框, true);
  EXPECT_EQ(code().textSettings.font.face, "Tahoma");
  EXPECT_EQ(code().textSettings.font.size, 20);
  click(qb::editor::panel::二维条码_显示字符选择框, false);
  EXPECT_EQ(code().textSettings.show, 0);
  EXPECT_FALSE(panel.enabled(qb::editor::panel::二维码字体组合框));
  EXPECT_EQ(views.snapshots, 3);
}

TEST_F(Code2DEventsTest, FontFaceSizeAndStyles) {
  panel.clearItems(qb::editor::panel::二维码字体组合框);
  panel.addItem(qb::editor::panel::二维码字体组合框, "Arial", 0);
  panel.addItem(qb::editor::panel::二维码字体组合框, "Tahoma", 1);
  chooseItem(qb::editor::panel::二维码字体组合框, 1);
  EXPECT_EQ(code().textSettings.font.face, "Tahoma");
  panel.setText(qb::editor::panel::二维码字号组合框, "16");
  events.enterKey(qb::editor::panel::二维码字号组合框);
  EXPECT_EQ(code().textSettings.font.size, 16);
  panel.setButtonChecked(qb::editor::panel::二维码字型工具条, 1, true);
  events.toolbarButton(qb::editor::panel::二维码字型工具条, 1);
  EXPECT_EQ(code().textSettings.font.italic, 1);
  panel.setButtonChecked(qb::editor::panel::二维码字型工具条, 3, true);
  events.toolbarButton(qb::editor::panel::二维码字型工具条, 3);
  EXPECT_EQ(code().textSettings.font.strikeOut, 1);
  EXPECT_EQ(views.snapshots, 4);
  EXPECT_EQ(views.redraws, 4);
}

TEST_F(Code2DEventsTest, ColourCodeKeepsColoursOnceSet) {
  code().multiColour.colours.clear();
  click(qb::editor::panel::QR_彩码选择框, true);
  EXPECT_TRUE(panel.enabled(qb::editor::panel::QR_彩码设置按钮));
  EXPECT_EQ(code().multiColour.enabled, 1);
  EXPECT_EQ(code().multiColour.colours, document::defaultMultiColours());
  EXPECT_EQ(code().multiColour.order, 0);
  EXPECT_EQ(code().multiColour.range, "1");
  code().multiColour.colours = {0x123456};
  click(qb::editor::panel::QR_彩码选择框, false);
  EXPECT_EQ(code().multiColour.colours, std::vector<std::int32_t>{0x123456});
  EXPECT_EQ(views.snapshots, 2);
}

// Affixes on or off are a change the user can undo.
TEST_F(Code2DEventsTest, AffixSwitchTakesASnapshot) {
  code().lastData = "old";
  click(qb::editor::panel::二维条码_是否附加字符选择框, true);
  EXPECT_EQ(code().affixOn, 1);
  EXPECT_TRUE(code().lastData.empty());
  EXPECT_TRUE(panel.enabled(qb::editor::panel::二维条码_是否附加字符按钮));
  EXPECT_EQ(views.snapshots, 1);
  EXPECT_EQ(views.redraws, 1);
}

TEST_F(Code2DEventsTest, NothingChangesWithoutCurrentObject) {
  doc.currentObject = 0;
  const document::LabelDocument before = doc;
  chooseItem(qb::editor::panel::QR_纠错组合框, 3);
  click(qb::editor::panel::Maxicode固定尺寸选择框, true);
  chooseItem(qb::editor::panel::mPDF_列组合框, 2);
  click(qb::editor::panel::二维条码_显示字符选择框, true);
  click(qb::editor::panel::二维条码_是否附加字符选择框, true);
  EXPECT_EQ(doc.objectList, before.objectList);
  EXPECT_EQ(views.snapshots, 0);
}

TEST_F(Code2DEventsTest, OtherPagesControlsAreNotAnswered) {
  EXPECT_FALSE(routeCode2DEvent(editor, {Kind::Clicked, qb::editor::panel::条码0单选框, 0}));
  EXPECT_FALSE(routeCode2DEvent(editor, {Kind::TextChanged, qb::editor::panel::二维_条码数字编辑框, 0}));
  EXPECT_TRUE(routeCode2DEvent(editor, {Kind::EnterKey, qb::editor::panel::二维_条码数字编辑框, 0}));
}

}  // namespace
}  // namespace qb::barcode_ui
