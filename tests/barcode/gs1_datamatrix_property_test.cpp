// Random data of every kind, encoded and read back exactly with zxing-cpp.

#include <gtest/gtest.h>

#include <string>

#include "barcode/datamatrix/datamatrix_symbol_encoder.h"
#include "barcode/utf8_bytes.h"
#include "support/matrix_decode.h"
#include "support/random_data.h"

namespace qb::barcode {
namespace {

// What a reader returns for prepared GS1 bytes: every separator but the
// leading FNC1 as the group separator 29.
std::string readerForm(std::string data) {
  for (char& c : data)
    if (c == '[') c = '\x1D';
  return data;
}

void expectRoundTrip(std::string data, int size, int utf8Flag, const std::string& what) {
  // Readers take a second FNC1 right after the leading one for the "FNC1 in
  // second position" flag, not for data; no element string starts so.
  if (!data.empty() && data[0] == '[') data[0] = '(';
  ModuleMatrix matrix;
  int width = 0, rows = 0;
  ASSERT_TRUE(runDataMatrixSymbolEncoder(data, {.size = size, .utf8Flag = utf8Flag}, matrix, width, rows))
      << what;
  test::DecodeOptions options;
  options.format = "DataMatrix";
  options.pure = true;
  const test::Decoded decoded = test::decodeModuleMatrix(matrix, width, rows, options);
  ASSERT_TRUE(decoded.ok) << what << " " << rows << "x" << width << " " << decoded.error;
  EXPECT_EQ(decoded.bytes, readerForm(data)) << what << " " << rows << "x" << width;
}

TEST(Gs1DataMatrixProperty, RandomDataReadsBackExactly) {
  test::RandomData gen(20261216);
  for (int round = 0; round < 150; ++round) {
    const int length = 1 + gen.below(300);
    expectRoundTrip(gen.ascii(length), -1, 0, "ascii #" + std::to_string(round));
    expectRoundTrip(gen.binary(length), -1, 0, "binary #" + std::to_string(round));
    expectRoundTrip(gen.gbk(1 + length / 2), -1, 0, "gbk #" + std::to_string(round));
    expectRoundTrip(gen.gs1(1 + gen.below(4)), round % 2 ? -1 : -3, 0, "gs1 #" + std::to_string(round));
    for (int k = 0; k < 4; ++k)
      expectRoundTrip(gen.punctuated(length), -1, 0, "mixed #" + std::to_string(round));
  }
}

TEST(Gs1DataMatrixProperty, Utf8WithEci) {
  test::RandomData gen(7);
  for (int round = 0; round < 20; ++round) {
    const std::string utf8 = encoderTextBytes(gen.gbk(1 + gen.below(30)), 1);
    expectRoundTrip(utf8, -1, 1, "utf8 #" + std::to_string(round));
  }
}

}  // namespace
}  // namespace qb::barcode
