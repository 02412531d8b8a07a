/*
 * Tests ReedSolomonCodec through its call order: initField builds the log and antilog tables from
 * a polynomial, initCode builds the generator from a check count and the exponent of the first
 * root, and encode then fills the caller's check array. Tables and generators are compared with
 * known values, encodings with worked examples, and a longer codeword is evaluated at the
 * generator's roots. The codec keeps coefficients and checks lowest degree first, so the helpers
 * reverse them into the order in which codes are written.
 */
#include "barcode/reed_solomon.h"

#include <gtest/gtest.h>

#include <vector>

namespace qb::barcode {
namespace {

// The exponents of the generator's coefficients, highest degree first.
std::vector<int32_t> generatorExponents(const ReedSolomonCodec& codec) {
  // Logs exist for non-zero field elements alone, so this reading suits generators without a zero
  // coefficient.
  std::vector<int32_t> exponents;
  const auto& g = codec.generator();
  for (auto it = g.rbegin(); it != g.rend(); ++it)
    exponents.push_back(codec.logTable()[static_cast<size_t>(*it)]);
  return exponents;
}

std::vector<int32_t> checksHighestFirst(const ReedSolomonCodec& codec, const std::vector<int32_t>& data) {
  // The array is sized from checkCount, so initCode must have run on the codec before this is
  // called.
  std::vector<int32_t> checks(static_cast<size_t>(codec.checkCount()));
  codec.encode(data, checks);
  return {checks.rbegin(), checks.rend()};
}

TEST(ReedSolomonField, FourBitFieldAntilogs) {
  ReedSolomonCodec codec;
  // 0x13 is x^4 + x + 1. Each antilog is twice the one before, reduced by XOR with the polynomial
  // when it reaches 16: 8 doubles to 16, and 16 ^ 0x13 = 3. The 15 entries are the non-zero
  // elements.
  codec.initField(0x13);
  EXPECT_EQ(codec.logModulus(), 15);
  EXPECT_EQ(codec.antilogTable(), (std::vector<int32_t>{1, 2, 4, 8, 3, 6, 12, 11, 5, 10, 7, 14, 15, 13, 9}));
}

TEST(ReedSolomonField, LogAndAntilogAreInverseForEveryUsedField) {
  for (int32_t polynomial : {0x13, 0x43, 0x11D, 0x12D, 0x409, 0x1069}) {
    ReedSolomonCodec codec;
    codec.initField(polynomial);
    // Starts at 1 because zero is no power of the field's generator and so has no logarithm.
    for (int32_t x = 1; x <= codec.logModulus(); ++x)
      ASSERT_EQ(codec.antilogTable()[static_cast<size_t>(codec.logTable()[static_cast<size_t>(x)])], x)
          << std::hex << polynomial << " " << x;
  }
}

TEST(ReedSolomonCode, QrGeneratorOfSevenChecks) {
  ReedSolomonCodec codec;
  codec.initField(0x11D);
  codec.initCode(7, 0);
  EXPECT_EQ(generatorExponents(codec), (std::vector<int32_t>{0, 87, 229, 146, 149, 238, 102, 21}));
}

TEST(ReedSolomonCode, SingleCheckGenerators) {
  ReedSolomonCodec codec;
  codec.initField(0x11D);
  codec.initCode(1, 0);
  // The single root is 2^0 = 1, so the generator is x + 1. Dividing by it leaves the XOR of the
  // data, here 0x70.
  EXPECT_EQ(codec.generator(), (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(checksHighestFirst(codec, {0x12, 0x34, 0x56}), (std::vector<int32_t>{0x12 ^ 0x34 ^ 0x56}));
  codec.initCode(1, 1);
  // Starting at exponent 1 makes the root 2 and the generator x + 2, stored with its constant term
  // first.
  EXPECT_EQ(codec.generator(), (std::vector<int32_t>{2, 1}));
}

TEST(ReedSolomonEncode, QrVersionOneMediumExample) {
  ReedSolomonCodec codec;
  codec.initField(0x11D);
  // Ten checks after sixteen data codewords fill the 26 codewords of a version 1 symbol.
  codec.initCode(10, 0);
  const std::vector<int32_t> data{0x10, 0x20, 0x0C, 0x56, 0x61, 0x80, 0xEC, 0x11,
                                  0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11};
  const std::vector<int32_t> expected{0xA5, 0x24, 0xD4, 0xC1, 0xED, 0x36, 0xC7, 0x87, 0x2C, 0x55};
  EXPECT_EQ(checksHighestFirst(codec, data), expected);
  // The checks array is cleared first, so a second block gives the same result.
  EXPECT_EQ(checksHighestFirst(codec, data), expected);
}

TEST(ReedSolomonEncode, DataMatrixExample) {
  // ISO/IEC 16022 annex example: "123456" in a 10 x 10 symbol.
  ReedSolomonCodec codec;
  codec.initField(0x12D);
  codec.initCode(5, 1);
  EXPECT_EQ(checksHighestFirst(codec, {142, 164, 186}), (std::vector<int32_t>{114, 25, 5, 88, 102}));
}

TEST(ReedSolomonEncode, EmptyOrZeroDataGivesZeroChecks) {
  ReedSolomonCodec codec;
  codec.initField(0x409);
  codec.initCode(6, 1);
  std::vector<int32_t> checks(8, 77);  // longer than n: every entry is cleared
  codec.encode({}, checks);
  EXPECT_EQ(checks, std::vector<int32_t>(8, 0));
  const std::vector<int32_t> zeros(20, 0);
  codec.encode(zeros, checks);
  EXPECT_EQ(checks, std::vector<int32_t>(8, 0));
}

TEST(ReedSolomonEncode, CodewordIsDivisibleByGenerator) {
  // data followed by its checks evaluates to zero at every root of the generator.
  for (int32_t firstRoot : {0, 1}) {
    ReedSolomonCodec codec;
    codec.initField(0x1069);
    codec.initCode(12, firstRoot);
    std::vector<int32_t> word;
    // The mask keeps symbols inside the 12-bit field: i = 5 gives 4898, which becomes 802.
    for (int32_t i = 0; i < 40; ++i) word.push_back((i * 977 + 13) & 0xFFF);
    std::vector<int32_t> checks(12);
    codec.encode(word, checks);
    // The checks go in reversed, so that the highest degree directly follows the data and the
    // whole vector reads as one polynomial from its highest power down.
    word.insert(word.end(), checks.rbegin(), checks.rend());
    for (int32_t root = firstRoot; root < firstRoot + 12; ++root) {
      const int32_t alpha = codec.antilogTable()[static_cast<size_t>(root)];
      int32_t value = 0;
      // Horner's scheme: multiply what has been gathered by the root, then add the next symbol,
      // where addition in this field is XOR.
      for (int32_t symbol : word) value = codec.multiply(value, alpha) ^ symbol;
      EXPECT_EQ(value, 0) << "root " << root;
    }
  }
}

// Codecs set up for different symbologies keep their own tables: setting up
// one never changes what another encodes.
TEST(ReedSolomonCodecs, SetUpOneNeverChangesAnother) {
  ReedSolomonCodec qr;
  qr.initField(0x11D);
  qr.initCode(7, 0);
  const std::vector<int32_t> data{1, 2, 3};
  std::vector<int32_t> before(7), after(7);
  qr.encode(data, before);
  ReedSolomonCodec other;
  other.initField(0x43);
  other.initCode(10, 1);
  std::vector<int32_t> otherChecks(10);
  other.encode(data, otherChecks);
  // Encoding again after the second codec is set up, on the same data, would expose tables shared
  // between instances.
  qr.encode(data, after);
  EXPECT_EQ(generatorExponents(qr), (std::vector<int32_t>{0, 87, 229, 146, 149, 238, 102, 21}));
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace qb::barcode
