#include <gtest/gtest.h>

#include "barcode/datamatrix/gs1_datamatrix.h"
#include "platform/text.h"
#include "support/matrix_decode.h"

namespace qb::barcode {
namespace {

test::Decoded read(std::string_view data, const DataMatrixSymbolOptions& options, std::string_view layout) {
  ModuleMatrix matrix;
  int width = 0, rows = 0;
  EXPECT_EQ(encodeGs1DataMatrix(data, options, layout, matrix, width, rows), 1) << data;
  test::DecodeOptions decode;
  decode.format = "DataMatrix";
  decode.pure = true;
  return test::decodeModuleMatrix(matrix, width, rows, decode);
}

TEST(Gs1DataMatrixEntry, PreparedBytes) {
  // A separator stands where a reader needs one: not after AI 01, whose
  // length is fixed, but after AI 10 when more follows.
  EXPECT_EQ(prepareGs1DataMatrixBytes("0109501101530003<FNC1>10AB", "", 0),
            "0109501101530003"
            "10AB");
  EXPECT_EQ(prepareGs1DataMatrixBytes("10AB<GS>0109501101530003", "", 0), "10AB[0109501101530003");
  EXPECT_EQ(prepareGs1DataMatrixBytes("010950110153000310ABC21XYZ", "2-14,2-3,2-3", 0),
            "0109501101530003"
            "10ABC[21XYZ");
  const std::string chinese = platform::gbk("中文");
  EXPECT_EQ(prepareGs1DataMatrixBytes(chinese, "", 0), chinese);
  EXPECT_EQ(prepareGs1DataMatrixBytes(chinese, "", 1), "中文");
  EXPECT_EQ(prepareGs1DataMatrixBytes("", "", 1), "");
}

TEST(Gs1DataMatrixEntry, ReadsBackWithGs1Identifier) {
  const test::Decoded gs1 = read("010950110153000310ABC21XYZ", {.size = -1}, "2-14,2-3,2-3");
  EXPECT_EQ(gs1.bytes,
            "0109501101530003"
            "10ABC\x1D"
            "21XYZ");
  EXPECT_EQ(gs1.symbologyIdentifier, "]d2");
  // "<FNC1>" typed between two fields is the reader's separator.
  const test::Decoded control = read("10AB<FNC1>21C", {.size = -2}, "");
  EXPECT_EQ(control.bytes,
            "10AB\x1D"
            "21C");
  EXPECT_EQ(control.symbologyIdentifier, "]d2");
}

// Data a GS1 reader rejects makes no symbol, whatever the UTF-8 flag: a
// character outside GS1's set (a control character, a Chinese one), data
// that starts with no AI.
TEST(Gs1DataMatrixEntry, ElementStringsAReaderRejectsMakeNoSymbol) {
  const std::string chinese = platform::gbk("批号12345");
  for (const auto& [data, utf8] : {std::pair<std::string, int>{"10AB<FNC1>21C<CR>", 0},
                                   {chinese, 0},
                                   {chinese, 1},
                                   {"10" + chinese, 1},
                                   {"0109501101530008", 0}}) {
    ModuleMatrix matrix{7};
    int width = 3, rows = 4;
    EXPECT_EQ(encodeGs1DataMatrix(data, {.size = -1, .utf8Flag = utf8}, "", matrix, width, rows), 0) << data;
    EXPECT_EQ(matrix, ModuleMatrix{7});
    EXPECT_EQ(width, 3);
  }
}

TEST(Gs1DataMatrixEntry, FailureLeavesOutputsUntouched) {
  ModuleMatrix matrix{1, 1};
  int width = 3, rows = 4;
  // FNC1, the pair 10 and three letters: five codewords, two over 10 x 10.
  EXPECT_EQ(encodeGs1DataMatrix("10ABC", {.size = 0}, "", matrix, width, rows), 0);
  EXPECT_EQ(matrix, (ModuleMatrix{1, 1}));
  EXPECT_EQ(width, 3);
  EXPECT_EQ(rows, 4);
  ASSERT_EQ(encodeGs1DataMatrix("10ABC", {.size = 24}, "", matrix, width, rows), 1);
  EXPECT_EQ(width, 18);
  EXPECT_EQ(rows, 8);
  EXPECT_EQ(matrix.size(), 18u * 8u);
}

}  // namespace
}  // namespace qb::barcode
