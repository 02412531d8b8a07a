#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "barcode/datamatrix/encodation.h"

namespace qb::barcode {
namespace {

using Codewords = std::vector<int>;

Codewords toInts(const std::vector<uint8_t>& values) { return Codewords(values.begin(), values.end()); }

Codewords encode(std::string_view data, int eci = 3) {
  auto stream = encodeDataMatrixCodewords(data, {.gs1 = true, .eci = eci});
  EXPECT_TRUE(stream.has_value());
  return stream ? toInts(stream->codewords) : Codewords{};
}

int unrandomise(int value, int position) {
  const int r = (149 * position) % 255 + 1;
  return value - r >= 0 ? value - r : value - r + 256;
}

struct StreamRow {
  int line;
  std::string data;
  int eci;
  Codewords expected;
};

TEST(Gs1DataMatrixEncodation, StreamVectors) {
  const StreamRow rows[] = {
      {__LINE__, "", 3, {232}},
      {__LINE__, "", 26, {232, 241, 27}},
      {__LINE__, "", 0, {232}},
      {__LINE__, "56789", 3, {232, 186, 208, 58}},
      {__LINE__, "0109876543210982", 3, {232, 131, 139, 217, 195, 173, 151, 139, 212}},
      {__LINE__, "\xC8", 3, {232, 235, 0xC8 - 127}},
      {__LINE__, "1[2", 3, {232, 50, 232, 51}},
      {__LINE__, "A", 26, {232, 241, 27, 66}},
  };
  for (const StreamRow& row : rows) EXPECT_EQ(encode(row.data, row.eci), row.expected) << "line " << row.line;
}

// The C40 values of the pairs that follow a C40 latch, up to an unlatch.
std::vector<int> c40ValuesAfterLatch(const Codewords& cw, size_t latchAt) {
  std::vector<int> values;
  for (size_t i = latchAt + 1; i + 1 < cw.size() && cw[i] != 254; i += 2) {
    const int v = cw[i] * 256 + cw[i + 1] - 1;
    values.insert(values.end(), {v / 1600, (v / 40) % 40, v % 40});
  }
  return values;
}

TEST(Gs1DataMatrixEncodation, SeparatorInC40IsShift2Value27) {
  const Codewords cw = encode("ABCDEFGHIJKL[MNOPQRSTUVWXYZ");
  ASSERT_GE(cw.size(), 3u);
  ASSERT_EQ(cw[1], 230);  // C40 latch
  const std::vector<int> values = c40ValuesAfterLatch(cw, 1);
  // A..L are basic values 14..25; then the separator as Shift 2, FNC1.
  ASSERT_GE(values.size(), 14u);
  EXPECT_EQ(values[11], 25);
  EXPECT_EQ(values[12], 1);
  EXPECT_EQ(values[13], 27);
  // A byte above 127 whose low seven bits are '[' is a character, not FNC1.
  const Codewords high = encode("ABCDEFGHIJKL\xDBMNOPQRSTUVWXYZ");
  ASSERT_EQ(high[1], 230);
  const std::vector<int> shifted = c40ValuesAfterLatch(high, 1);
  EXPECT_EQ(std::vector<int>(shifted.begin() + 12, shifted.begin() + 16), (std::vector<int>{1, 30, 1, 22}));
}

TEST(Gs1DataMatrixEncodation, Base256LengthFieldsAndRandomising) {
  std::string data;
  for (int i = 0; i < 250; ++i) data.push_back(static_cast<char>(128 + i % 120));
  const Codewords cw = encode(data);
  ASSERT_EQ(cw.size(), 2u + 2u + 250u);
  EXPECT_EQ(cw[1], 231);
  EXPECT_EQ(unrandomise(cw[2], 3), 250);
  EXPECT_EQ(unrandomise(cw[3], 4), 0);
  for (int i = 0; i < 250; ++i) ASSERT_EQ(unrandomise(cw[4 + i], 5 + i), static_cast<uint8_t>(data[i])) << i;

  data.resize(20);
  const Codewords shortRun = encode(data);
  ASSERT_EQ(shortRun.size(), 2u + 1u + 20u);
  EXPECT_EQ(unrandomise(shortRun[2], 3), 20);
}

TEST(Gs1DataMatrixEncodation, LengthLimit) {
  // FNC1 and 1557 digit pairs make exactly 1558 codewords.
  EXPECT_TRUE(encodeDataMatrixCodewords(std::string(3114, '7'), {}).has_value());
  EXPECT_FALSE(encodeDataMatrixCodewords(std::string(3116, '7'), {}).has_value());
}

TEST(Gs1DataMatrixEncodation, PadCodewords) {
  std::vector<uint8_t> cw{232, 130, 131};
  padDataMatrixCodewords(cw, 9);
  EXPECT_EQ(toInts(cw), (Codewords{232, 130, 131, 129, 115, 11, 161, 56, 206, 101, 251, 147}));
  std::vector<uint8_t> one{232};
  padDataMatrixCodewords(one, 2);
  EXPECT_EQ(toInts(one), (Codewords{232, 129, 70}));
}

struct FinishRow {
  int line;
  DmEncodation encodation;
  std::vector<int> pending;
  std::string data;  // the last bytes of the data
  int left;
  Codewords tail;  // codewords added after the stream
};

TEST(Gs1DataMatrixEncodation, EndOfData) {
  using E = DmEncodation;
  const FinishRow rows[] = {
      {__LINE__, E::C40, {}, "ABC", 0, {}},
      {__LINE__, E::C40, {}, "ABC", 2, {254}},
      {__LINE__, E::C40, {}, "ABC", 1, {254}},
      {__LINE__, E::C40, {14, 15}, "AB", 2, {89, 217}},
      {__LINE__, E::C40, {14, 15}, "AB", 3, {89, 217, 254}},
      {__LINE__, E::C40, {16}, "C", 1, {68}},
      {__LINE__, E::C40, {16}, "C", 2, {254, 68}},
      // The end of a shifted character: restated whole in ASCII, never as
      // byte + 1, which would read as a pad (129) or a digit pair.
      {__LINE__, E::C40, {22}, "\xC8", 5, {254, 235, 73}},
      {__LINE__, E::Text, {27}, "[", 1, {232}},
      {__LINE__, E::X12, {}, "ABC", 0, {}},
      {__LINE__, E::X12, {}, "ABC", 1, {254}},
      {__LINE__, E::X12, {}, "ABC", 3, {254}},
      {__LINE__, E::X12, {14}, "A", 1, {66}},
      {__LINE__, E::X12, {14}, "A", 4, {254, 66}},
      {__LINE__, E::X12, {14, 15}, "AB", 2, {254, 66, 67}},  // does not fit: reported by the size check
      {__LINE__, E::Edifact, {}, "ABCD", 2, {}},
      {__LINE__, E::Edifact, {1}, "A", 2, {66}},
      {__LINE__, E::Edifact, {1, 2}, "AB", 2, {66, 67}},
      {__LINE__, E::Edifact, {}, "ABCD", 3, {124}},
      {__LINE__, E::Edifact, {1}, "A", 3, {5, 240}},
      {__LINE__, E::Edifact, {1, 2}, "AB", 3, {4, 39, 192}},
      {__LINE__, E::Edifact, {1, 2, 3}, "ABC", 3, {4, 32, 223}},
      {__LINE__, E::Ascii, {}, "A", 3, {}},
      {__LINE__, E::Base256, {}, "\xC8", 3, {}},
  };
  for (const FinishRow& row : rows) {
    DmCodewordStream stream;
    stream.codewords = {232, 240};
    stream.encodation = row.encodation;
    stream.pending = row.pending;
    const std::string data = "XY" + row.data;
    const Codewords out = toInts(finishDataMatrixEncodation(stream, data, row.left));
    ASSERT_GE(out.size(), 2u) << "line " << row.line;
    EXPECT_EQ(Codewords(out.begin() + 2, out.end()), row.tail) << "line " << row.line;
  }
}

TEST(Gs1DataMatrixEncodation, LookAheadChoices) {
  using E = DmEncodation;
  EXPECT_EQ(chooseDataMatrixEncodation("12345678", 0, E::Ascii, true), E::Ascii);
  EXPECT_EQ(chooseDataMatrixEncodation("ABCDEFGHIJKL", 0, E::Ascii, true), E::C40);
  EXPECT_EQ(chooseDataMatrixEncodation("abcdefghijkl", 0, E::Ascii, true), E::Text);
  EXPECT_EQ(chooseDataMatrixEncodation("AB*CD>EF*GH>", 0, E::Ascii, true), E::X12);
  EXPECT_EQ(chooseDataMatrixEncodation("\xC8\xC9\xCA\xCB\xCC\xCD", 0, E::Ascii, true), E::Base256);
  EXPECT_EQ(chooseDataMatrixEncodation("A.B.C.D.E.F.G.H.", 0, E::Ascii, true), E::Edifact);
  // A separator costs EDIFACT and Base 256 dearly in GS1 mode.
  EXPECT_NE(chooseDataMatrixEncodation("[[[[[[[[", 0, E::Ascii, true), E::Base256);
  // From another encodation the one in force starts cheapest.
  EXPECT_EQ(chooseDataMatrixEncodation("AB", 0, E::C40, true), E::C40);
}

}  // namespace
}  // namespace qb::barcode
