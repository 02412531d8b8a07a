// Codes that cannot print as the label asks, printed as a script prints a
// label file: `quilbar -Print <file>`. Each case either prints a symbol that
// zxing-cpp reads back as its data, its caption what the symbol holds, or
// is refused: standard error names the object, the exit code is 2 and the
// PDF folder stays empty (no file, no partial). The cases and their
// neighbours: each fixed 2D size at its capacity and one character over (the
// 144 x 144 Data Matrix, a compact Aztec Code of four layers among them),
// PDF417 at the level and columns asked, a symbol one module inside and one
// over the label's edge at each rotation, Code 128 C of odd and even length,
// the start and stop characters of Code 39 and Codabar, the two-digit
// add-on, GS1 element strings and keys on every GS1 symbol (from the label
// and from a CSV file, each class a GS1 reader rejects named by its AI), a
// MaxiCode in a box larger than its symbol. The same refusals from labels made in the started designer: the
// data set in the code page is said at once, the canvas marks a symbol
// dragged past the edge, and 打印, 打印到图片 and 打印预览 each ask the same
// question before they print, write or show anything.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/print_windows/barcode_check_prompt_names.h"
#include "app/print_windows/images_window_names.h"
#include "barcode/symbology_table.h"
#include "barcode/twod/two_d_symbologies.h"
#include "document/content_modes.h"
#include "document/label_document.h"
#include "editor/panel/panel_names.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "print/run/print_mode.h"
#include "render/barcode/raster_surface_symbols.h"
#include "render/canvas/code2d_boxes.h"
#include "render/symbol_refusal.h"
#include "support/app_fixture.h"
#include "support/decode.h"
#include "support/pdf_pages.h"
#include "support/print_mode_program.h"
#include "support/sample_codes.h"
#include "support/sample_labels.h"
#include "support/source_window_script.h"
#include "support/started_designer.h"
#include "support/user_steps.h"

namespace fs = std::filesystem;
namespace document = qb::document;
namespace barcode = qb::barcode;

