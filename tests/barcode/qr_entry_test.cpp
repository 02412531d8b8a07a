// The QR Code entry points: argument checks, versions and the UTF-8 road.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "barcode/qr/qr_code.h"
#include "barcode/utf8_bytes.h"
#include "support/matrix_decode.h"

namespace qb::barcode {
namespace {

test::Decoded decode(const ModuleMatrix& matrix, int side) {
  test::DecodeOptions options;
  options.format = "QRCode";
  options.pure = true;
  return test::decodeModuleMatrix(matrix, side, side, options);
}

TEST(QrEntry, EmptyTextGivesNoSymbol) {
  int side = 99;
  EXPECT_TRUE(buildQrMatrixFromText({}, "", side).empty());
  EXPECT_TRUE(buildQrMatrixFromUtf8({}, toUtf8Bytes(""), side).empty());
  EXPECT_TRUE(buildQrMatrixFromUtf8({}, std::string("\0abc", 4), side).empty());
  EXPECT_EQ(side, 99);
}

TEST(QrEntry, OutOfRangeRequestsGiveNoSymbol) {
  const QrEncodeRequest rows[] = {{.errorLevel = 4}, {.errorLevel = -1}, {.version = 41}, {.version = -1},
                                  {.mask = 8},       {.mask = -2},       {.modeHint = 4}, {.modeHint = -2}};
  for (const auto& request : rows) {
    int side = 7;
    EXPECT_TRUE(buildQrMatrix(request, "ABC", side).empty());
    EXPECT_EQ(side, 7);
  }
}

TEST(QrEntry, GivenVersionIsAMinimum) {
  int side = 0;
  const std::string needsThree(40, 'a');  // 4 + 8 + 320 bits: version 3 at level L
  EXPECT_FALSE(buildQrMatrixFromText({.version = 1}, needsThree, side).empty());
  EXPECT_EQ(side, 29);
  const std::string fitsTwo(25, 'a');
  EXPECT_FALSE(buildQrMatrixFromText({.version = 5}, fitsTwo, side).empty());
  EXPECT_EQ(side, 37);
  // The worker itself refuses a too small version without auto-extension.
  EXPECT_TRUE(buildQrMatrix({.version = 1, .autoExtend = false}, needsThree, side).empty());
}

TEST(QrEntry, MatrixHoldsOnlyZeroAndOneRowMajor) {
  int side = 0;
  const ModuleMatrix matrix = buildQrMatrixFromText({.errorLevel = 3}, "\r", side);
  EXPECT_EQ(side, 21);
  ASSERT_EQ(matrix.size(), 441u);
  EXPECT_TRUE(std::all_of(matrix.begin(), matrix.end(), [](uint8_t b) { return b <= 1; }));
  // The top-left finder: a dark top row of seven, then the light separator.
  for (int x = 0; x < 7; ++x) EXPECT_EQ(matrix[static_cast<size_t>(x)], 1);
  EXPECT_EQ(matrix[7], 0);
  const auto decoded = decode(matrix, side);
  ASSERT_TRUE(decoded.ok);
  EXPECT_EQ(decoded.bytes, "\r");
}

TEST(QrEntry, Utf8BytesEndAtTheirZero) {
  int side = 0;
  const ModuleMatrix matrix = buildQrMatrixFromUtf8({}, toUtf8Bytes("ABC"), side);
  const auto decoded = decode(matrix, side);
  ASSERT_TRUE(decoded.ok);
  EXPECT_EQ(decoded.bytes, "ABC");
}

}  // namespace
}  // namespace qb::barcode
