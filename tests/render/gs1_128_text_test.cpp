// The text under a GS1-128 is what a reader reads from its bars: each
// element a reader gets, its AI in parentheses, and nothing a reader does not
// get (a layout's AI that the bars do not carry as one, a separator).

#include <gtest/gtest.h>

#include <algorithm>

#include "barcode/linear/pipeline.h"
#include "barcode/symbology_table.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/human_readable.h"
#include "render/barcode/output_rules.h"
#include "support/decode.h"
#include "support/raster_barcode_image.h"
#include "support/recording_linear_target.h"
#include "support/sample_codes.h"

namespace qb::render {
namespace {

std::string without(std::string text, std::string_view characters) {
  text.erase(std::remove_if(text.begin(), text.end(),
                            [characters](char c) { return characters.find(c) != std::string_view::npos; }),
             text.end());
  return text;
}

document::BarcodeSettings gs1128Barcode(barcode::Symbology symbology, const std::string& data,
                                        const std::string& layout) {
  document::BarcodeSettings b = test::sampleBarcode(barcode::storedCode(symbology), data);
  b.gs1Layout = layout;
  b.options.moduleWidth = 10;
  return b;
}

// The bars of the barcode drawn at 300 dpi, as zxing-cpp reads them.
test::Decoded readBars(const document::BarcodeSettings& b) {
  test::DecodeOptions options;
  options.format = "Code128";
  return test::decodeImage(test::rasterBarcodeImage(b), options);
}

TEST(Gs1128Text, TheTextIsWhatAReaderReads) {
  barcode::buildLinearSymbolTables();
  using S = barcode::Symbology;
  const std::string name = "ZHANGJIANGHITECHPARKBUILDING1012345";
  const struct {
    int line;
    S symbology;
    std::string data, layout;
    std::string read;  // the bars as zxing-cpp reads them
    std::string shown;
  } rows[] = {
      // A layout AI that GS1 does not define (the data check refuses it):
      // the text shows what the bars carry, not the layout's AI.
      {__LINE__, S::Gs1128Multi, "99991234", "4-4", "99991234", "(99)991234"},
      {__LINE__, S::Gs1128Multi, "2345", "2-2", "2345", "2345"},
      {__LINE__, S::Gs1128Multi, "4300" + name, "4-35", "4300" + name, "(4300)" + name},
      {__LINE__, S::Gs1128Multi, "7240QB-ORDER-2026-00004210LOT7", "4-20,2-4",
       "7240QB-ORDER-2026-000042\x1d"
       "10LOT7",
       "(7240)QB-ORDER-2026-000042(10)LOT7"},
      {__LINE__, S::Gs1128Multi, "10AB7Q9172512310109501101530003", "2-5,2-6,2-14",
       "10AB7Q9\x1d"
       "172512310109501101530003",
       "(10)AB7Q9(17)251231(01)09501101530003"},
      {__LINE__, S::Gs1128Auto, "10ABC<FNC1>17261231", "",
       "10ABC\x1d"
       "17261231",
       "(10)ABC(17)261231"},
      {__LINE__, S::Gs1128Auto, "4300" + name, "", "4300" + name, "(4300)" + name},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    const document::BarcodeSettings b = gs1128Barcode(r.symbology, r.data, r.layout);
    const test::Decoded decoded = readBars(b);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.bytes, r.read);
    HumanReadableOptions shown;
    shown.symbology = r.symbology;
    shown.gs1Layout = b.gs1Layout;
    const std::string text = humanReadableText(b.data, shown);
    EXPECT_EQ(text, r.shown);
    EXPECT_EQ(without(text, "()"), without(decoded.bytes, "\x1d"));
  }
}

// The text a drawing writes under the bars of the barcode `b`.
std::string textUnderTheBars(const document::BarcodeSettings& b) {
  test::RecordingLinearTarget target;
  LinearSymbolRenderer renderer(printerRules({.dpi = 300}));
  renderer.setTarget(&target);
  renderer.setStyle(outputStyle(b, b.data, OutputKind::Printer, {.dpi = 300}));
  renderer.draw({100, 100, 100, 1500}, symbolOptionsFrom(b));
  return target.joinedText();
}

// GS1's character set 82, every character once.
std::string everyCset82Character() {
  std::string all = "!\"%&'()*+,-./:;<=>?_";
  for (char c = '0'; c <= '9'; ++c) all += c;
  for (char c = 'A'; c <= 'Z'; ++c) all += c;
  for (char c = 'a'; c <= 'z'; ++c) all += c;
  return all;
}

// Drawn as the label has it, with and without 隐藏AI括号: the text holds
// what a reader reads from the bars, the data's own parentheses and spaces
// among it, the AIs in parentheses where they are shown; hidden, it is the
// bars' data exactly.
TEST(Gs1128Text, TheTextDrawnIsWhatAReaderReadsWithAndWithoutTheAiParentheses) {
  barcode::buildLinearSymbolTables();
  using S = barcode::Symbology;
  const std::string gtin = "09501101530003";
  const std::string cset82 = everyCset82Character();
  ASSERT_EQ(cset82.size(), 82u);
  const std::string firstHalf = cset82.substr(0, 41), secondHalf = cset82.substr(41);
  const struct {
    int line;
    S symbology;
    std::string data, layout;
    std::string read;   // the bars as zxing-cpp reads them
    std::string shown;  // with the AIs in parentheses
  } rows[] = {
      {__LINE__, S::Gs1128Auto, "10LOT(A)1", "", "10LOT(A)1", "(10)LOT(A)1"},
      {__LINE__, S::Gs1128Multi, "10LOT(A)1", "2-7", "10LOT(A)1", "(10)LOT(A)1"},
      {__LINE__, S::Gs1128B, "10LOT(A)1", "", "10LOT(A)1", "(10)LOT(A)1"},
      {__LINE__, S::Gs1128Multi, "01" + gtin + "10(A)B)", "2-14,2-5", "01" + gtin + "10(A)B)",
       "(01)" + gtin + "(10)(A)B)"},
      {__LINE__, S::Gs1128Auto, "400(1)<FNC1>17261231", "",
       "400(1)\x1d"
       "17261231",
       "(400)(1)(17)261231"},
      {__LINE__, S::Gs1128Auto, "91" + firstHalf, "", "91" + firstHalf, "(91)" + firstHalf},
      {__LINE__, S::Gs1128Multi, "92" + secondHalf, "2-41", "92" + secondHalf, "(92)" + secondHalf},
      // A space is no GS1 character: the data check refuses it, and what
      // the bars carry is still what the text shows.
      {__LINE__, S::Gs1128Auto, "10LOT A(1)", "", "10LOT A(1)", "(10)LOT A(1)"},
      {__LINE__, S::Gs1128Multi, "01" + gtin + "10A (B)", "2-14,2-6", "01" + gtin + "10A (B)",
       "(01)" + gtin + "(10)A (B)"},
      // An AI without data at the end is data.
      {__LINE__, S::Gs1128Auto, "01" + gtin + "10", "", "01" + gtin + "10", "(01)" + gtin + "10"},
  };
  for (const auto& r : rows) {
    for (const bool hide : {false, true}) {
      SCOPED_TRACE("row at line " + std::to_string(r.line) + (hide ? ", AI parentheses hidden" : ""));
      document::BarcodeSettings b = gs1128Barcode(r.symbology, r.data, r.layout);
      b.hideAiParentheses = hide ? 1 : 0;
      const test::Decoded decoded = readBars(b);
      ASSERT_TRUE(decoded.ok) << decoded.error;
      EXPECT_EQ(decoded.bytes, r.read);
      EXPECT_EQ(decoded.symbologyIdentifier, "]C1");
      const std::string text = textUnderTheBars(b);
      EXPECT_EQ(text, hide ? without(decoded.bytes, "\x1d") : r.shown);
    }
  }
}

}  // namespace
}  // namespace qb::render