namespace {

constexpr float kLabelWidth = 6000, kLabelHeight = 4000;  // 0.01 mm, the sample sheet's labels
// Where the sheet's first label lies on the page: its left and top margins.
constexpr double kLabelLeft = 500, kLabelTop = 400;
constexpr double kReadMargin = 300;
constexpr float kModuleMils = 20;
constexpr float kModule = kModuleMils * 2.54f;

struct Expected {
  bool prints = false;
  std::string format;           // zxing-cpp's reader; empty where none reads it (ink only)
  std::string decoded;          // what the reader reads
  std::string caption;          // a text the printed page holds; empty: none asked for
  bool pure = false;            // the label holds the one symbol alone, as the MaxiCode reader needs
  std::string bytes = {};       // exactly the bytes the reader reads (a GS for each FNC1); empty: not asked
  std::string identifier = {};  // the reader's symbology identifier ("]C1"); empty: not asked
  std::string said = {};        // refused: what standard error says besides the object (UTF-8)
};

struct Case {
  std::string what;
  document::LayerEntry object;
  Expected expected;
  float labelWidth = kLabelWidth, labelHeight = kLabelHeight;  // 0.01 mm
  // The records of a CSV file beside the label that the object is bound
  // to (field 1), one a line; none: the object's own data.
  std::vector<std::string> records = {};
};

Expected prints(std::string format, std::string decoded, std::string caption = {}) {
  return {true, std::move(format), std::move(decoded), std::move(caption), false};
}
const Expected kRefused{};

// Printed exactly: the reader's bytes and identifier, the caption.
Expected printsExactly(std::string format, std::string bytes, std::string identifier,
                       std::string caption = {}) {
  Expected e = prints(std::move(format), "", std::move(caption));
  e.bytes = std::move(bytes);
  e.identifier = std::move(identifier);
  return e;
}
Expected refusedSaying(std::string said) {
  Expected e;
  e.said = std::move(said);
  return e;
}

std::string digits(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text.push_back(static_cast<char>('0' + (i * 7 + 3) % 10));
  return text;
}

document::LayerEntry code(barcode::Symbology symbology, const std::string& data, float x1, float y1, float x2,
                          float y2) {
  document::LayerEntry entry = qb::print::test::qrObject(data, x1, y1, x2, y2);
  auto& c = entry.object.code2d();
  c.symbology = symbology;
  c.moduleSize = kModuleMils;
  c.dataMatrix.size = -1;
  c.pdf417 = {2, -1, -1, 3, 0};
  c.microPdf417.aspect = 2;
  c.aztec.errorLevel = 2;
  return entry;
}

document::LayerEntry linear(barcode::Symbology symbology, const std::string& data, float x1 = 500,
                            float x2 = 5500) {
  document::LayerEntry entry = qb::print::test::eanSerialObject("", x1, 1000, x2, 2800);
  auto& b = entry.object.barcode();
  b = qb::test::sampleBarcode(barcode::storedCode(symbology), data);
  b.contentMode = static_cast<int>(document::BarcodeContentMode::Fixed);
  b.options.moduleWidth = 15;
  b.font.size = 10;
  b.barHeight = 1200;
  return entry;
}

bool encodes(const document::LayerEntry& entry) {
  return qb::render::encodeCode2D(entry.object.code2d(), entry.object.code2d().data).has_value();
}

// The most digits the code's fixed size takes, found by growing them.
int capacityInDigits(document::LayerEntry entry) {
  int held = 0;
  for (int step = 4096; step > 0; step /= 2) {
    entry.object.code2d().data = digits(held + step);
    if (encodes(entry)) held += step;
  }
  return held;
}

// The largest Data Matrix, which holds blocks of two lengths, read back at
// its fixed size with 100 letters and at its capacity, one digit over
// refused; a compact Aztec Code of four layers at its 102 letters (the
// mode message counts at most 64 data codewords), one letter over refused;
// PDF417 at the level and column asked, refused when the data does not fit
// them.
void addLargestCapacityCases(std::vector<Case>& cases) {
  document::LayerEntry largest =
      code(barcode::Symbology::DataMatrix, std::string(100, 'Q'), 300, 300, 5700, 5700);
  largest.object.code2d().dataMatrix.size = 23;
  largest.object.code2d().moduleSize = 12;
  cases.push_back({"Data Matrix 144 x 144 with 100 letters", largest,
                   prints("DataMatrix", std::string(100, 'Q')), 6000, 6000});
  largest.object.code2d().data = digits(3116);
  cases.push_back(
      {"Data Matrix 144 x 144 at its capacity", largest, prints("DataMatrix", digits(3116)), 6000, 6000});
  largest.object.code2d().data = digits(3117);
  cases.push_back({"Data Matrix 144 x 144 one digit over", largest, kRefused, 6000, 6000});
  document::LayerEntry aztec = code(barcode::Symbology::Aztec, std::string(102, 'A'), 300, 300, 3700, 3700);
  aztec.object.code2d().aztec.size = 4;
  cases.push_back({"Aztec compact, four layers, 102 letters", aztec, prints("Aztec", std::string(102, 'A'))});
  aztec.object.code2d().data = std::string(103, 'A');
  cases.push_back({"Aztec compact, four layers, 103 letters", aztec, kRefused});
  document::LayerEntry pdf = code(barcode::Symbology::Pdf417, std::string(1850, 'P'), 300, 300, 5700, 3700);
  pdf.object.code2d().pdf417 = {2, -1, 1, 3, 0};
  pdf.object.code2d().moduleSize = 5;
  cases.push_back({"PDF417 of 1,850 letters at level 2 in one column", pdf, kRefused});
  pdf.object.code2d().pdf417 = {8, -1, -1, 3, 0};
  pdf.object.code2d().data = std::string(1000, 'P');
  cases.push_back({"PDF417 of 1,000 letters at level 8", pdf, kRefused});
  pdf.object.code2d().pdf417 = {5, -1, 3, 3, 0};
  pdf.object.code2d().data = std::string(100, 'P');
  pdf.object.code2d().moduleSize = 10;
  cases.push_back(
      {"PDF417 of 100 letters at level 5 in 3 columns", pdf, prints("PDF417", std::string(100, 'P'))});
}

// The fixed sizes at their capacity (which prints and reads back) and one
// digit over (refused).
void addCapacityCases(std::vector<Case>& cases) {
  struct Size {
    const char* what;
    barcode::Symbology symbology;
    const char* format;
    void (*fix)(document::Code2DSettings&);
    int standardDigits;  // the standard's capacity in digits; 0 when not checked here
  };
  const Size sizes[] = {
      {"Data Matrix 10 x 10", barcode::Symbology::DataMatrix, "DataMatrix",
       [](document::Code2DSettings& c) { c.dataMatrix.size = 0; }, 6},
      {"Data Matrix 16 x 16", barcode::Symbology::DataMatrix, "DataMatrix",
       [](document::Code2DSettings& c) { c.dataMatrix.size = 3; }, 24},
      {"Aztec compact, one layer", barcode::Symbology::Aztec, "Aztec",
       [](document::Code2DSettings& c) { c.aztec.size = 1; }, 0},
      {"Aztec compact, two layers", barcode::Symbology::Aztec, "Aztec",
       [](document::Code2DSettings& c) { c.aztec.size = 2; }, 0},
      {"Aztec compact, four layers", barcode::Symbology::Aztec, "Aztec",
       [](document::Code2DSettings& c) { c.aztec.size = 4; }, 0},
      // zxing-cpp 1.4 has no MicroPDF417 reader: its ink is checked.
      {"MicroPDF417 of 1 column", barcode::Symbology::MicroPdf417, "",
       [](document::Code2DSettings& c) { c.microPdf417.request.columns = 1; }, 0},
  };
  for (const Size& size : sizes) {
    document::LayerEntry entry = code(size.symbology, "", 300, 300, 5700, 3700);
    size.fix(entry.object.code2d());
    const int held = capacityInDigits(entry);
    if (size.standardDigits != 0) {
      EXPECT_EQ(held, size.standardDigits) << size.what;
    }
    entry.object.code2d().data = digits(held);
    cases.push_back({std::string(size.what) + " at its capacity", entry, prints(size.format, digits(held))});
    entry.object.code2d().data = digits(held + 1);
    cases.push_back({std::string(size.what) + " one digit over", entry, kRefused});
  }
  addLargestCapacityCases(cases);
  // The issue's cases: 50 characters in a 10 x 10 Data Matrix, 5000 in a QR Code.
  document::LayerEntry small =
      code(barcode::Symbology::DataMatrix, std::string(50, 'Q'), 500, 500, 1500, 1500);
  small.object.code2d().dataMatrix.size = 0;
  cases.push_back({"50 characters in a 10 x 10 Data Matrix", small, kRefused});
  // A QR Code's version is the least it takes: the symbol grows up to
  // version 40, 177 modules, which holds 5596 digits at level M.
  document::LayerEntry largest = code(barcode::Symbology::QrCode, digits(5596), 300, 300, 5700, 5700);
  largest.object.code2d().moduleSize = 12;
  cases.push_back({"QR Code at version 40's capacity", largest, prints("QRCode", digits(5596)), 6000, 6000});
  largest.object.code2d().data = digits(5597);
  cases.push_back({"QR Code one digit over version 40's capacity", largest, kRefused, 6000, 6000});
  cases.push_back({"5000 characters in a QR Code",
                   code(barcode::Symbology::QrCode, std::string(5000, 'q'), 500, 500, 1500, 1500), kRefused});
}

// A QR Code one module inside and one over the label's edge, at each
// rotation on the edge its symbol is drawn from, in a box larger than the
// symbol that reaches into the label: the opened label's box is the
// symbol's from its first corner, as the designer measures it.
void addEdgeCases(std::vector<Case>& cases) {
  const std::string data = "QB edge";
  const float side = [&] {
    const auto symbol =
        qb::render::encodeCode2D(code(barcode::Symbology::QrCode, data, 0, 0, 1, 1).object.code2d(), data);
    float w = 0, h = 0;
    EXPECT_TRUE(symbol && qb::render::measureSymbolExtent(*symbol, kModule, 0, w, h));
    return w;
  }();
  const float extra = 1000, box = side + extra;
  for (int rotation : {0, 90, 180, 270}) {
    for (float by : {kModule, -kModule}) {
      float x1 = 2000, y1 = 1000;
      switch (rotation) {
        case 0:  // drawn from the top-left corner: against the top edge
          y1 = by;
          break;
        case 90:  // from the top-right: against the right edge
          x1 = kLabelWidth - by - side;
          break;
        case 180:  // from the bottom-right: against the bottom edge
          y1 = kLabelHeight - by - side;
          break;
        default:  // from the bottom-left: against the left edge
          x1 = by;
          break;
      }
      document::LayerEntry entry = code(barcode::Symbology::QrCode, data, x1, y1, x1 + box, y1 + box);
      entry.object.code2d().rotation = rotation;
      const bool inside = by > 0;
      cases.push_back(
          {"QR Code at " + std::to_string(rotation) + (inside ? " one module inside" : " one module over"),
           entry, inside ? prints("QRCode", data) : kRefused});
    }
  }
  // The issue's PDF417: 200 characters asked for 3 rows, far wider than the label.
  document::LayerEntry wide = code(barcode::Symbology::Pdf417, std::string(200, 'p'), 300, 300, 2000, 1000);
  wide.object.code2d().pdf417.rows = 3;
  wide.object.code2d().moduleSize = 10;
  cases.push_back({"PDF417 of 3 rows past the label", wide, kRefused});
  document::LayerEntry narrow = code(barcode::Symbology::Pdf417, "QB pdf", 300, 300, 2000, 1000);
  cases.push_back({"PDF417 inside the label", narrow, prints("PDF417", "QB pdf")});
  cases.push_back({"Code 128 past the right edge",
                   linear(barcode::Symbology::Code128B, "QB-EDGE", 3500, 6500), kRefused});
}

void addLinearCases(std::vector<Case>& cases) {
  cases.push_back({"Code 128 C of 7 digits", linear(barcode::Symbology::Code128C, "1234567"),
                   prints("Code128", "01234567", "01234567")});
  cases.push_back({"Code 128 C of 8 digits", linear(barcode::Symbology::Code128C, "12345678"),
                   prints("Code128", "12345678", "12345678")});
  cases.push_back(
      {"Code 39 with its stop character inside", linear(barcode::Symbology::Code39, "QB*39"), kRefused});
  cases.push_back(
      {"Code 39", linear(barcode::Symbology::Code39, "QB-39"), prints("Code39", "QB-39", "QB-39")});
  document::LayerEntry affixed = linear(barcode::Symbology::Codabar, "A1234B");
  affixed.object.barcode().affixOn = 1;
  affixed.object.barcode().prefix = "A";
  affixed.object.barcode().suffix = "A";
  cases.push_back({"Codabar with start and stop inside the default affixes", affixed, kRefused});
  affixed.object.barcode().data = "1234";
  // zxing-cpp gives the data without its start and stop characters, as the caption shows it.
  cases.push_back({"Codabar between the default affixes", affixed, prints("Codabar", "1234", "1234")});
  cases.push_back(
      {"two-digit add-on given three digits", linear(barcode::Symbology::AddOn2, "123"), kRefused});
}

document::LayerEntry gs1Code(barcode::Symbology symbology, const std::string& data,
                             const std::string& layout) {
  document::LayerEntry entry = code(symbology, data, 300, 300, 3700, 3700);
  entry.object.code2d().gs1Layout = layout;
  entry.object.code2d().textSettings.show = 0;
  return entry;
}

document::LayerEntry gs1Aztec(const std::string& data) {
  document::LayerEntry entry = gs1Code(barcode::Symbology::Aztec, data, "");
  entry.object.code2d().aztec.gs1 = 1;
  return entry;
}

document::LayerEntry gs1Linear(barcode::Symbology symbology, const std::string& data,
                               const std::string& layout = {}) {
  document::LayerEntry entry = linear(symbology, data, 300, 5700);
  entry.object.barcode().gs1Layout = layout;
  entry.object.barcode().options.moduleWidth = 10;
  entry.object.barcode().options.addCheckDigit = 1;
  return entry;
}

// GS1 element strings on every GS1 symbol: whole ones print exactly (the
// reader's GS for an FNC1 where a reader needs one, the caption with every
// AI in brackets), each class a GS1 reader rejects is refused naming its AI;
// the GS1 keys print with their AI and check digit, a wrong check digit
// refused as EAN-13's.
void addGs1Cases(std::vector<Case>& cases) {
  using S = barcode::Symbology;
  const std::string lot =
      "10ABC\x1d"
      "17261231";
  cases.push_back({"GS1-128 automatic, lot then date", gs1Linear(S::Gs1128Auto, "10ABC<FNC1>17261231"),
                   printsExactly("Code128", lot, "]C1", "(10)ABC(17)261231")});
  cases.push_back({"GS1-128 automatic, GTIN then lot", gs1Linear(S::Gs1128Auto, "010950110153000310ABC"),
                   printsExactly("Code128", "010950110153000310ABC", "]C1", "(01)09501101530003(10)ABC")});
  cases.push_back({"GS1-128 by its layout, lot then date",
                   gs1Linear(S::Gs1128Multi, "10ABC17261231", "2-3,2-6"),
                   printsExactly("Code128", lot, "]C1", "(10)ABC(17)261231")});
  cases.push_back({"GS1 QR Code, lot then date", gs1Code(S::Gs1QrCode, "10ABC<FNC1>17261231", ""),
                   printsExactly("QRCode", lot, "]Q3")});
  cases.push_back({"GS1 Data Matrix by its layout",
                   gs1Code(S::Gs1DataMatrix, "010950110153000310ABC", "2-14,2-3"),
                   printsExactly("DataMatrix", "010950110153000310ABC", "]d2")});
  cases.push_back({"GS1 Data Matrix, lot then GTIN",
                   gs1Code(S::Gs1DataMatrix, "10ABC<FNC1>0109501101530003", ""),
                   printsExactly("DataMatrix",
                                 "10ABC\x1d"
                                 "0109501101530003",
                                 "]d2")});
  cases.push_back({"Aztec Code with its GS1 flag, lot then date", gs1Aztec("10ABC<FNC1>17261231"),
                   printsExactly("Aztec", lot, "]z1")});
  cases.push_back({"GS1 Data Matrix of a first freeze date (7006) by its layout",
                   gs1Code(S::Gs1DataMatrix, "7006200101", "4-6"),
                   printsExactly("DataMatrix", "7006200101", "]d2")});
  cases.push_back({"SSCC-18 of 17 digits", gs1Linear(S::Sscc18, "00950110153000001"),
                   printsExactly("Code128", "00009501101530000014", "]C1")});
  cases.push_back({"EAN-14 of 13 digits", gs1Linear(S::Ean14, "0950110153000"),
                   printsExactly("Code128", "0109501101530003", "]C1")});
  cases.push_back({"SCC-14 on GS1-128 of 14 digits", gs1Linear(S::Scc14Gs1128, "09501101530003"),
                   printsExactly("Code128", "0109501101530003", "]C1")});
  const struct {
    const char* what;
    document::LayerEntry object;
    const char* said;
  } refused[] = {
      {"GS1-128 automatic, wrong GTIN check digit", gs1Linear(S::Gs1128Auto, "0109501101530008"),
       "应用标识符 (01) 校验码不正确，应该等于3"},
      {"GS1-128 automatic, lot of 21 characters", gs1Linear(S::Gs1128Auto, "10ABCDEFGHIJKLMNOPQRSTU"),
       "应用标识符 (10) 的数据“ABCDEFGHIJKLMNOPQRSTU”长度不正确，应为 1 到 20 位"},
      {"GS1-128 by its layout, month 13", gs1Linear(S::Gs1128Multi, "10ABC17261331", "2-3,2-6"),
       "应用标识符 (17) 的日期“261331”不正确"},
      {"GS1 QR Code, unknown AI", gs1Code(S::Gs1QrCode, "05123", ""),
       "应用标识符 (05) 不是 GS1 定义的应用标识符"},
      {"GS1 QR Code, a country ISO 3166 does not hold", gs1Code(S::Gs1QrCode, "422999", ""),
       "应用标识符 (422) 的数据“999”不是 ISO 3166-1 的国家代码"},
      {"GS1 Data Matrix, a character outside GS1's set", gs1Code(S::Gs1DataMatrix, "10AB#", ""),
       "应用标识符 (10) 的数据“AB#”含有 GS1 不允许的字符"},
      {"GS1 Data Matrix by its layout, short GTIN", gs1Code(S::Gs1DataMatrix, "0109501101530", "2-14"),
       "应用标识符 (01) 的数据“09501101530”长度不正确，应为 14 位"},
      {"Aztec Code with its GS1 flag, wrong GTIN check digit", gs1Aztec("0109501101530008"),
       "应用标识符 (01) 校验码不正确，应该等于3"},
      {"Aztec Code with its GS1 flag, unknown AI", gs1Aztec("05123"),
       "应用标识符 (05) 不是 GS1 定义的应用标识符"},
      {"GS1 Data Matrix of AI 7006 by its layout, day 32", gs1Code(S::Gs1DataMatrix, "7006200132", "4-6"),
       "应用标识符 (7006) 的日期“200132”不正确"},
      {"GS1-128 by a layout naming an AI GS1 does not define", gs1Linear(S::Gs1128Multi, "99991234", "4-4"),
       "应用标识符 (9999) 不是 GS1 定义的应用标识符"},
      {"GS1-128 of 74 data characters", gs1Linear(S::Gs1128Multi, "8200" + std::string(70, 'q'), "4-70"),
       "有 74 个数据字符（含分隔符），GS1 规定一个 GS1-128 最多 48 个"},
      {"SSCC-18, wrong check digit", gs1Linear(S::Sscc18, "009501101530000017"), "校验码不正确，应该等于4"},
      {"EAN-14, wrong check digit", gs1Linear(S::Ean14, "09501101530008"), "校验码不正确，应该等于3"},
      {"SCC-14 on GS1-128, a letter in the key", gs1Linear(S::Scc14Gs1128, "0195011015300A"),
       "长度或格式不正确"},
  };
  for (const auto& r : refused) cases.push_back({r.what, r.object, refusedSaying(r.said)});
  // From a data source: the second record's GTIN has a wrong check digit.
  document::LayerEntry bound = gs1Linear(S::Gs1128Auto, "");
  qb::print::test::bindToField(bound, "gs1", 1);
  cases.push_back({"GS1-128 from a CSV file, both records whole",
                   bound,
                   printsExactly("Code128", "010950110153000310LOT1", "]C1", "(01)09501101530003(10)LOT1"),
                   kLabelWidth,
                   kLabelHeight,
                   {"010950110153000310LOT1", "010950110153000310LOT2"}});
  cases.push_back(
      {"GS1-128 from a CSV file, the second record's check digit wrong",
       bound,
       refusedSaying("第 2 条记录：条码“010950110153000810LOT2”的应用标识符 (01) 校验码不正确，应该等于3"),
       kLabelWidth,
       kLabelHeight,
       {"010950110153000310LOT1", "010950110153000810LOT2"}});
  // Five records of a GS1 Data Matrix, the third of a country ISO 3166 does not hold.
  document::LayerEntry boundMatrix = gs1Code(S::Gs1DataMatrix, "", "");
  qb::print::test::bindToField(boundMatrix, "gs1", 1);
  std::vector<std::string> records;
  for (const char* country : {"156", "276", "999", "840", "392"})
    records.push_back(std::string("422") + country +
                      "0109501101530003"
                      "10LOT");
  cases.push_back(
      {"GS1 Data Matrix from a CSV file, the third record's country unknown", boundMatrix,
       refusedSaying("第 3 条记录：二维码“422999010950110153000310…”的应用标识符 (422) 的数据“999”"
                     "不是 ISO 3166-1 的国家代码"),
       kLabelWidth, kLabelHeight, records});
}

void addMaxiCodeCase(std::vector<Case>& cases) {
  // The symbol is 2813 x 2676 at its fixed module; the box is far larger,
  // and the bullseye must stand in the symbol's middle, not the box's.
  document::LayerEntry entry = code(barcode::Symbology::MaxiCode, "", 300, 300, 5700, 3800);
  auto& c = entry.object.code2d();
  c.moduleSize = 29.742f;
  c.maxiCode.postalCode = "450000";
  c.maxiCode.country = "China";
  c.maxiCode.serviceClass = "012";
  c.maxiCode.mode = "2";
  c.data = "Bullseye in the middle";
  Expected expected = prints("MaxiCode", "Bullseye in the middle");
  expected.pure = true;
  cases.push_back({"MaxiCode in a box larger than its symbol", entry, expected});
}

// Where to read a printed object: a 2D symbol where the printer puts it
// (MaxiCode: its whole box), a linear barcode its box.
qb::render::LabelBox readBox(const document::LayerEntry& entry) {
  const auto& p = entry.object.points;
  const qb::render::LabelBox stored{p[0].x, p[0].y, p[1].x, p[1].y};
  if (entry.object.objectType() != document::ObjectType::Code2D ||
      entry.object.code2d().symbology == barcode::Symbology::MaxiCode)
    return stored;
  const auto symbol = qb::render::encodeCode2D(entry.object.code2d(), entry.object.code2d().data);
  if (!symbol) return stored;
  // The opened label's box is its symbol's, as the designer measures it.
  document::LabelObject opened = entry.object;
  qb::render::fitCode2DBox(opened, *symbol, opened.code2d().moduleSize, opened.code2d().rotation);
  return qb::render::printedSymbolBox(opened, *symbol, opened.code2d().moduleSize * 2.54f).value_or(stored);
}

class UnprintableSymbols : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(labels.isValid()); }

  std::string save(const Case& c, int number) {
    const std::string path = labels.filePath(QString("case-%1.qbx").arg(number)).toStdString();
    document::LabelDocument doc = labelWith(c.object);
    doc.labelPage.width = c.labelWidth / 100;
    doc.labelPage.height = c.labelHeight / 100;
    if (!c.records.empty()) {
      // The file beside the label, named by its relative path.
      const std::string csv = QString("case-%1.csv").arg(number).toStdString();
      std::ofstream(labels.filePath(QString::fromStdString(csv)).toStdString()) << joinedLines(c.records);
      doc.objectList.push_back(qb::print::test::csvSourceObject("gs1", csv, int(c.records.size())));
    }
    EXPECT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(path), doc));
    return path;
  }
  static std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  }
  static document::LabelDocument labelWith(const document::LayerEntry& object) {
    document::LabelDocument doc = qb::print::test::sampleSheetLabel(1);
    doc.labelSettings.printPageNumbers = 0;
    doc.labelSettings.cutLineStyle = 0;
    doc.objectList = {object};
    return doc;
  }

  void expectRefused(const Case& c, const qb::apptest::ProgramRun& run) {
    const std::string said = run.standardError.toStdString();
    EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << said;
    const std::string named = "条码对象 1“" + qb::platform::gbkToUtf8(c.object.name) + "”";
    EXPECT_NE(said.find(named), std::string::npos) << named << " in " << said;
    EXPECT_NE(said.find(c.expected.said), std::string::npos) << c.expected.said << " in " << said;
    EXPECT_EQ(said.find("已打印到"), std::string::npos) << said;
    EXPECT_TRUE(program.pdfFolderEntries().isEmpty()) << program.pdfFolderEntries().join(", ").toStdString();
  }

  void expectPrinted(const Case& c, const qb::apptest::ProgramRun& run) {
    EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
    const QStringList files = program.pdfFiles();
    ASSERT_EQ(files.size(), 1) << run.standardError.toStdString();
    const std::string pdf = (program.pdfFolder() / files[0].toStdString()).string();
    const QImage page = qb::print::test::rasterPage(pdf, 1);
    ASSERT_FALSE(page.isNull()) << "pdftoppm failed";
    // The symbol and a quiet zone around it, where the readers look; the
    // MaxiCode reader takes all the ink it is given as its symbol, the
    // box's whole area.
    const qb::render::LabelBox box = readBox(c.object);
    const double margin = c.expected.pure ? 0 : kReadMargin;
    const QImage label =
        qb::print::test::cropMm100(page, kLabelLeft + box.x1 - margin, kLabelTop + box.y1 - margin,
                                   kLabelLeft + box.x2 + margin, kLabelTop + box.y2 + margin);
    if (c.expected.format.empty()) {
      EXPECT_GT(qb::print::test::darkShare(page, kLabelLeft, kLabelTop, kLabelLeft + c.labelWidth,
                                           kLabelTop + c.labelHeight),
                0.001);
    } else {
      qb::test::DecodeOptions options;
      options.format = c.expected.format;
      options.pure = c.expected.pure;
      const qb::test::Decoded decoded = qb::test::decodeImage(label, options);
      EXPECT_TRUE(decoded.ok) << decoded.error;
      EXPECT_NE(decoded.text.find(c.expected.decoded), std::string::npos) << decoded.text;
      if (!c.expected.bytes.empty()) {
        EXPECT_EQ(decoded.bytes, c.expected.bytes);
      }
      if (!c.expected.identifier.empty()) {
        EXPECT_EQ(decoded.symbologyIdentifier, c.expected.identifier);
      }
    }
    if (!c.expected.caption.empty()) {
      const std::string text = qb::print::test::pageText(pdf, 1);
      EXPECT_NE(text.find(c.expected.caption), std::string::npos) << text;
    }
    fs::remove(pdf);
  }

  qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
  QTemporaryDir labels;
};

