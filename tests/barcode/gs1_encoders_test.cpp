// GS1 element strings through every GS1 encoder, read back by zxing-cpp: a
// valid element string of each AI prints as GS1-128 (by its layout and
// automatic), GS1 QR Code, GS1 Data Matrix and GS1 Aztec and reads back as
// exactly that string, with GS1's separator after each field a reader finds
// the end of only by one; where a layout is given, its AI boundaries are what
// the symbol carries, never a re-reading of the run-together digits; and
// GS1's limit of 48 data characters in one GS1-128.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "barcode/aztec/aztec_code.h"
#include "barcode/datamatrix/gs1_datamatrix.h"
#include "barcode/gs1/gs1_dictionary.h"
#include "barcode/linear/data_check.h"
#include "barcode/linear/encoder_state.h"
#include "barcode/linear/gs1_segments.h"
#include "barcode/linear/pipeline.h"
#include "barcode/qr/gs1_qr_code.h"
#include "platform/text.h"
#include "support/decode.h"
#include "support/element_raster.h"
#include "support/gs1_samples.h"
#include "support/linear_encoding.h"
#include "support/matrix_decode.h"

namespace qb::barcode {
namespace {

constexpr char kGs = '\x1d';

// The typed form with "<FNC1>" where "[" ends a field, as GS1-128 data is typed.
std::string withFnc1Names(const std::string& typed) {
  std::string text;
  for (char c : typed) text += c == '[' ? std::string("<FNC1>") : std::string(1, c);
  return text;
}

test::Decoded decodeLinear(const std::string& data, const std::string& layout) {
  const test::LinearCase linear(layout.empty() ? 34 : 43, data, {}, layout);
  const ElementString elements = test::encodeLinear(linear);
  EXPECT_FALSE(elements.empty()) << data;
  test::DecodeOptions options;
  options.format = "Code128";
  return test::decodeImage(test::rasterizeElements(elements), options);
}

test::Decoded refused() {
  test::Decoded none;
  none.error = "the encoder refused the data";
  return none;
}

test::Decoded decodeMatrix(const ModuleMatrix& matrix, int width, int height, const char* format) {
  test::DecodeOptions options;
  options.format = format;
  options.pure = true;
  return test::decodeModuleMatrix(matrix, width, height, options);
}

// The symbol of each two-dimensional GS1 encoder; nothing decoded when the
// encoder refuses the data.
test::Decoded decodeQr(const std::string& data, const std::string& layout) {
  int side = 0;
  ModuleMatrix matrix;
  if (!encodeGs1QrCode(data, {.errorLevel = 1}, layout, side, matrix)) return refused();
  return decodeMatrix(matrix, side, side, "QRCode");
}

test::Decoded decodeDataMatrix(const std::string& data, const std::string& layout) {
  int width = 0, rows = 0;
  ModuleMatrix matrix;
  if (encodeGs1DataMatrix(data, {}, layout, matrix, width, rows) != 1) return refused();
  return decodeMatrix(matrix, width, rows, "DataMatrix");
}

// GS1 Aztec takes no layout: its data is typed as an element string, "["
// where the user ends a field.
test::Decoded decodeAztec(const std::string& typed) {
  int side = 0;
  ModuleMatrix matrix;
  if (encodeAztec(typed, {.gs1Flag = 1}, side, matrix) != 1) return refused();
  return decodeMatrix(matrix, side, side, "Aztec");
}

// How the four encoders are given one element string: its run-together
// data with a layout, and the typed form with "[" after every field but the
// last (a separator after a field of predefined length means nothing).
struct Gs1Input {
  std::string data;
  std::string layout;
  std::string typed;
};

void expectEveryEncoderReads(const Gs1Input& input, const std::string& expected) {
  const struct {
    const char* what;
    test::Decoded decoded;
    const char* identifier;
  } reads[] = {
      {"GS1-128 by its layout", decodeLinear(input.data, input.layout), "]C1"},
      {"GS1-128 automatic", decodeLinear(withFnc1Names(input.typed), {}), "]C1"},
      {"GS1 QR Code", decodeQr(input.data, input.layout), "]Q3"},
      {"GS1 Data Matrix", decodeDataMatrix(input.data, input.layout), "]d2"},
      {"GS1 Aztec", decodeAztec(input.typed), "]z1"},
  };
  // zxing-cpp 1.4.0 (Debian's) drops everything after a "%" of a GS1 QR
  // Code's alphanumeric segment ("%%" stands for it there), fixed upstream
  // since: those strings are read from the other symbols only.
  const bool qrReaderLosesPercent = expected.find('%') != std::string::npos;
  for (const auto& read : reads) {
    SCOPED_TRACE(read.what);
    if (qrReaderLosesPercent && std::string_view(read.what) == "GS1 QR Code") continue;
    ASSERT_TRUE(read.decoded.ok) << read.decoded.error;
    EXPECT_EQ(read.decoded.bytes, expected);
    EXPECT_EQ(read.decoded.symbologyIdentifier, read.identifier);
  }
}

// The layout of an AI followed by a field of `fieldLength` characters, then
// a serial number of two.
std::string layoutWithSerial(const std::string& ai, size_t fieldLength) {
  return std::to_string(ai.size()) + "-" + std::to_string(fieldLength) + ",2-2";
}

// Each AI's element string (GS1's dictionary, every component at its
// longest), followed by a serial number so that the separator after it
// shows: a reader gets exactly the string, a GS where the dictionary does
// not give the AI a predefined length. The data checks accept it, but for
// GS1-128's limit of 48 data characters.
TEST(Gs1Encoders, EveryAiReadsBackFromEveryEncoder) {
  buildLinearSymbolTables();
  const std::vector<test::Gs1Sample> samples = test::validGs1Samples();
  ASSERT_FALSE(samples.empty());
  for (const test::Gs1Sample& sample : samples) {
    SCOPED_TRACE("AI " + sample.ai);
    const Gs1AiEntry* entry = findGs1Ai(sample.ai);
    ASSERT_NE(entry, nullptr);
    const std::string element = sample.ai + sample.field;
    // A serial number of AI 21, a batch after AI 21 itself: one AI twice
    // with other data is refused.
    const std::string after = sample.ai == "21" ? "10X1" : "21X1";
    const Gs1Input input{element + after, layoutWithSerial(sample.ai, sample.field.size()),
                         element + "[" + after};
    const std::string carried = element + (entry->predefined ? "" : std::string(1, kGs)) + after;
    expectEveryEncoderReads(input, carried);
    const bool fits = carried.size() <= kGs1128MaxDataCharacters;
    EXPECT_EQ(barcodeDataCheck(Symbology::Gs1128Multi, input.data, input.layout).accepted, fits);
    EXPECT_EQ(barcodeDataCheck(Symbology::Gs1128Auto, withFnc1Names(input.typed)).accepted, fits);
  }
}

// Each linter of each AI broken: no two-dimensional GS1 symbol is made, and
// GS1-128's data check refuses it naming the AI, by its layout and typed.
TEST(Gs1Encoders, EveryBrokenLinterMakesNoSymbol) {
  buildLinearSymbolTables();
  const std::vector<test::Gs1BrokenSample> samples = test::brokenGs1Samples();
  ASSERT_FALSE(samples.empty());
  for (const test::Gs1BrokenSample& sample : samples) {
    SCOPED_TRACE("AI " + sample.ai + " field " + sample.field);
    const std::string data = sample.ai + sample.field + "21X1";
    const std::string layout = layoutWithSerial(sample.ai, sample.field.size());
    EXPECT_FALSE(decodeQr(data, layout).ok);
    EXPECT_FALSE(decodeDataMatrix(data, layout).ok);
    EXPECT_FALSE(decodeAztec(sample.ai + sample.field + "[21X1").ok);
    const std::string named = platform::gbk("应用标识符 (" + sample.ai + ")");
    for (const auto& [code, text, withLayout] :
         {std::tuple{Symbology::Gs1128Multi, data, layout},
          {Symbology::Gs1128Auto, sample.ai + sample.field + "<FNC1>21X1", std::string()}}) {
      const BarcodeCheckResult check = barcodeDataCheck(code, text, withLayout);
      EXPECT_FALSE(check.accepted);
      EXPECT_NE(check.question.find(named), std::string::npos) << platform::gbkToUtf8(check.question);
    }
  }
}

// Fields a re-reading of the digits by a table would cut otherwise: a
// 35-character ship-to name whose end looks like AI 10, an internal field
// of 90 characters, a 20-character AI 7240 before a lot.
TEST(Gs1Encoders, LayoutBoundariesAreWhatTheSymbolCarries) {
  buildLinearSymbolTables();
  const std::string name = "ZHANGJIANGHITECHPARKBUILDING1012345";
  const std::string internal = std::string(60, 'Q') + "10" + std::string(28, '7');
  const std::string ids = "QB-ORDER-2026-000042";
  const struct {
    int line;
    Gs1Input input;
    std::string expected;
  } rows[] = {
      {__LINE__, {"4300" + name, "4-35", "4300" + name}, "4300" + name},
      {__LINE__,
       {"4300" + name + "10ABC", "4-35,2-3", "4300" + name + "[10ABC"},
       "4300" + name + kGs + "10ABC"},
      {__LINE__, {"99" + internal, "2-90", "99" + internal}, "99" + internal},
      {__LINE__,
       {"7240" + ids + "10LOT7", "4-20,2-4", "7240" + ids + "[10LOT7"},
       "7240" + ids + kGs + "10LOT7"},
      // A layout left from other data (its lengths add up to 7, not 10) is
      // not the data's: the data is read by GS1's dictionary, nothing cut off.
      {__LINE__, {"1012ABCDEF", "2-2,3", "1012ABCDEF"}, "1012ABCDEF"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    expectEveryEncoderReads(r.input, r.expected);
    // GS1-128 takes them where GS1's 48 characters allow.
    EXPECT_EQ(barcodeDataCheck(Symbology::Gs1128Multi, r.input.data, r.input.layout).accepted,
              r.expected.size() <= kGs1128MaxDataCharacters);
  }
}

// A layout naming an AI GS1 does not define is refused naming it, whatever
// a reader would make of the digits: 9999 of "99991234" (a reader reads
// (99)991234), 23 of "2345".
TEST(Gs1Encoders, LayoutOfAnUndefinedAiIsRefusedNamingIt) {
  buildLinearSymbolTables();
  for (const auto& [data, layout, ai] : {std::tuple{"99991234", "4-4", "9999"},
                                         {"2345", "2-2", "23"},
                                         {"01095011015300039921", "2-14,3-1", "992"}}) {
    SCOPED_TRACE(data);
    const BarcodeCheckResult check = barcodeDataCheck(Symbology::Gs1128Multi, data, layout);
    EXPECT_FALSE(check.accepted);
    EXPECT_NE(
        check.question.find(platform::gbk("应用标识符 (" + std::string(ai) + ") 不是 GS1 定义的应用标识符")),
        std::string::npos)
        << platform::gbkToUtf8(check.question);
    EXPECT_FALSE(decodeQr(data, layout).ok);
    EXPECT_FALSE(decodeDataMatrix(data, layout).ok);
  }
}

// The elements run together with their layout, and typed with "[" between.
Gs1Input inputOf(const std::vector<std::pair<std::string, std::string>>& elements) {
  Gs1Input input;
  for (const auto& [ai, field] : elements) {
    if (!input.data.empty()) {
      input.layout += ",";
      input.typed += "[";
    }
    input.data += ai + field;
    input.layout += std::to_string(ai.size()) + "-" + std::to_string(field.size());
    input.typed += ai + field;
  }
  return input;
}

// Two rules of GS1's syntax tests that judge more than one character: an
// AI twice in one symbol only with the same data, and base64url's "="
// only where it makes the data whole. What breaks one is refused naming
// the AI on every GS1 encoder; what keeps it prints and reads back.
TEST(Gs1Encoders, RepeatedAisAndBase64PaddingAreJudgedAsGs1JudgesThem) {
  buildLinearSymbolTables();
  const std::string gtin = "09501101530003";
  const struct {
    int line;
    std::vector<std::pair<std::string, std::string>> elements;
    std::string read;    // what a reader gets; empty: refused
    std::string reason;  // the refusal's words (UTF-8)
  } rows[] = {
      {__LINE__, {{"400", "ABC"}, {"400", "AB"}}, "", "应用标识符 (400) 出现了两次，数据“ABC”和“AB”不同"},
      {__LINE__, {{"400", "ABC"}, {"400", "ABC"}}, "400ABC" + std::string(1, kGs) + "400ABC", ""},
      {__LINE__, {{"01", gtin}, {"10", "L1"}, {"01", gtin}}, "01" + gtin + "10L1" + kGs + "01" + gtin, ""},
      {__LINE__,
       {{"01", gtin}, {"10", "L1"}, {"01", "09501101530010"}},
       "",
       "应用标识符 (01) 出现了两次，数据“" + gtin + "”和“09501101530010”不同"},
      {__LINE__, {{"8030", "123="}}, "", "应用标识符 (8030) 的数据“123=”末尾的填充字符“=”个数不正确"},
      {__LINE__, {{"8030", "12=="}}, "", "应用标识符 (8030) 的数据“12==”末尾的填充字符“=”个数不正确"},
      {__LINE__, {{"8030", "1234="}}, "", "应用标识符 (8030) 的数据“1234=”末尾的填充字符“=”个数不正确"},
      {__LINE__,
       {{"8030", "QUJDREVGR0g=="}},
       "",
       "应用标识符 (8030) 的数据“QUJDREVGR0g==”末尾的填充字符“=”个数不正确"},
      {__LINE__, {{"8030", "12="}}, "803012=", ""},
      {__LINE__, {{"8030", "1=="}}, "80301==", ""},
      {__LINE__, {{"8030", "123"}}, "8030123", ""},
      {__LINE__,
       {{"8030", "QUJDREVGR0g"}, {"21", "X1"}},
       "8030QUJDREVGR0g" + std::string(1, kGs) + "21X1",
       ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    const Gs1Input input = inputOf(r.elements);
    const BarcodeCheckResult byLayout = barcodeDataCheck(Symbology::Gs1128Multi, input.data, input.layout);
    const BarcodeCheckResult typed = barcodeDataCheck(Symbology::Gs1128Auto, withFnc1Names(input.typed));
    const BarcodeCheckResult inSetB = barcodeDataCheck(Symbology::Gs1128B, withFnc1Names(input.typed));
    if (!r.read.empty()) {
      expectEveryEncoderReads(input, r.read);
      for (const BarcodeCheckResult& check : {byLayout, typed, inSetB})
        EXPECT_TRUE(check.accepted) << platform::gbkToUtf8(check.question);
      continue;
    }
    EXPECT_FALSE(decodeQr(input.data, input.layout).ok);
    EXPECT_FALSE(decodeDataMatrix(input.data, input.layout).ok);
    EXPECT_FALSE(decodeAztec(input.typed).ok);
    for (const BarcodeCheckResult& check : {byLayout, typed, inSetB}) {
      EXPECT_FALSE(check.accepted);
      EXPECT_NE(check.question.find(platform::gbk(r.reason)), std::string::npos)
          << platform::gbkToUtf8(check.question);
    }
  }
}

// GS1's limit on one GS1-128: 48 data characters, the separators counted.
// One more is refused with the reason, on both GS1-128 forms.
TEST(Gs1Encoders, Gs1128OfMoreThan48DataCharactersIsRefusedSayingWhy) {
  buildLinearSymbolTables();
  const std::string coupon = "8200" + std::string(70, 'q');
  const std::string lot = "10" + std::string(20, 'L');
  const struct {
    int line;
    Symbology code;
    std::string data, layout;
    size_t carried;  // 0: accepted
  } rows[] = {
      {__LINE__, Symbology::Gs1128Multi, coupon, "4-70", 74},
      {__LINE__, Symbology::Gs1128Auto, coupon, "", 74},
      // 22 + GS + 22 + GS + 3 = 49; a serial one shorter makes 48, which fits.
      {__LINE__, Symbology::Gs1128Multi, lot + "21" + std::string(20, 'S') + "301", "2-20,2-20,2-1", 49},
      {__LINE__, Symbology::Gs1128Multi, lot + "21" + std::string(19, 'S') + "301", "2-20,2-19,2-1", 0},
      {__LINE__, Symbology::Gs1128Auto, lot + "<FNC1>21" + std::string(19, 'S') + "<FNC1>301", "", 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    const BarcodeCheckResult check = barcodeDataCheck(r.code, r.data, r.layout);
    EXPECT_EQ(check.accepted, r.carried == 0) << platform::gbkToUtf8(check.question);
    if (r.carried == 0) continue;
    EXPECT_NE(check.question.find(platform::gbk("有 " + std::to_string(r.carried) +
                                                " 个数据字符（含分隔符），GS1 规定一个 GS1-128 最多 48 个")),
              std::string::npos)
        << platform::gbkToUtf8(check.question);
  }
}

}  // namespace
}  // namespace qb::barcode
