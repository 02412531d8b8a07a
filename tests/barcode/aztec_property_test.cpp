// Random data of every kind, encoded and read back exactly with zxing-cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "barcode/aztec/aztec_symbol_encoder.h"
#include "barcode/aztec/size_tables.h"
#include "barcode/utf8_bytes.h"
#include "support/matrix_decode.h"
#include "support/random_data.h"

namespace qb::barcode {
namespace {

// What a reader returns: in GS1 mode every separator but the leading FNC1
// as the group separator 29.
std::string readerForm(std::string data, bool gs1) {
  if (gs1)
    for (char& c : data)
      if (c == '[') c = '\x1D';
  return data;
}

// zxing-cpp reads a group separator at the very start, or after one
// capital or two digits there, as the FNC1 of a GS1 or AIM flag and drops
// it, whether it came as FNC1 or as the Mixed character; such data is
// ambiguous to it, so the separator there is changed to another byte.
void avoidFlagPositions(std::string& data, bool gs1) {
  auto separator = [&](size_t i) {
    return i < data.size() && (data[i] == '\x1D' || (gs1 && data[i] == '['));
  };
  auto isUpper = [&](size_t i) { return data[i] >= 'A' && data[i] <= 'Z'; };
  auto isDigit = [&](size_t i) { return data[i] >= '0' && data[i] <= '9'; };
  if (separator(0)) data[0] = '(';
  if (separator(1) && isUpper(0)) data[1] = '(';
  if (separator(2) && isDigit(0) && isDigit(1)) data[2] = '(';
}

void expectRoundTrip(std::string data, const AztecSymbolOptions& options, const std::string& what) {
  avoidFlagPositions(data, options.gs1Flag);
  ModuleMatrix matrix;
  int side = 0;
  ASSERT_TRUE(runAztecSymbolEncoder(data, options, side, matrix)) << what;
  test::DecodeOptions decodeOptions;
  decodeOptions.format = "Aztec";
  decodeOptions.pure = true;
  const test::Decoded decoded = test::decodeModuleMatrix(matrix, side, side, decodeOptions);
  ASSERT_TRUE(decoded.ok) << what << " side " << side << " " << decoded.error;
  EXPECT_EQ(decoded.bytes, readerForm(data, options.gs1Flag)) << what << " side " << side;
  if (options.gs1Flag) {
    EXPECT_EQ(decoded.symbologyIdentifier, "]z1") << what;
  }
}

// Lengths stay below the 12-bit codeword sizes: zxing-cpp 1.4 reads the
// padding ones after a final binary run there as another Binary Shift.
TEST(AztecProperty, RandomDataReadsBackExactly) {
  test::RandomData gen(20261216);
  for (int round = 0; round < 120; ++round) {
    const int length = 1 + gen.below(200);
    const std::string n = " #" + std::to_string(round);
    expectRoundTrip(gen.ascii(length), {}, "ascii" + n);
    expectRoundTrip(gen.binary(length), {.errorLevel = 1 + round % 4}, "binary" + n);
    expectRoundTrip(gen.gbk(1 + length / 2), {}, "gbk" + n);
    expectRoundTrip(gen.gs1(1 + gen.below(4)), {.gs1Flag = 1}, "gs1" + n);
    expectRoundTrip(gen.punctuated(length), {}, "punctuated" + n);
  }
}

TEST(AztecProperty, Utf8WithEci) {
  test::RandomData gen(7);
  for (int round = 0; round < 20; ++round) {
    const std::string utf8 = encoderTextBytes(gen.gbk(1 + gen.below(30)), 1);
    expectRoundTrip(utf8, {.utf8Flag = 1}, "utf8 #" + std::to_string(round));
  }
}

// The bits of `length` bytes in binary shifts: each shift of up to 2078
// bytes announced in 5 bits and a length of 5 bits (up to 31) or 16.
int binaryShiftBits(int length) {
  int bits = 0;
  for (int left = length; left > 0; left -= 2078) bits += 5 + (std::min(left, 2078) <= 31 ? 5 : 16);
  return bits + 8 * length;
}

// Binary data up to what each size holds by ISO/IEC 24778 (its data
// codewords less the binary shift's 10 or 21 bits, a few stuff bits
// allowed) makes a symbol of that size that reads back, and one byte more
// is refused at that size; the automatic size takes the same data.
TEST(AztecProperty, BinaryDataFillsEverySize) {
  test::RandomData gen(24778);
  const std::string bytes = gen.binary(2600);
  for (int option = 1; option <= kAztecCompactLayers + kAztecFullRangeLayers; ++option) {
    const bool compact = option <= kAztecCompactLayers;
    const AztecSize size{compact, compact ? option : option - kAztecCompactLayers};
    const std::string what = (compact ? "compact " : "full-range ") + std::to_string(size.layers) + " layers";
    const auto fits = [&](int length) {
      ModuleMatrix matrix;
      int side = 0;
      return runAztecSymbolEncoder(bytes.substr(0, static_cast<size_t>(length)), {.size = option}, side,
                                   matrix);
    };
    int held = 0;
    for (int step = 4096; step > 0; step /= 2)
      if (held + step <= static_cast<int>(bytes.size()) && fits(held + step)) held += step;
    const int dataBits = aztecCodewordSize(size.layers) * aztecMaxDataCodewords(size);
    int nominal = 0;
    while (binaryShiftBits(nominal + 1) <= dataBits) ++nominal;
    EXPECT_GE(held, nominal - 2) << what;
    EXPECT_LE(held, nominal) << what;
    EXPECT_FALSE(fits(held + 1)) << what;
    expectRoundTrip(bytes.substr(0, static_cast<size_t>(held)), {.size = option}, what + " at its capacity");
  }
}

}  // namespace
}  // namespace qb::barcode