TEST_F(UnprintableSymbols, EveryCasePrintsItsDataOrIsRefusedNamingTheObject) {
  std::vector<Case> cases;
  addCapacityCases(cases);
  addEdgeCases(cases);
  addLinearCases(cases);
  addGs1Cases(cases);
  addMaxiCodeCase(cases);
  if (!qb::print::test::pdfInfo("/nonexistent").ran) GTEST_SKIP() << "pdfinfo is not installed";
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    const qb::apptest::ProgramRun run = program.printMode(save(c, static_cast<int>(i)));
    ASSERT_NE(run.exitCode, -1) << "quilbar -Print did not end";
    if (c.expected.prints)
      expectPrinted(c, run);
    else
      expectRefused(c, run);
  }
}

// The designer as a user starts it, a 60 x 40 mm label made in 新建标签.
class UnprintableSymbolsInTheDesigner : public qb::apptest::StartedProgramTest {
 protected:
  qb::apptest::ProgramStart start() override { return {{}, qb::apptest::labelOfSize("60", "40")}; }

  // A 2D code drawn with the mouse, its symbology picked and its data typed
  // into the code page and stored by Enter.
  void drawCode(const QString& symbology, const QString& data) {
    chooseTool(document::typeCode(document::ObjectType::Code2D));
    drag(at(500, 500), at(1500, 1500));
    qb::apptest::pickItem(window(), qb::editor::panel::二维_条码类型组合框, symbology);
    typeData(data);
  }
  void typeData(const QString& data) {
    qb::apptest::typeKeysInto(window(), qb::editor::panel::二维_条码数字编辑框, data);
    QTest::keyClick(window().findChild<QWidget*>(qb::editor::panel::二维_条码数字编辑框.text()),
                    Qt::Key_Return);
    QApplication::processEvents();
  }

