#include <gtest/gtest.h>

#include <string>

#include "barcode/aztec/bit_stream.h"
#include "barcode/aztec/mode_letters.h"

namespace qb::barcode {
namespace {

std::string withoutSpaces(std::string_view grouped) {
  std::string bits;
  for (char c : grouped)
    if (c != ' ') bits.push_back(c);
  return bits;
}

std::string stream(std::string_view data, AztecStreamOptions options = {}) {
  std::string bits;
  buildAztecBitStream(data, options, bits);
  return bits;
}

struct StreamRow {
  int line;
  std::string data;
  bool gs1;
  int eci;
  std::string bits;  // grouped by field for reading
};

TEST(AztecEncodation, StreamVectors) {
  const StreamRow rows[] = {
      {__LINE__, "AB", false, 3, "00010 00011"},
      {__LINE__, "Ab", false, 3, "00010 11100 00011"},
      {__LINE__, "a1", false, 3, "11100 00010 11110 0011"},
      {__LINE__, "A. 1", false, 3, "00010 11110 1101 0001 0011"},
      {__LINE__, "ab. cd", false, 3, "11100 00010 00011 00000 00011 00100 00101"},
      {__LINE__, "x: y", false, 3, "11100 11001 00000 00101 11010"},
      {__LINE__, "12, 34", false, 3, "11110 0011 0100 1100 0001 0101 0110"},
      {__LINE__, "\r\nA", false, 3, "00000 00010 00010"},
      {__LINE__, "A", true, 3, "00000 00000 000 00010"},
      {__LINE__, "A", false, 26, "00000 00000 010 0100 1000 00010"},
      {__LINE__, "A", true, 26, "00000 00000 000 00000 00000 010 0100 1000 00010"},
      {__LINE__, "\xB0\xA1", false, 3, "11111 00010 10110000 10100001"},
      {__LINE__, "a B c", false, 3, "11100 00010 00001 11100 00011 11100 00001 00100"},
      // The separator: FNC1 in GS1 mode, else the Punct character 27.
      {__LINE__, "A[B", true, 3, "00000 00000 000 00010 00000 00000 000 00011"},
      {__LINE__, "A[B", false, 3, "00010 00000 11011 00011"},
      {__LINE__, "", false, 3, ""},
      {__LINE__, "", true, 26, "00000 00000 000 00000 00000 010 0100 1000"},
  };
  for (const StreamRow& row : rows)
    EXPECT_EQ(stream(row.data, {.gs1 = row.gs1, .eci = row.eci}), withoutSpaces(row.bits))
        << "line " << row.line;
}

TEST(AztecEncodation, BinaryRunLengths) {
  const std::string prefix = "11111";
  std::string bits;
  buildAztecBitStream(std::string(31, '\x80'), {}, bits);
  EXPECT_EQ(bits.substr(0, 10), prefix + "11111");
  EXPECT_EQ(bits.size(), 10u + 31u * 8u);
  buildAztecBitStream(std::string(32, '\x80'), {}, bits);
  EXPECT_EQ(bits.substr(0, 21), prefix + "00000" + "00000000001");
  buildAztecBitStream(std::string(2078, '\x80'), {}, bits);
  EXPECT_EQ(bits.substr(0, 21), prefix + "00000" + "11111111111");
  // One byte more than a shift counts: a second shift of one byte follows.
  buildAztecBitStream(std::string(2079, '\x80'), {}, bits);
  EXPECT_EQ(bits.size(), 21u + 2078u * 8u + 10u + 8u);
  EXPECT_EQ(bits.substr(21 + 2078 * 8, 10), prefix + "00001");
}

TEST(AztecEncodation, PairsAtTheEnd) {
  // A final dot, comma or CR has no follower and is encoded as anywhere else.
  EXPECT_EQ(stream("A."), stream("A.B").substr(0, stream("A.").size()));
  const AztecReducedText dots = chooseAztecModes("a. .");
  ASSERT_EQ(dots.characters.size(), 3u);
  EXPECT_EQ(dots.characters[1], kAztecPairDotSpace);
  EXPECT_EQ(dots.characters[2], '.');
  const AztecReducedText crlf = chooseAztecModes("AB\r\n\r");
  ASSERT_EQ(crlf.characters.size(), 4u);
  EXPECT_EQ(crlf.characters[2], kAztecPairCrLf);
  EXPECT_EQ(crlf.characters[3], '\r');
}

TEST(AztecEncodation, CountingAndLookAhead) {
  const std::vector<int> text{'.', ' ', ',', ' ', '.', 'x', ' ', ' ', '\r', '\r'};
  EXPECT_EQ(countDotCommaSpacePairs(text, 0), 2);
  EXPECT_EQ(countDotCommaSpacePairs(text, 4), 0);
  EXPECT_EQ(countDotsAndCommas(text, 4), 1);
  EXPECT_EQ(countSpaces(text, 6), 2);
  EXPECT_EQ(countCarriageReturns(text, 8), 2);
  const std::vector<char> letters{'U', 'U', 'L', 'L', 'D'};
  EXPECT_EQ(nextModeLetter(letters, 0), 'L');
  EXPECT_EQ(nextModeLetter(letters, 3), 'D');
  EXPECT_EQ(nextModeLetter(letters, 4), 'E');
}

}  // namespace
}  // namespace qb::barcode
