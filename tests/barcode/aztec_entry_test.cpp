#include <gtest/gtest.h>

#include "barcode/aztec/aztec_code.h"
#include "platform/text.h"
#include "support/matrix_decode.h"

namespace qb::barcode {
namespace {

test::Decoded read(std::string_view data, const AztecSymbolOptions& options) {
  ModuleMatrix matrix;
  int side = 0;
  EXPECT_EQ(encodeAztec(data, options, side, matrix), 1) << data;
  test::DecodeOptions decode;
  decode.format = "Aztec";
  decode.pure = true;
  return test::decodeModuleMatrix(matrix, side, side, decode);
}

TEST(AztecEntry, PreparedBytes) {
  EXPECT_EQ(prepareAztecBytes("A<CRLF>B<FNC1>", 0), "A\r\nB\x1D");
  const std::string chinese = platform::gbk("中");
  EXPECT_EQ(prepareAztecBytes(chinese, 0), chinese);
  EXPECT_EQ(prepareAztecBytes(chinese, 1), "中");
}

TEST(AztecEntry, ReadsBack) {
  EXPECT_EQ(read("Line 1<CRLF>Line 2", {}).bytes, "Line 1\r\nLine 2");
  // GS1 data as an element string: '[' or <FNC1> ends a field of variable
  // length, and a separator after a field of fixed length is not encoded.
  const test::Decoded gs1 = read("0109501101530003[10ABC", {.gs1Flag = 1});
  EXPECT_EQ(gs1.bytes, "010950110153000310ABC");
  EXPECT_EQ(gs1.symbologyIdentifier, "]z1");
  EXPECT_EQ(read("10ABC<FNC1>17261231", {.gs1Flag = 1}).bytes,
            "10ABC\x1D"
            "17261231");
  const std::string chinese = platform::gbk("条码 Aztec");
  EXPECT_EQ(read(chinese, {.utf8Flag = 0}).bytes, chinese);
  EXPECT_EQ(read(chinese, {.utf8Flag = 1}).text, "条码 Aztec");
}

TEST(AztecEntry, FailureLeavesOutputsUntouched) {
  ModuleMatrix matrix{1};
  int side = 5;
  EXPECT_EQ(encodeAztec("", {}, side, matrix), 0);
  EXPECT_EQ(encodeAztec("A", {.errorLevel = 9}, side, matrix), 0);
  EXPECT_EQ(encodeAztec("A", {.size = 40}, side, matrix), 0);
  EXPECT_EQ(matrix, ModuleMatrix{1});
  EXPECT_EQ(side, 5);
  ASSERT_EQ(encodeAztec("A", {.size = 5}, side, matrix), 1);
  EXPECT_EQ(side, 19);
  EXPECT_EQ(matrix.size(), 19u * 19u);
}

}  // namespace
}  // namespace qb::barcode