  // 打印 → 打印 with its page window confirmed and the barcode-check
  // question answered 结束打印: the question's text, and the PDFs written.
  std::string printAndEndAtTheQuestion(std::vector<fs::path>& written) {
    std::string question;
    answerQuestion(question, 100);
    written = qb::apptest::printFromMenu(*program);
    return question;
  }
  // 打印到图片 to a folder of its own as 24-bit BMP files, the question
  // answered 结束打印: its text, and the images written; the window says
  // the images were not all saved.
  std::string imagesAndEndAtTheQuestion(std::vector<fs::path>& written) {
    const fs::path folder = program->home() / "images";
    fs::create_directories(folder);
    std::string question;
    qb::apptest::whenModalOpens(QString::fromUtf8("打印标签图片设置"), [&](QWidget& images) {
      namespace names = qb::app::images_window;
      qb::apptest::typeKeysInto(images, names::目录编辑框, QString::fromStdString(folder.string()));
      qb::apptest::pickItem(images, names::位深度组合框, QString::fromUtf8("24位位图 (*.bmp)"));
      answerQuestion(question, 100);
      qb::apptest::clickButton(images, names::确认);
      if (images.isVisible()) qb::apptest::clickButton(images, names::取消);
    });
    const std::size_t earlier = dialogs().messageTexts().size();
    qb::apptest::runMenu(window(), "打印到图片");
    for (const auto& entry : fs::directory_iterator(folder)) written.push_back(entry.path());
    std::string said;
    const std::vector<QString> messages = dialogs().messageTexts();
    for (std::size_t i = earlier; i < messages.size(); ++i) said += messages[i].toStdString() + "\n";
    EXPECT_NE(said.find("图片保存未完成！"), std::string::npos) << said;
    EXPECT_EQ(said.find("图片保存完成！"), std::string::npos) << said;
    return question;
  }
  // 打印预览, the question answered 结束打印 as the page is drawn: its text;
  // the preview is shown and closed.
  std::string previewAndEndAtTheQuestion(std::vector<fs::path>&) {
    std::string question;
    answerQuestion(question, 100);
    closePreview(200);
    qb::apptest::runMenu(window(), "打印预览(&V)");
    return question;
  }
  static void answerQuestion(std::string& question, int polls) {
    qb::apptest::whenModalWindowOpens([&question, polls](QWidget* modal) {
      namespace names = qb::app::barcode_check_prompt;
      auto* end = qb::platform::findControl<QAbstractButton>(*modal, names::结束打印按钮1);
      if (!end || !end->isVisible()) {
        if (polls > 0) answerQuestion(question, polls - 1);
        return;
      }
      question = qb::platform::findControl<QLabel>(*modal, names::标签1)->text().toStdString();
      qb::apptest::screenshot(*modal, "unprintable_question");
      end->click();
    });
  }
  static void closePreview(int polls) {
    qb::apptest::whenModalWindowOpens([polls](QWidget* modal) {
      auto* preview = qobject_cast<QDialog*>(modal);
      if (!preview || !preview->windowTitle().startsWith(QString::fromUtf8("打印预览"))) {
        if (polls > 0) closePreview(polls - 1);
        return;
      }
      qb::apptest::screenshot(*preview, "unprintable_preview");
      preview->reject();
    });
  }

