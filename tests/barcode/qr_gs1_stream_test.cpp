// Mode choice, bit lengths, bit stream and blocks of the GS1 QR Code encoder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "barcode/qr/gs1_qr_bitstream.h"
#include "barcode/qr/gs1_qr_modes.h"

namespace qb::barcode {
namespace {

// Checks the encoder's stages one at a time, from character values to interleaved codewords. Mode
// assignment yields one mode per character, and the length estimate and the stream builder take
// both lists, so the modes have to come from the same characters under the same GS1 setting. The
// block tests start from finished data codewords instead.
QrSymbolCharacterList charactersOf(const std::string& text) {
  QrSymbolCharacterList characters;
  for (char c : text) characters.push_back(static_cast<uint8_t>(c));
  return characters;
}

constexpr int32_t K = kQrSymbolKanji, B = kQrSymbolByte, A = kQrSymbolAlphanumeric, N = kQrSymbolNumeric;

// Neighbours decide a character's mode: four digits after bytes become alphanumeric, three between
// bytes become bytes, and six stay numeric while the letter pairs around them turn to bytes. '['
// counts as alphanumeric under GS1; without it '[' is a byte, which three following letters join
// and four do not.
TEST(Gs1QrModes, AssignmentByRuns) {
  const struct {
    int line;
    QrSymbolCharacterList characters;
    bool gs1;
    QrSymbolModeList modes;
  } rows[] = {
      {__LINE__, charactersOf("AB45"), true, {A, A, A, A}},
      {__LINE__, charactersOf("ab9876"), true, {B, B, A, A, A, A}},
      {__LINE__, charactersOf("x789y"), true, {B, B, B, B, B}},
      {__LINE__, charactersOf("AB987654CD"), true, {B, B, N, N, N, N, N, N, B, B}},
      {__LINE__, charactersOf("[ABC"), true, {A, A, A, A}},
      {__LINE__, charactersOf("[ABC"), false, {B, B, B, B}},
      {__LINE__, charactersOf("[ABCD"), false, {B, A, A, A, A}},
      {__LINE__, charactersOf("%ABC"), false, {A, A, A, A}},
      {__LINE__, {'1', '2', '3', 0x935F, '4', '5', '6'}, true, {B, B, B, K, B, B, B}},
      {__LINE__, {}, true, {}},
  };
  for (const auto& row : rows)
    EXPECT_EQ(assignQrSymbolModes(row.characters, row.gs1), row.modes) << "line " << row.line;
}

// The sum is FNC1 (4, GS1 only), ECI (4 + 8, absent for 3), then mode, count and data. Eight
// digits in version 1 take 4 + 4 + 10 + 27 = 45. AB%CD takes 4 + 4 + 9 + 33 = 50, because % is
// doubled and six characters are counted. Version 40 widens the digit count from 10 to 14 bits.
TEST(Gs1QrModes, BitLengths) {
  const struct {
    int line;
    std::string text;
    bool gs1;
    int eci;
    int version;
    int bits;
  } rows[] = {
      {__LINE__, "", true, 26, 1, 16},
      {__LINE__, "", true, 3, 1, 4},
      {__LINE__, "", false, 26, 1, 12},
      {__LINE__, "", false, 3, 1, 0},
      {__LINE__, "ABCDEFGHIJ", true, 3, 1, 72},
      {__LINE__, "ABCDEFGHIJ", true, 3, 40, 76},
      {__LINE__, "AB%CD", true, 3, 1, 50},
      {__LINE__, "01234567", true, 3, 1, 45},
      {__LINE__, "1234567", true, 3, 40, 46},
      {__LINE__, std::string(40, '1'), true, 3, 40, 156},
      {__LINE__, std::string(40, '1'), true, 3, 1, 152},
  };
  for (const auto& row : rows) {
    const auto characters = charactersOf(row.text);
    const auto modes = assignQrSymbolModes(characters, row.gs1);
    EXPECT_EQ(estimateQrSymbolBitLength(row.version, modes, characters, row.gs1, row.eci), row.bits)
        << "line " << row.line;
  }
}

// Version 0 falls into the first group, and a run counted from the last position ends there with
// 1.
TEST(Gs1QrModes, VersionGroupsAndRuns) {
  EXPECT_EQ(pickByVersionGroup(0, 1, 2, 3), 1);
  EXPECT_EQ(pickByVersionGroup(9, 1, 2, 3), 1);
  EXPECT_EQ(pickByVersionGroup(10, 1, 2, 3), 2);
  EXPECT_EQ(pickByVersionGroup(26, 1, 2, 3), 2);
  EXPECT_EQ(pickByVersionGroup(27, 1, 2, 3), 3);
  EXPECT_EQ(countQrSymbolModeRun(1, {B, A, A, B}), 2);
  EXPECT_EQ(countQrSymbolModeRun(3, {B, A, A, B}), 1);
}

std::string bitsOf(const std::vector<int32_t>& codewords) {
  std::string bits;
  for (int32_t c : codewords) appendQrSymbolBits(c, 8, bits);
  return bits;
}

// Mode 0001, count 0000001000, then 012, 345 and 67 in 10, 10 and 7 bits make 41 bits. The
// terminator and three zero bits fill six codewords, and 0xEC and 0x11 alternate up to sixteen.
TEST(Gs1QrBitStream, AnnexExampleOfEightDigits) {
  const auto characters = charactersOf("01234567");
  const auto data =
      buildQrSymbolBitStream(1, 16, assignQrSymbolModes(characters, false), characters, false, 3);
  EXPECT_EQ(data, (std::vector<int32_t>{0x10, 0x20, 0x0C, 0x56, 0x61, 0x80, 0xEC, 0x11, 0xEC, 0x11, 0xEC,
                                        0x11, 0xEC, 0x11, 0xEC, 0x11}));
}

TEST(Gs1QrBitStream, Gs1HeadersAndPercentDoubling) {
  // FNC1 first, then ECI 26, then one alphanumeric segment "A%" counted as 3.
  const QrSymbolCharacterList characters = charactersOf("A%AB");
  const auto bits =
      bitsOf(buildQrSymbolBitStream(1, 9, assignQrSymbolModes(characters, true), characters, true, 26));
  std::string expected =
      "0101"
      "0111"
      "00011010"
      "0010";
  appendQrSymbolBits(5, 9, expected);              // A % % A B
  // Pairs are formed after the doubling, so the second % goes with the next A: 10 * 45 + 38 = 488,
  // then 38 * 45 + 10 = 1720, and B is left over in 6 bits.
  appendQrSymbolBits(10 * 45 + 38, 11, expected);  // A %
  appendQrSymbolBits(38 * 45 + 10, 11, expected);  // % A
  appendQrSymbolBits(11, 6, expected);             // B
  EXPECT_EQ(bits.substr(0, expected.size()), expected);
}

TEST(Gs1QrBitStream, FncOneInByteAndKanjiValues) {
  const QrSymbolCharacterList characters{'a', '[', 'b'};
  const auto bits =
      bitsOf(buildQrSymbolBitStream(1, 9, assignQrSymbolModes(characters, true), characters, true, 3));
  std::string expected =
      "0101"
      "0100"
      "00000011";
  appendQrSymbolBits('a', 8, expected);
  // A byte segment carries '[' as the separator 0x1D, counted as one character.
  appendQrSymbolBits(0x1D, 8, expected);
  appendQrSymbolBits('b', 8, expected);
  EXPECT_EQ(bits.substr(0, expected.size()), expected);
  const QrSymbolCharacterList kanji{0x935F, 0xE4AA};
  const auto kbits = bitsOf(buildQrSymbolBitStream(1, 9, assignQrSymbolModes(kanji, false), kanji, false, 3));
  std::string kexpected =
      "1000"
      "00000010";
  // 0x935F - 0x8140 = 0x121F, and 0x12 * 0xC0 + 0x1F = 0x0D9F. Lead bytes from 0xE0 up subtract
  // 0xC140 instead: 0x236A gives 0x23 * 0xC0 + 0x6A = 0x1AAA.
  appendQrSymbolBits(0x0D9F, 13, kexpected);
  appendQrSymbolBits(0x1AAA, 13, kexpected);
  EXPECT_EQ(kbits.substr(0, kexpected.size()), kexpected);
}

TEST(Gs1QrBitStream, TerminatorCutAtTheCapacity) {
  // 1-L: 152 bits. 17 bytes take 4 + 8 + 136 = 148 bits: the full terminator, no pad.
  const auto bytes = charactersOf(std::string(17, 'a'));
  const auto full = buildQrSymbolBitStream(1, 19, assignQrSymbolModes(bytes, false), bytes, false, 3);
  EXPECT_EQ(full.back(), 'a' << 4 & 0xF0);
  // 41 digits: 151 bits, one terminator bit.
  const auto digits = charactersOf(std::string(41, '1'));
  const auto cut = buildQrSymbolBitStream(1, 19, assignQrSymbolModes(digits, false), digits, false, 3);
  // A full terminator would make 155 bits and spill into a twentieth codeword.
  EXPECT_EQ(cut.size(), 19u);
  // 16 bytes end on a codeword boundary: four terminator bits, four zero bits, then a pad codeword.
  const auto sixteen = charactersOf(std::string(16, 'a'));
  const auto padded = buildQrSymbolBitStream(1, 19, assignQrSymbolModes(sixteen, false), sixteen, false, 3);
  EXPECT_EQ(padded[17], 0x10);  // the last 4 bits of 'a' (0x1), then the terminator
  EXPECT_EQ(padded[18], 0xEC);
}

// The last argument is the number of blocks. They take 15, 15, 16 and 16 codewords, so they start
// at 1, 16, 31 and 47. The short blocks run out after 15 rounds, which leaves 46 and 62 for the
// final round; 134 - 62 = 72 check codewords follow.
TEST(Gs1QrBlocks, VersionFiveQuartileInterleaving) {
  std::vector<int32_t> data(62);
  for (int i = 0; i < 62; ++i) data[static_cast<size_t>(i)] = i + 1;  // data codeword numbers, 1-based
  const auto out = addQrSymbolErrorCorrection(data, 5, 4);
  ASSERT_EQ(out.size(), 134u);
  EXPECT_EQ(std::vector<int32_t>(out.begin(), out.begin() + 8),
            (std::vector<int32_t>{1, 16, 31, 47, 2, 17, 32, 48}));
  EXPECT_EQ(std::vector<int32_t>(out.begin() + 56, out.begin() + 62),
            (std::vector<int32_t>{15, 30, 45, 61, 46, 62}));
}

TEST(Gs1QrBlocks, OneBlockIsDataThenChecksHighestFirst) {
  const std::vector<int32_t> data{0x10, 0x20, 0x0C, 0x56, 0x61, 0x80, 0xEC, 0x11,
                                  0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11};
  const auto out = addQrSymbolErrorCorrection(data, 1, 1);
  EXPECT_EQ(std::vector<int32_t>(out.begin(), out.begin() + 16), data);
  EXPECT_EQ(std::vector<int32_t>(out.begin() + 16, out.end()),
            (std::vector<int32_t>{0xA5, 0x24, 0xD4, 0xC1, 0xED, 0x36, 0xC7, 0x87, 0x2C, 0x55}));
}

}  // namespace
}  // namespace qb::barcode
