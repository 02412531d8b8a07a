#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "barcode/aztec/aztec_symbol_encoder.h"
#include "barcode/aztec/bit_stream.h"
#include "barcode/aztec/position_map.h"
#include "barcode/aztec/size_tables.h"
#include "barcode/aztec/symbol_construction.h"
#include "support/matrix_decode.h"

namespace qb::barcode {
namespace {

std::string withoutSpaces(std::string_view grouped) {
  std::string bits;
  for (char c : grouped)
    if (c != ' ') bits.push_back(c);
  return bits;
}

struct Symbol {
  bool ok = false;
  int side = 0;
  ModuleMatrix matrix;
};

Symbol encode(std::string_view data, const AztecSymbolOptions& options = {}) {
  Symbol s;
  s.ok = runAztecSymbolEncoder(data, options, s.side, s.matrix);
  return s;
}

test::Decoded decode(const Symbol& s) {
  test::DecodeOptions options;
  options.format = "Aztec";
  options.pure = true;
  return test::decodeModuleMatrix(s.matrix, s.side, s.side, options);
}

TEST(AztecSymbol, ModeMessages) {
  EXPECT_EQ(aztecModeMessage({true, 2}, 10), withoutSpaces("0100 1001 1101 0111 0010 0010 0011"));
  EXPECT_EQ(aztecModeMessage({false, 1}, 16),
            withoutSpaces("0000 0000 0000 1111 1011 1110 0010 1000 1100 1000"));
  EXPECT_EQ(aztecModeMessage({true, 1}, 1).substr(0, 8), "00000000");
  EXPECT_EQ(aztecModeMessage({true, 1}, 1).size(), 28u);
}

TEST(AztecSymbol, StuffingAndPadding) {
  EXPECT_EQ(stuffAztecBits("000001", 6), "0000011");
  EXPECT_EQ(stuffAztecBits("111110", 6), "1111100");
  EXPECT_EQ(stuffAztecBits("00000", 6), "000001");  // also right after the last bit
  EXPECT_EQ(stuffAztecBits("0000", 6), "0000");     // left to the padding
  EXPECT_EQ(padAztecBits("0000011", 6), "000001111110");
  EXPECT_EQ(padAztecBits("0101011", 6), "010101111110");
  EXPECT_EQ(padAztecBits("010101", 6), "010101");
  EXPECT_EQ(padAztecBits("0101010", 6), "010101011111");

  // No codeword of all ones or all zeros, and unstuffing gives the stream back.
  std::mt19937 random(5);
  for (int round = 0; round < 200; ++round) {
    std::string stream;
    const int length = 1 + static_cast<int>(random() % 300);
    for (int i = 0; i < length; ++i) stream.push_back(random() % 4 == 0 ? '1' : '0');
    for (int d : {6, 8, 10, 12}) {
      const std::string padded = padAztecBits(stuffAztecBits(stream, d), d);
      ASSERT_EQ(padded.size() % static_cast<size_t>(d), 0u);
      std::string unstuffed;
      for (size_t i = 0; i < padded.size(); i += static_cast<size_t>(d)) {
        const std::string word = padded.substr(i, static_cast<size_t>(d));
        ASSERT_NE(word, std::string(static_cast<size_t>(d), '0'));
        ASSERT_NE(word, std::string(static_cast<size_t>(d), '1'));
        const bool stuffed = word.substr(0, d - 1) == std::string(static_cast<size_t>(d - 1), word[0]);
        unstuffed += stuffed ? word.substr(0, d - 1) : word;
      }
      ASSERT_EQ(unstuffed.substr(0, stream.size()), stream);
    }
  }
}

TEST(AztecSymbol, SizeTables) {
  for (int layers = 1; layers <= kAztecFullRangeLayers; ++layers) {
    const int bits = 112 * layers + 16 * layers * layers;
    EXPECT_EQ(aztecTotalCodewords({false, layers}), bits / aztecCodewordSize(layers)) << layers;
  }
  for (int layers = 1; layers <= kAztecCompactLayers; ++layers) {
    const int bits = 88 * layers + 16 * layers * layers;
    EXPECT_EQ(aztecTotalCodewords({true, layers}), bits / aztecCodewordSize(layers)) << layers;
    EXPECT_EQ(aztecSide({true, layers}), 11 + 4 * layers);
  }
  EXPECT_EQ(aztecDataCapacity({false, 1}, 10), 96);
  EXPECT_EQ(aztecDataCapacity({false, 1}, 23), 84);
  EXPECT_EQ(aztecDataCapacity({false, 1}, 36), 66);
  EXPECT_EQ(aztecDataCapacity({false, 1}, 50), 48);
  EXPECT_EQ(aztecDataCapacity({false, 32}, 10), 17940);
  EXPECT_EQ(aztecDataCapacity({false, 32}, 23), 15348);
  EXPECT_EQ(aztecDataCapacity({false, 32}, 36), 12744);
  EXPECT_EQ(aztecDataCapacity({false, 32}, 50), 9948);
  EXPECT_EQ(aztecDataCapacity({true, 2}, 23), 168);
  // The compact mode message counts at most 64 data codewords.
  EXPECT_EQ(aztecDataCapacity({true, 4}, 10), 512);
  EXPECT_EQ(aztecMaxDataCodewords({true, 4}), 64);
  EXPECT_EQ(aztecMaxDataCodewords({false, 32}), 1661);
  const int sides[] = {19, 23, 27, 31,  37,  41,  45,  49,  53,  57,  61,  67,  71,  75,  79,  83,
                       87, 91, 95, 101, 105, 109, 113, 117, 121, 125, 131, 135, 139, 143, 147, 151};
  for (int layers = 1; layers <= kAztecFullRangeLayers; ++layers)
    EXPECT_EQ(aztecSide({false, layers}), sides[layers - 1]) << layers;
}

bool onGridLine(int physical) { return physical % 16 == 11; }

TEST(AztecSymbol, FullRangeMapInvariants) {
  const std::vector<int>& map = aztecFullRangeMap();
  const int side = kAztecFullRangeMapSide;
  std::vector<int> seen(20000, 0);
  std::set<int> mode;
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c) {
      const int v = map[static_cast<size_t>(r) * side + c];
      if (v >= kAztecMapFullModeMessage) {
        mode.insert(v);
      } else if (v >= kAztecMapFirstData) {
        ASSERT_FALSE(onGridLine(r) || onGridLine(c)) << "data bit on the reference grid at " << r << "," << c;
        ++seen[static_cast<size_t>(v)];
        // Bit b belongs to the first layer count L with b < 112 L + 16 L^2,
        // and lies inside that symbol's square.
        const int b = v - kAztecMapFirstData;
        int layers = 1;
        while (b >= 112 * layers + 16 * layers * layers) ++layers;
        const int offset = aztecMapOffset({false, layers});
        ASSERT_TRUE(r >= offset && c >= offset && r < side - offset && c < side - offset) << b;
      } else if (onGridLine(r) || onGridLine(c)) {
        // Grid lines alternate, dark where the other coordinate is odd.
        const int along = onGridLine(r) ? c : r;
        if (!(r >= 68 && r <= 82 && c >= 68 && c <= 82)) {
          ASSERT_EQ(v, along % 2) << r << "," << c;
        }
      }
    }
  for (int b = 0; b < 19968; ++b) ASSERT_EQ(seen[static_cast<size_t>(b + kAztecMapFirstData)], 1) << b;
  EXPECT_EQ(mode.size(), 40u);
  EXPECT_EQ(*mode.rbegin(), kAztecMapFullModeMessage + 39);
  // Positions left light by the codewords: 2 of 128 for one layer, 4 of 2304 for nine.
  EXPECT_EQ(128 - aztecTotalCodewords({false, 1}) * 6, 2);
  EXPECT_EQ(2304 - aztecTotalCodewords({false, 9}) * 10, 4);
  EXPECT_EQ(aztecTotalCodewords({false, 32}) * 12, 19968);
  EXPECT_EQ(skipReferenceGridLines(0), 0);
  EXPECT_EQ(skipReferenceGridLines(64), 68);
  EXPECT_EQ(skipReferenceGridLines(141), 150);
}

TEST(AztecSymbol, CompactMapInvariants) {
  const std::vector<int>& map = aztecCompactMap();
  const int side = kAztecCompactMapSide;
  std::vector<int> seen(700, 0);
  int modeBits = 0;
  for (int v : map) {
    if (v >= kAztecMapCompactModeMessage)
      ++modeBits;
    else if (v >= kAztecMapFirstData)
      ++seen[static_cast<size_t>(v)];
  }
  for (int b = 0; b < 608; ++b) ASSERT_EQ(seen[static_cast<size_t>(b + kAztecMapFirstData)], 1) << b;
  EXPECT_EQ(modeBits, 28);
  // Bullseye: dark rings at distance 0, 2, 4 from the centre (13, 13).
  for (int r = 9; r <= 17; ++r)
    for (int c = 9; c <= 17; ++c)
      EXPECT_EQ(map[static_cast<size_t>(r) * side + c],
                std::max(std::abs(r - 13), std::abs(c - 13)) % 2 == 0);
}

// The fixed modules of every symbol are those of its map at its offset; the
// orientation marks sit at three corners of the mode message ring.
void expectFixedModules(const Symbol& s, AztecSize size) {
  const std::vector<int>& map = size.compact ? aztecCompactMap() : aztecFullRangeMap();
  const int mapSide = size.compact ? kAztecCompactMapSide : kAztecFullRangeMapSide;
  const int offset = aztecMapOffset(size);
  for (int y = 0; y < s.side; ++y)
    for (int x = 0; x < s.side; ++x) {
      const int v = map[static_cast<size_t>(offset + y) * mapSide + offset + x];
      if (v <= kAztecMapDark) {
        ASSERT_EQ(s.matrix[static_cast<size_t>(y) * s.side + x], v) << y << "," << x;
      }
    }
  const int ring = size.compact ? 8 - offset : 68 - offset, far = size.compact ? 18 - offset : 82 - offset;
  auto at = [&](int r, int c) { return s.matrix[static_cast<size_t>(r) * s.side + c]; };
  EXPECT_TRUE(at(ring, ring) && at(ring, ring + 1) && at(ring + 1, ring));
  EXPECT_TRUE(at(ring, far) && at(ring + 1, far) && at(far - 1, far));
  EXPECT_FALSE(at(far, ring) || at(far - 1, ring) || at(far, ring + 1));
}

// The longest text of the pattern that fits the size, by bisection.
std::string fillingText(int sizeOption) {
  const std::string pattern = "Quilbar 2026, label no. 42: GS1/AI (01) 0950-1101-5300-03! ";
  auto text = [&](size_t n) {
    std::string s;
    while (s.size() < n) s += pattern;
    return s.substr(0, n);
  };
  size_t low = 1, high = 4000;
  while (low + 1 < high) {
    const size_t mid = (low + high) / 2;
    (encode(text(mid), {.size = sizeOption}).ok ? low : high) = mid;
  }
  return text(low);
}

TEST(AztecSymbol, EverySizeDecodes) {
  for (int option = 1; option <= 36; ++option) {
    const AztecSize size{option <= 4, option <= 4 ? option : option - 4};
    const std::string data = fillingText(option);
    const Symbol s = encode(data, {.size = option});
    ASSERT_TRUE(s.ok) << option;
    ASSERT_EQ(s.side, aztecSide(size)) << option;
    expectFixedModules(s, size);
    const test::Decoded decoded = decode(s);
    ASSERT_TRUE(decoded.ok) << option << " " << decoded.error;
    EXPECT_EQ(decoded.bytes, data) << option;
  }
}

TEST(AztecSymbol, OptionsAndFailures) {
  for (AztecSymbolOptions options :
       {AztecSymbolOptions{}, AztecSymbolOptions{.gs1Flag = 1}, AztecSymbolOptions{.utf8Flag = 1}})
    EXPECT_EQ(encode("A", options).side, 15);

  const std::string text = "Error levels 0 and -1 are level 2.";
  const Symbol level2 = encode(text, {.errorLevel = 2});
  EXPECT_EQ(encode(text, {.errorLevel = 0}).matrix, level2.matrix);
  EXPECT_EQ(encode(text, {.errorLevel = -1}).matrix, level2.matrix);
  EXPECT_NE(encode(text, {.errorLevel = 4}).side, level2.side);

  SymbolRecord record = makeAztecRecord({.errorLevel = 5});
  EXPECT_EQ(encodeAztecSymbol(record, text), kAztecStatusWarning);
  EXPECT_EQ(record.errorText, "503: Invalid error correction level - using default instead");
  EXPECT_EQ(record.matrix, level2.matrix);
  EXPECT_FALSE(encode(text, {.errorLevel = 5}).ok);

  for (int size : {37, -1}) {
    SymbolRecord invalid = makeAztecRecord({.size = size});
    EXPECT_EQ(encodeAztecSymbol(invalid, "A"), kAztecStatusInvalidSize);
    EXPECT_EQ(invalid.errorText, "510: Invalid Aztec Code size");
  }
  SymbolRecord small = makeAztecRecord({.size = 1});
  EXPECT_EQ(encodeAztecSymbol(small, text), kAztecStatusTooLong);
  EXPECT_EQ(small.errorText, "505: Data too long for specified Aztec Code symbol size");
  EXPECT_GT(encode(text, {.size = 0}).side, 15);

  SymbolRecord huge = makeAztecRecord({});
  EXPECT_EQ(encodeAztecSymbol(huge, std::string(4000, 'A')), kAztecStatusTooLong);
  EXPECT_EQ(huge.errorText, "504: Input too long (too many bits for selected ECC)");
  // More bytes than one binary shift counts take a second shift: too many
  // for the largest symbol at 23 %, not at 10 %.
  SymbolRecord binary = makeAztecRecord({});
  EXPECT_EQ(encodeAztecSymbol(binary, std::string(2079, '\xC8')), kAztecStatusTooLong);
  EXPECT_EQ(binary.errorText, "504: Input too long (too many bits for selected ECC)");
  const Symbol twoShifts = encode(std::string(2079, '\xC8'), {.errorLevel = 1});
  ASSERT_TRUE(twoShifts.ok);
  EXPECT_EQ(decode(twoShifts).bytes, std::string(2079, '\xC8'));

  // Empty data has no data codeword and gives no symbol; with a prefix it does.
  ModuleMatrix untouched{7};
  int side = 9;
  EXPECT_FALSE(runAztecSymbolEncoder("", {}, side, untouched));
  EXPECT_EQ(side, 0);
  EXPECT_EQ(untouched, ModuleMatrix{7});
  EXPECT_EQ(encode("", {.gs1Flag = 1}).side, 15);

  const SymbolRecord fields = makeAztecRecord({.gs1Flag = 1, .errorLevel = 3, .size = 7, .utf8Flag = 1});
  EXPECT_EQ(fields.symbology, 92);
  EXPECT_EQ(fields.inputMode, 2);
  EXPECT_EQ(fields.eciNumber, 26);
  EXPECT_EQ(fields.firstOption, 3);
  EXPECT_EQ(fields.secondOption, 7);
  EXPECT_EQ(makeAztecRecord({}).eciNumber, 3);
  SymbolRecord built = makeAztecRecord({});
  ASSERT_EQ(encodeAztecSymbol(built, "A"), kAztecStatusOk);
  EXPECT_EQ(built.rowCount, 15);
  EXPECT_EQ(built.columnCount, 15);
  EXPECT_EQ(built.rowHeights[14], 1);
}

std::string streamOf(std::string_view data) {
  std::string bits;
  buildAztecBitStream(data, {}, bits);
  return bits;
}

TEST(AztecSymbol, AutomaticChoiceAtCapacityBorders) {
  // 9 capitals, Digit latch and 4 digits: 66 bits, the 15 x 15 capacity
  // at level 2, which the stream must exceed strictly to be refused.
  ASSERT_EQ(streamOf("ABCDEFGHI1234").size(), 66u);
  EXPECT_EQ(encode("ABCDEFGHI1234").side, 19);
  // 13 capitals without stuff bits: 65 bits padded to exactly 66.
  std::mt19937 random(3);
  for (int tries = 0; tries < 1000; ++tries) {
    std::string text;
    for (int i = 0; i < 13; ++i) text.push_back(static_cast<char>('A' + random() % 26));
    const std::string bits = streamOf(text);
    if (stuffAztecBits(bits, 6).size() != 65) continue;
    EXPECT_EQ(padAztecBits(stuffAztecBits(bits, 6), 6).size(), 66u);
    EXPECT_EQ(encode(text).side, 15) << text;
    break;
  }
  // Zero bytes stuff heavily: the first trial's 19 x 19 overflows and the
  // second trial moves to 23 x 23 with 8-bit codewords.
  const std::string zeros(19, '\0');
  ASSERT_LT(static_cast<int>(streamOf(zeros).size()), aztecDataCapacity({true, 2}, 23));
  ASSERT_GT(static_cast<int>(padAztecBits(stuffAztecBits(streamOf(zeros), 6), 6).size()),
            aztecDataCapacity({true, 2}, 23));
  const Symbol s = encode(zeros);
  EXPECT_EQ(s.side, 23);
  EXPECT_EQ(decode(s).bytes, zeros);
}

TEST(AztecSymbol, Gs1AndEciReadBack) {
  const Symbol gs1 = encode("0109501101530003[10ABC123", {.gs1Flag = 1});
  const test::Decoded decoded = decode(gs1);
  EXPECT_EQ(decoded.bytes,
            "0109501101530003\x1D"
            "10ABC123");
  EXPECT_EQ(decoded.symbologyIdentifier, "]z1");
  const std::string utf8 = "\xE4\xB8\xAD\xE6\x96\x87 Aztec";
  const test::Decoded eci = decode(encode(utf8, {.utf8Flag = 1}));
  EXPECT_EQ(eci.text, utf8);
}

}  // namespace
}  // namespace qb::barcode