  // Each output of the designer asks the same question, which names what
  // cannot print (`questionHas`), and ended there writes nothing; saved and
  // printed with -Print: refused too.
  void expectNothingPrinted(const char* questionHas, const char* fileName) {
    using Run = std::string (UnprintableSymbolsInTheDesigner::*)(std::vector<fs::path>&);
    const struct {
      const char* output;
      Run run;
    } outputs[] = {
        {"打印", &UnprintableSymbolsInTheDesigner::printAndEndAtTheQuestion},
        {"打印到图片", &UnprintableSymbolsInTheDesigner::imagesAndEndAtTheQuestion},
        {"打印预览", &UnprintableSymbolsInTheDesigner::previewAndEndAtTheQuestion},
    };
    for (const auto& o : outputs) {
      SCOPED_TRACE(o.output);
      std::vector<fs::path> written;
      const std::string question = (this->*o.run)(written);
      EXPECT_NE(question.find(questionHas), std::string::npos) << question;
      EXPECT_TRUE(written.empty()) << written.front().string();
    }
    expectPrintModeRefuses(fileName);
  }

  // The label saved with 另存为 and printed with `quilbar -Print`: refused,
  // the object named.
  void expectPrintModeRefuses(const char* fileName) {
    const fs::path file = program->home() / fileName;
    dialogs().answerFile(QString::fromStdString(file.string()));
    qb::apptest::runMenu(window(), "另存为...");
    ASSERT_TRUE(fs::exists(file));
    qb::apptest::PrintModeProgram printMode{QB_QUILBAR_PROGRAM};
    const qb::apptest::ProgramRun run = printMode.printMode(file.string());
    const std::string said = run.standardError.toStdString();
    EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << said;
    const std::string named = "条码对象 1“" + qb::platform::gbkToUtf8(doc().objectList[0].name) + "”";
    EXPECT_NE(said.find(named), std::string::npos) << said;
    EXPECT_TRUE(printMode.pdfFolderEntries().isEmpty());
    ::testing::Test::RecordProperty("print_mode_said", said);
  }
};

