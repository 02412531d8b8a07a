// The object-level entries of QR Code and GS1 QR Code: control symbols,
// element strings and the GBK or UTF-8 bytes of the data text.
#include <gtest/gtest.h>

#include <string>

#include "barcode/qr/gs1_qr_code.h"
#include "barcode/qr/qr_code.h"
#include "platform/text.h"
#include "support/matrix_decode.h"

namespace qb::barcode {
namespace {

test::Decoded decode(const ModuleMatrix& matrix, int side) {
  test::DecodeOptions options;
  options.format = "QRCode";
  options.pure = true;
  return test::decodeModuleMatrix(matrix, side, side, options);
}

TEST(QrCodeEntry, ControlSymbolsBecomeTheirBytes) {
  for (int level = 0; level < 4; ++level) {
    int side = 0;
    ModuleMatrix matrix;
    ASSERT_TRUE(encodeQrCode("<CR>", {.errorLevel = level}, side, matrix));
    EXPECT_EQ(side, 21);
    EXPECT_EQ(decode(matrix, side).bytes, "\r");
  }
}

TEST(QrCodeEntry, GbkOrUtf8Bytes) {
  const std::string text = platform::gbk("条码ABC");
  int side = 0;
  ModuleMatrix matrix;
  ASSERT_TRUE(encodeQrCode(text, {}, side, matrix));
  EXPECT_EQ(decode(matrix, side).bytes, text);
  ASSERT_TRUE(encodeQrCode(text, {.utf8Flag = 1}, side, matrix));
  EXPECT_EQ(decode(matrix, side).bytes,
            "\xE6\x9D\xA1\xE7\xA0\x81"
            "ABC");
}

TEST(QrCodeEntry, FailuresLeaveTheOutputsAlone) {
  const struct {
    int line;
    std::string data;
    QrCodeOptions options;
  } rows[] = {
      {__LINE__, "", {}},
      {__LINE__, "", {.utf8Flag = 1}},
      {__LINE__, "ABC", {.errorLevel = 4}},
      {__LINE__, "ABC", {.version = 41}},
      {__LINE__, "ABC", {.mask = 8}},
      {__LINE__, "ABC", {.startModeCode = 0}},
      {__LINE__, "ABC", {.startModeCode = 14}},
      {__LINE__, "12A", {.startModeCode = kQrStartNumeric}},
      {__LINE__, "abc", {.startModeCode = kQrStartAlphanumeric}},
      {__LINE__, platform::gbk("条码"), {.startModeCode = kQrStartKanji}},  // GBK is no Shift JIS kanji
  };
  for (const auto& row : rows) {
    int side = 3;
    ModuleMatrix matrix{7};
    EXPECT_FALSE(encodeQrCode(row.data, row.options, side, matrix)) << "line " << row.line;
    EXPECT_EQ(side, 3);
    EXPECT_EQ(matrix, ModuleMatrix{7});
  }
}

TEST(QrCodeEntry, StartModesThatFitTheData) {
  for (const auto& [code, data] : {std::pair{kQrStartNumeric, "0123456789"},
                                   {kQrStartAlphanumeric, "AB-12 $%"},
                                   {kQrStartByte, "any text"},
                                   {kQrStartKanji, "\x93\x5F\x8A\xBF"}}) {
    int side = 0;
    ModuleMatrix matrix;
    ASSERT_TRUE(encodeQrCode(data, {.startModeCode = code}, side, matrix)) << code;
    EXPECT_EQ(decode(matrix, side).bytes, data);
  }
}

TEST(Gs1QrCodeEntry, ElementStringWithSeparators) {
  int side = 0;
  ModuleMatrix matrix;
  const auto result = encodeGs1QrCode("01095011015300031012345621ABCD", {}, "2-14,2-6,2-4", side, matrix);
  ASSERT_TRUE(result) << result.errorText;
  const auto decoded = decode(matrix, side);
  EXPECT_EQ(decoded.symbologyIdentifier, "]Q3");
  EXPECT_EQ(decoded.bytes,
            "010950110153000310123456\x1D"
            "21ABCD");
}

TEST(Gs1QrCodeEntry, ControlSymbolIsTheSeparator) {
  EXPECT_EQ(prepareGs1QrBytes("10AB<FNC1>21CD", 0, ""), "10AB[21CD");
  int side = 0;
  ModuleMatrix matrix;
  ASSERT_TRUE(encodeGs1QrCode("10AB<FNC1>21CD", {}, "", side, matrix));
  EXPECT_EQ(decode(matrix, side).bytes,
            "10AB\x1D"
            "21CD");
}

// A Chinese character is outside GS1's character set: no symbol, with or
// without the UTF-8 option, and nothing of the outputs changes.
TEST(Gs1QrCodeEntry, ChineseTextMakesNoGs1Symbol) {
  const std::string data = "91" + platform::gbk("条码");
  EXPECT_EQ(prepareGs1QrBytes(data, 1, ""), "91\xE6\x9D\xA1\xE7\xA0\x81");
  for (int utf8 : {0, 1}) {
    int side = 3;
    ModuleMatrix matrix{7};
    const auto refused = encodeGs1QrCode(data, {.utf8Flag = utf8}, "", side, matrix);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.errorText, "GS1: invalid element string at AI 91");
    EXPECT_EQ(side, 3);
    EXPECT_EQ(matrix, ModuleMatrix{7});
  }
}

}  // namespace
}  // namespace qb::barcode
