// The records a new object gets: the panel page of its type reset (or left
// as the user set it, Ctrl held) and captured into the tool defaults.
#include "editor/tools/tool_defaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "document/colours.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_names.h"
#include "editor/tools/barcode_samples.h"
#include "editor/tools/tool_panel_reset.h"
#include "file/magnification_widths.h"
#include "platform/text.h"
#include "support/panel_test_base.h"

namespace qb::editortest {
namespace {

using editor::ToolDefaults;

// Finds an item by the value stored behind it, not by its position, since the two can differ: in
// the PDF417 rows list, for one, item 1 stands for three rows. The first match is selected and its
// index returned. Without a match the selection stays as it was.
int selectByValue(PanelModel& p, qb::platform::ControlName combo, int value) {
  for (int i = 0; i < p.count(combo); ++i)
    if (p.itemValue(combo, i) == value) {
      p.setCurrentIndex(combo, i);
      return i;
    }
  // FAIL() returns void and does not compile in a function returning int, so the failure is
  // recorded here without stopping the test. The case then runs on with the earlier selection, and
  // later mismatches may follow from this one.
  ADD_FAILURE() << combo << " has no item " << value;
  return -1;
}

// One row of the table: the type and symbology to reset for, the edits made afterwards and the
// expectations on the captured record.
struct CaptureCase {
  // Becomes the test's name, with '_' for characters that are not letters or digits. Two rows must
  // therefore differ in more than their punctuation.
  const char* name;
  int type;
  int code;                                // the symbology the page shows before the reset (0: none chosen)
  std::function<void(PanelModel&)> panel;  // after the reset: what the user set
  // The panel is passed along too, for rows that compare the record with what the page still
  // shows.
  std::function<void(const ToolDefaults&, PanelModel&)> check;
};

const CaptureCase kCases[] = {
    {"line from a reset page", 1, 0, [](PanelModel&) {},
     [](const ToolDefaults& d, PanelModel&) {
       EXPECT_EQ(d.line.penStyle, 1);
       // The test body types "9" into this width box before the reset, so 0.3 shows that the reset
       // rewrote the box and the capture read it afterwards.
       EXPECT_FLOAT_EQ(d.line.width, 0.3f);
       EXPECT_EQ(d.line.colour, 0);
       EXPECT_EQ(d.line.startArrow, 0);
       EXPECT_EQ(d.line.endArrow, 0);
       EXPECT_EQ(d.line.arrowSize, 1);
       EXPECT_EQ(d.feedbackStyle.penStyle, 1);
     }},
    {"dashed line keeps the default feedback width", 1, 0,
     [](PanelModel& p) {
       selectByValue(p, qb::editor::panel::直线笔类型组合框, 2);
       p.setText(qb::editor::panel::直线边框粗细, "2.5");
     },
     [](const ToolDefaults& d, PanelModel&) {
       EXPECT_EQ(d.line.penStyle, 2);
       EXPECT_FLOAT_EQ(d.line.width, 2.5f);
       // The typed 2.5 goes to the record alone. The feedback pen keeps width 0 however thick the
       // line is to be.
       EXPECT_EQ(d.feedbackStyle.penWidth, 0);
     }},
    {"rectangle from a reset page has no rounding", 3, 0, [](PanelModel&) {},
     [](const ToolDefaults& d, PanelModel& p) {
       EXPECT_EQ(d.rectangle.fillColour, document::kNoColour);
       EXPECT_EQ(d.rectangle.hatchStyle, 1);
       // The check box decides, not the number: the angle box still shows "3.0" after the reset,
       // yet with rounding off the stored corner width is 0.
       EXPECT_EQ(d.rectangle.rounded, 0);
       EXPECT_FLOAT_EQ(d.rectangle.cornerWidth, 0.0f);
       EXPECT_EQ(p.text(qb::editor::panel::矩形圆角角度), "3.0");
       // Hatch code 1 in the record goes with brush style 0 here, while the circle row's code 6
       // appears unchanged as brush style 6.
       EXPECT_EQ(d.feedbackStyle.brushStyle, 0);
     }},
    {"rounded rectangle stores the corner twice", 3, 0,
     [](PanelModel& p) {
       p.setChecked(qb::editor::panel::矩形圆角选择框, true);
       p.setText(qb::editor::panel::矩形圆角角度, "2.5");
     },
     [](const ToolDefaults& d, PanelModel&) {
       EXPECT_EQ(d.rectangle.rounded, 1);
       // The page has a single box for the corner, and its 2.5 is written to both width and
       // height.
       EXPECT_FLOAT_EQ(d.rectangle.cornerWidth, 2.5f);
       EXPECT_FLOAT_EQ(d.rectangle.cornerHeight, 2.5f);
     }},
    {"gradient without direction repeats its first colour", 4, 0,
     [](PanelModel& p) {
       p.setColour(qb::editor::panel::渐变矩形颜色1, 0x0000FF);
       p.setColour(qb::editor::panel::渐变矩形颜色2, 0x00FF00);
     },
     [](const ToolDefaults& d, PanelModel&) {
       // The second colour set on the page, 0x00FF00, is not stored while no direction is chosen.
       // The list still has two entries, so the expected value is the first colour twice and not a
       // list of one.
       EXPECT_EQ(d.gradient.colours, (std::vector<std::int32_t>{0x0000FF, 0x0000FF}));
     }},
    {"circle hatch stores the code and draws the hatch", 2, 0,
     [](PanelModel& p) {
       selectByValue(p, qb::editor::panel::圆形底纹组合框, 6);
       p.setColour(qb::editor::panel::圆形底纹颜色选择器, 0x0000FF);
     },
     [](const ToolDefaults& d, PanelModel&) {
       EXPECT_EQ(d.circle.hatchStyle, 6);
       // The hatch reaches two places: its code goes into the circle record, and code and colour
       // go into the feedback style, whose background stays without a colour.
       EXPECT_EQ(d.feedbackStyle.brushStyle, 6);
       EXPECT_EQ(d.feedbackStyle.brushColor, 0x0000FFu);
       EXPECT_EQ(d.feedbackStyle.textBackColor, platform::gdi::kNoColor);
     }},
    {"diamond solid-diamond hatch stores 55", 5, 0,
     [](PanelModel& p) { selectByValue(p, qb::editor::panel::菱形底纹组合框, 55); },
     [](const ToolDefaults& d, PanelModel&) { EXPECT_EQ(d.diamond.hatchStyle, 55); }},
    {"curve and polygon start with one point", 12, 0, [](PanelModel&) {},
     [](const ToolDefaults& d, PanelModel&) {
       // A single capture of type 12 is checked against both the curve and the polygon record, and
       // neither point list may be empty.
       EXPECT_EQ(d.curve.points.size(), 1u);
       EXPECT_EQ(d.curve.roughness, 4);
       EXPECT_EQ(d.polygon.vertices.size(), 1u);
     }},
    {"paragraph is left-aligned at 11 points with no lines", 6, 0,
     [](PanelModel& p) { p.setText(qb::editor::panel::段落字号组合框, "20"); },
     [](const ToolDefaults& d, PanelModel&) {
       EXPECT_EQ(d.paragraph.alignment, 0);
       // The size box was set to "20" after the reset, yet 11 is stored: a new paragraph does not
       // take its size from that box.
       EXPECT_EQ(d.paragraph.font.size, 11);
       EXPECT_EQ(d.paragraph.font.face, document::kDefaultFontFace);
       EXPECT_TRUE(d.paragraph.lines.empty());
       EXPECT_TRUE(d.paragraph.text.empty());
     }},
    {"text reads 000001 in Arial 18", 10, 0, [](PanelModel&) {},
     [](const ToolDefaults& d, PanelModel&) {
       EXPECT_EQ(d.text.text, "000001");
       EXPECT_EQ(d.text.font.face, "Arial");
       EXPECT_EQ(d.text.font.size, 18);
       EXPECT_EQ(d.text.backgroundColour, document::kNoColour);
       EXPECT_EQ(d.text.multiColour.range, "-65535");
       EXPECT_TRUE(d.text.combinedElements.empty());
     }},
    {"EAN-13 from a reset page", 8, 24, [](PanelModel&) {},
     [](const ToolDefaults& d, PanelModel& p) {
       const document::BarcodeSettings& b = d.barcode;
       // Code 24 was selected before the reset, so the page was filled for this symbology and the
       // capture turns the same selection into the enum value.
       EXPECT_EQ(b.symbology, barcode::Symbology::Ean13);
       EXPECT_FLOAT_EQ(b.options.ratio, 2.0f);
       EXPECT_EQ(b.font.size, 11);
       EXPECT_FLOAT_EQ(b.barHeight, 2285.0f);
       EXPECT_EQ(b.textAlignment, 3);
       EXPECT_EQ(b.options.addCheckDigit, 1);
       // Only a positive extension is required, so the exact length can change without touching
       // this test.
       EXPECT_GT(b.options.eanUpc.guardExtension, 0.0f);
       // The width comes from entry 3 of the magnification table. The page shows its own figure
       // for it, which the next check reads as a number, so "12.992" and "12.9920" would both
       // pass.
       EXPECT_FLOAT_EQ(b.options.moduleWidth, file::magnificationWidths()[3]);
       EXPECT_FLOAT_EQ(float(p.text(qb::editor::panel::条码窄单元值).toDouble()), 12.992f);
       EXPECT_EQ(b.data, editor::ean13Sample());
     }},
    {"ITF-14 gets bearer bars and ratio 3", 8, 0,
     [](PanelModel& p) { selectByValue(p, qb::editor::panel::条码类型组合框, 36); },
     [](const ToolDefaults& d, PanelModel&) {
       const document::BarcodeSettings& b = d.barcode;
       // ITF-14 is selected only after the reset, so the bearer bars and the ratio of 3 cannot
       // come from a reset made for it. The EAN-13 row, by contrast, expects a ratio of 2.
       EXPECT_EQ(b.bearerBars.show, 1);
       EXPECT_EQ(b.bearerBars.kind, 0);
       EXPECT_EQ(b.bearerBars.quietZone, 9);
       EXPECT_EQ(b.bearerBars.thickness, 4);
       EXPECT_FLOAT_EQ(b.options.ratio, 3.0f);
     }},
    {"electronic supervision code puts 21 in front", 8, 0,
     [](PanelModel& p) {
       selectByValue(p, qb::editor::panel::条码类型组合框, 35);
       p.setText(qb::editor::panel::条码数字编辑框, "12345");
     },
     [](const ToolDefaults& d, PanelModel&) {
       // The capture joins "21" and the typed "12345" to "2112345". The box holds only the part
       // after the prefix.
       EXPECT_EQ(d.barcode.data, "2112345");
       EXPECT_EQ(d.barcode.groupRule, "5,5,5,5");
     }},
    {"Codabar gets A affixes without grouping", 8, 0,
     [](PanelModel& p) { selectByValue(p, qb::editor::panel::条码类型组合框, 22); },
     [](const ToolDefaults& d, PanelModel&) {
       EXPECT_EQ(d.barcode.affixOn, 1);
       // The affixes are kept apart from the data: prefix and suffix hold one "A" each.
       EXPECT_EQ(d.barcode.prefix, "A");
       EXPECT_EQ(d.barcode.suffix, "A");
       EXPECT_EQ(d.barcode.groupingOn, 0);
     }},
    {"PDF417 on Auto", 14, 0,
     [](PanelModel& p) {
       selectByValue(p, qb::editor::panel::二维_条码类型组合框, 100);
       // Item 0 is the Auto entry in these three lists, and the record expects -1 for it rather
       // than 0.
       for (qb::platform::ControlName c : {qb::editor::panel::PDF_纠错组合框, qb::editor::panel::PDF_行组合框,
                                           qb::editor::panel::PDF_列组合框})
         p.setCurrentIndex(c, 0);
     },
     [](const ToolDefaults& d, PanelModel&) {
       EXPECT_EQ(d.code2d.symbology, barcode::Symbology::Pdf417);
       EXPECT_EQ(d.code2d.pdf417.errorLevel, -1);
       EXPECT_EQ(d.code2d.pdf417.rows, -1);
       EXPECT_EQ(d.code2d.pdf417.columns, -1);
     }},
    {"PDF417 row item 1 is three rows", 14, 0,
     [](PanelModel& p) {
       selectByValue(p, qb::editor::panel::二维_条码类型组合框, 100);
       // The record holds a row count, not a list position: index 1 must come out as 3.
       p.setCurrentIndex(qb::editor::panel::PDF_行组合框, 1);
     },
     [](const ToolDefaults& d, PanelModel&) { EXPECT_EQ(d.code2d.pdf417.rows, 3); }},
    {"QR with automatic mask and level H", 14, 0,
     [](PanelModel& p) {
       selectByValue(p, qb::editor::panel::二维_条码类型组合框, 101);
       p.setCurrentIndex(qb::editor::panel::QR_掩码组合框, 0);
       p.setCurrentIndex(qb::editor::panel::QR_纠错组合框, 3);
     },
     [](const ToolDefaults& d, PanelModel&) {
       // Mask item 0 is stored as -1, while correction item 3 is stored as 3. The two lists are
       // therefore not translated in the same way.
       EXPECT_EQ(d.code2d.qr.mask, -1);
       EXPECT_EQ(d.code2d.qr.errorLevel, 3);
       EXPECT_EQ(d.code2d.data, "Quilbar");
       EXPECT_EQ(d.code2d.multiColour.range, "1");
       EXPECT_EQ(d.code2d.textSettings.font.size, 12);
     }},
    {"MicroPDF417 rows on Auto are 0", 14, 0,
     [](PanelModel& p) {
       selectByValue(p, qb::editor::panel::二维_条码类型组合框, 104);
       // Auto is stored as 0 for this symbology, where PDF417 stores -1 for its rows. Sharing one
       // conversion between the two would break one of them.
       p.setCurrentIndex(qb::editor::panel::mPDF_行组合框, 0);
     },
     [](const ToolDefaults& d, PanelModel&) { EXPECT_EQ(d.code2d.microPdf417.request.rows, 0); }},
    // What the page's radios, check boxes and combos show, read through
    // the rows of its tables; a pair of radios with neither on (a page not
    // yet shown) is UTF-8, and no radio of the rotation on is 270°.
    {"barcode takes the rotation and check digit the page shows", 8, 0,
     [](PanelModel& p) {
       // The reset leaves the 0° radio on, so it is cleared by hand before 180° is set. Otherwise
       // two radios of one group might be on and the result would hang on the order in which they
       // are read.
       p.setChecked(qb::editor::panel::条码0单选框, false);
       p.setChecked(qb::editor::panel::条码180单选框, true);
       p.setChecked(qb::editor::panel::条码自校验选择框, true);
     },
     [](const ToolDefaults& d, PanelModel&) {
       EXPECT_EQ(d.barcode.rotation, 180);
       EXPECT_EQ(d.barcode.options.addCheckDigit, 1);
     }},
    {"barcode with no rotation radio on is turned 270", 8, 0,
     [](PanelModel& p) { p.setChecked(qb::editor::panel::条码0单选框, false); },
     [](const ToolDefaults& d, PanelModel&) { EXPECT_EQ(d.barcode.rotation, 270); }},
    {"QR on a page not yet shown is UTF-8", 14, 0,
     [](PanelModel& p) {
       selectByValue(p, qb::editor::panel::二维_条码类型组合框, 101);
       p.setChecked(qb::editor::panel::二维_条码0单选框, false);
       p.setChecked(qb::editor::panel::二维_条码90单选框, true);
     },
     [](const ToolDefaults& d, PanelModel& p) {
       EXPECT_EQ(d.code2d.rotation, 90);
       EXPECT_EQ(d.code2d.qr.utf8, 1);
       // Compared with the value behind the selected item instead of a fixed number, so the check
       // holds whichever mode the reset selects.
       EXPECT_EQ(d.code2d.qr.startMode, p.itemValue(qb::editor::panel::QR_开始模式组合框,
                                                    p.currentIndex(qb::editor::panel::QR_开始模式组合框)));
     }},
    {"Data Matrix takes its character set and ANSI", 14, 0,
     [](PanelModel& p) {
       selectByValue(p, qb::editor::panel::二维_条码类型组合框, 102);
       p.setCurrentIndex(qb::editor::panel::DataMatrix_字符集, 1);
       p.setChecked(qb::editor::panel::DM编码_ANSI, true);
     },
     [](const ToolDefaults& d, PanelModel&) {
       EXPECT_EQ(d.code2d.dataMatrix.charset, 1);
       // The ANSI radio is on, which gives 0. With no radio of the pair on, the value would be 1.
       EXPECT_EQ(d.code2d.dataMatrix.utf8, 0);
     }},
    {"MicroPDF417 takes its columns", 14, 0,
     [](PanelModel& p) {
       selectByValue(p, qb::editor::panel::二维_条码类型组合框, 104);
       // Item 2 is stored as 2 columns, so here index and count agree, unlike the PDF417 rows.
       p.setCurrentIndex(qb::editor::panel::mPDF_列组合框, 2);
     },
     [](const ToolDefaults& d, PanelModel&) { EXPECT_EQ(d.code2d.microPdf417.request.columns, 2); }},
    {"data source starts without a connection", 9, 0, [](PanelModel&) {},
     [](const ToolDefaults& d, PanelModel&) {
       EXPECT_EQ(d.dataSource.kind, 0);
       EXPECT_TRUE(d.dataSource.fieldNames.empty());
       EXPECT_TRUE(d.dataSource.access.tableNames.empty());
     }},
};

// Joins the panel fixture, which supplies the panel and the editor, with the parameter interface,
// so that every table row runs as a test of its own.
class ToolDefaultsTest : public PanelLogicTest, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(ToolDefaultsTest, ResetThenCapture) {
  const CaptureCase& c = GetParam();
  ToolDefaults defaults;
  // The page shows what the user last had: the reset puts it back.
  panel.setText(qb::editor::panel::直线边框粗细, "9");
  // The symbology has to be chosen before the reset, because the reset picks its sample data by
  // the selected code. A code of 0 skips this step; type 8 uses the linear list and other types
  // the 2D one.
  if (c.code)
    selectByValue(panel,
                  c.type == 8 ? qb::editor::panel::条码类型组合框 : qb::editor::panel::二维_条码类型组合框,
                  c.code);
  editor::resetToolPanel(editor, c.type);
  // The edits come after the reset, which would otherwise overwrite them, and before the capture,
  // which reads the page as it then stands.
  c.panel(panel);
  // A result of 1 does not prove that a record was written: types with nothing to capture return 1
  // as well. The row's own check has to show the content.
  EXPECT_EQ(editor::captureToolDefaults(editor, defaults, c.type), 1);
  c.check(defaults, panel);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolDefaultsTest, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  // GoogleTest accepts only letters, digits and underscores here, so "EAN-13 from a reset page"
  // becomes "EAN_13_from_a_reset_page". The cast matters because isalnum is undefined for negative
  // char values.
  for (char ch : std::string(info.param.name)) name += std::isalnum((unsigned char)ch) ? ch : '_';
  return name;
});

class ToolCaptureTest : public PanelLogicTest {};

// Each symbology's pair of encoding radios: the radio on decides, and with
// neither on (a page not yet shown) the data is UTF-8.
TEST_F(ToolCaptureTest, EachEncodingPairIsReadThroughItsRow) {
  namespace names = qb::editor::panel;
  const struct {
    int code;
    // The one radio to switch on; an empty optional stands for neither radio of the pair.
    std::optional<qb::platform::ControlName> on;
    int utf8;
    // Reads the flag from the part of the record that belongs to the symbology, as QR, Data Matrix
    // and Aztec keep separate ones.
    int (*stored)(const document::Code2DSettings&);
  } cases[] = {
      {101, std::nullopt, 1, [](const document::Code2DSettings& s) { return s.qr.utf8; }},
      {101, names::QR编码_ANSI, 0, [](const document::Code2DSettings& s) { return s.qr.utf8; }},
      {102, names::DM编码_UTF8, 1, [](const document::Code2DSettings& s) { return s.dataMatrix.utf8; }},
      {106, std::nullopt, 1, [](const document::Code2DSettings& s) { return s.aztec.utf8; }},
      {106, names::Az编码_ANSI, 0, [](const document::Code2DSettings& s) { return s.aztec.utf8; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << (c.on ? " with a radio on" : " with none on"));
    // A new record for each round, so a flag left by the previous symbology cannot satisfy the
    // check.
    ToolDefaults defaults;
    editor::resetToolPanel(editor, 14);
    selectByValue(panel, names::二维_条码类型组合框, c.code);
    // All six radios are written, not only the pair under test. An empty optional equals no name,
    // so it switches them all off; with DM编码_UTF8 that one goes on and the other five off.
    for (qb::platform::ControlName radio : {names::QR编码_ANSI, names::QR编码_UTF8, names::DM编码_ANSI,
                                            names::DM编码_UTF8, names::Az编码_ANSI, names::Az编码_UTF8})
      panel.setChecked(radio, radio == c.on);
    editor::captureToolDefaults(editor, defaults, 14);
    EXPECT_EQ(c.stored(defaults.code2d), c.utf8);
  }
}

TEST_F(ToolCaptureTest, CtrlHeldKeepsWhatThePageShowed) {
  ToolDefaults defaults;
  editor::resetToolPanel(editor, 3);
  panel.setText(qb::editor::panel::矩形边框粗细, "1.7");
  // No reset lies between the edit and this capture, so the typed 1.7 is stored. After the second
  // reset the same record must be overwritten with 0.3.
  editor::captureToolDefaults(editor, defaults, 3);
  EXPECT_FLOAT_EQ(defaults.rectangle.borderWidth, 1.7f);
  editor::resetToolPanel(editor, 3);
  editor::captureToolDefaults(editor, defaults, 3);
  EXPECT_FLOAT_EQ(defaults.rectangle.borderWidth, 0.3f);
}

TEST_F(ToolCaptureTest, TableAndUnknownTypesChangeNothing) {
  ToolDefaults defaults;
  // Marks the record with a width set by the test itself, before the copy is taken, so that a
  // stray write to the line shows up in the comparison.
  defaults.line.width = 4;
  const ToolDefaults before = defaults;
  for (int type : {11, 0, 15, -3}) {
    // These types still report 1: having nothing to capture does not count as a failure.
    EXPECT_EQ(editor::captureToolDefaults(editor, defaults, type), 1);
    EXPECT_EQ(defaults.line, before.line);
  }
}

TEST_F(ToolCaptureTest, PictureModes) {
  ToolDefaults defaults;
  editor::resetToolPanel(editor, 7);
  EXPECT_TRUE(panel.checked(qb::editor::panel::图片嵌入单选框));
  panel.setText(qb::editor::main_window::图片路径, "/nowhere/picture.png");
  editor::captureToolDefaults(editor, defaults, 7);
  EXPECT_EQ(defaults.picture.sourceKind, 2);
  EXPECT_EQ(defaults.picture.path, "/nowhere/picture.png");
  // The capture takes the path out of the box and leaves it empty, so a second embedded picture
  // needs its path entered again.
  EXPECT_EQ(panel.text(qb::editor::main_window::图片路径), "");
  EXPECT_EQ(defaults.picture.dpi, -1);
  EXPECT_EQ(defaults.picture.transparentColour, document::kNoColour);
  // Data-source mode without a chosen field keeps the binding empty.
  panel.setChecked(qb::editor::panel::图片嵌入单选框, false);
  panel.setChecked(qb::editor::panel::图片数据库单选框, true);
  editor::captureToolDefaults(editor, defaults, 7);
  // The same record is captured again without a reset; the radios alone move the source kind from
  // 2 to 3.
  EXPECT_EQ(defaults.picture.sourceKind, 3);
  EXPECT_TRUE(defaults.picture.sourceName.empty());
}

TEST_F(ToolCaptureTest, ParagraphGivesTheEditorItsFont) {
  ToolDefaults defaults;
  editor::resetToolPanel(editor, 6);
  // Button 0 of the toolbar is bold. It is pressed after the reset so that the capture finds it
  // down.
  panel.setButtonChecked(qb::editor::panel::字型工具条, 0, true);
  editor::captureToolDefaults(editor, defaults, 6);
  EXPECT_EQ(defaults.paragraph.font.bold, 1);
  // Capturing a paragraph has a second effect: the font also goes to the text editor, with the
  // same bold flag and size 11 as the record.
  EXPECT_TRUE(textEditor.editorFont.bold);
  EXPECT_EQ(textEditor.editorFont.size, 11);
}

}  // namespace
}  // namespace qb::editortest