TEST_F(UnprintableSymbolsInTheDesigner, DataMatrixTooSmallForItsDataIsSaidAndNotPrinted) {
  drawCode(QString::fromUtf8("Data Matrix"), "QB");
  qb::apptest::pickItem(window(), qb::editor::panel::DataMatrix_大小, "10 x 10");
  ASSERT_EQ(doc().objectList[0].object.code2d().dataMatrix.size, 0);
  EXPECT_TRUE(dialogs().messageTexts().empty()) << qb::apptest::messagesOf(dialogs());
  typeData(QString(50, 'Q'));
  EXPECT_EQ(doc().objectList[0].object.code2d().data, std::string(50, 'Q'));
  const std::string said = qb::apptest::messagesOf(dialogs());
  EXPECT_NE(said.find("二维码“QQQ"), std::string::npos) << said;
  EXPECT_NE(said.find("生成不了条码"), std::string::npos) << said;
  qb::apptest::screenshot(window(), "unprintable_data_matrix_said");
  expectNothingPrinted("生成不了条码", "small-data-matrix.qbx");
}

TEST_F(UnprintableSymbolsInTheDesigner, Pdf417DraggedPastTheEdgeIsMarkedAndNotPrinted) {
  drawCode(QString::fromUtf8("PDF 417"), "QB");
  // Modules of 8 mils: the symbol within the label.
  qb::apptest::typeKeysInto(window(), qb::editor::panel::二维条码窄单元值, "8");
  QTest::keyClick(window().findChild<QWidget*>(qb::editor::panel::二维条码窄单元值.text()), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(dialogs().messageTexts().empty()) << qb::apptest::messagesOf(dialogs());
  const document::LabelObject placed = doc().objectList[0].object;
  ASSERT_LT(placed.points[1].x, kLabelWidth) << "drawn inside the label";
  const auto red = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb c = image.pixel(x, y);
        count += qRed(c) > 200 && qGreen(c) < 40 && qBlue(c) < 40;
      }
    return count;
  };
  const int redBefore = red(shown());
  // Pressed inside the symbol, let go 40 mm further right: past the 60 mm edge.
  chooseTool(0);
  const float inX = placed.points[0].x + 300, inY = placed.points[0].y + 200;
  drag(at(inX, inY), at(inX + 4000, inY));
  ASSERT_GT(doc().objectList[0].object.points[1].x, kLabelWidth);
  EXPECT_GT(red(shown()), redBefore + 100) << "the canvas marks the symbol past the edge";
  qb::apptest::screenshot(window(), "unprintable_pdf417_past_the_edge");
  expectNothingPrinted("超出标签", "pdf417-past-the-edge.qbx");
}

}  // namespace
