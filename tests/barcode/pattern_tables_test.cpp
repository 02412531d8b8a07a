#include "barcode/linear/pattern_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "barcode/linear/telepen_table.h"

namespace qb::barcode {
namespace {

int units(const std::string& elements) {
  int total = 0;
  for (char c : elements) {
    if (c >= '0' && c <= '3') total += c - '0' + 1;
    if (c >= '5' && c <= '8') total += c - '5' + 1;
  }
  return total;
}

TEST(PatternTables, SearchesAndRows) {
  EXPECT_EQ(findCode39Row('*'), 39);  // row 40, found like any data character
  EXPECT_EQ(findCode39Row('a'), -1);
  EXPECT_EQ(std::string(kCode39Table[0].pattern), "505160605");
  EXPECT_EQ(std::string(kCode39AsciiTable['-']), "-");
  EXPECT_EQ(std::string(kCode39AsciiTable['.']), ".");
  EXPECT_EQ(std::string(kCode93AsciiTable['-']), "{M");
  EXPECT_EQ(std::string(kCode93AsciiTable['.']), "{N");
  EXPECT_EQ(std::string(kCode93AsciiTable[0]), "]U");
  EXPECT_EQ(std::string(kCode93AsciiTable[127]), "]T");
  EXPECT_EQ(std::string(kCode93Table[46].pattern), "122211");
  EXPECT_EQ(findCode93Row('}'), 46);
  EXPECT_EQ(std::string(kPostnetPatterns[0]).substr(0, 4), "5151");
  EXPECT_EQ(std::string(kPostnetPatterns[0]).substr(4), "A1A1A1");
  EXPECT_EQ(std::string(kEanSetA[7]), "0y7x0y6x");
  EXPECT_EQ(findCodabarRow('A'), 16);
  EXPECT_EQ(findCodabarRow('a'), -1);
}

TEST(PatternTables, WidthsOfEveryCharacter) {
  // Code 39: three wide of nine elements; Codabar: seven elements.
  for (const CharPattern& row : kCode39Table) {
    std::string p = row.pattern;
    ASSERT_EQ(p.size(), 9u) << row.character;
    EXPECT_EQ(std::count(p.begin(), p.end(), '6') + std::count(p.begin(), p.end(), '1'), 3) << row.character;
  }
  for (const CharPattern& row : kCodabarTable)
    EXPECT_EQ(std::string(row.pattern).size(), 7u) << row.character;
  // Code 93: nine modules in six elements.
  for (const CharPattern& row : kCode93Table) {
    int modules = 0;
    for (const char* p = row.pattern; *p; ++p) modules += *p - '0';
    EXPECT_EQ(modules, 9) << row.character;
  }
  // EAN/UPC: seven modules per digit; 2 of 5: two wide of five.
  for (const auto* table : {&kEanSetA, &kEanSetB, &kEanSetC})
    for (const char* digit : *table) EXPECT_EQ(units(digit), 7) << digit;
  for (const char* flags : kTwoOfFivePatterns) {
    std::string f = flags;
    EXPECT_EQ(std::count(f.begin(), f.end(), '1'), 2) << f;
  }
  for (size_t d = 0; d < 10; ++d) {
    std::string a = kUpcEParity0[d], b = kUpcEParity1[d];
    for (size_t i = 0; i < 6; ++i) EXPECT_NE(a[i], b[i]);
  }
}

TEST(PatternTables, TelepenCharacters) {
  const auto& patterns = telepenPatterns();
  EXPECT_EQ(patterns[0], "1110111011101110");
  EXPECT_EQ(patterns[1], "1011101110111010");
  EXPECT_EQ(patterns['A'], "1011101110111000");
  EXPECT_EQ(patterns['_'], "1010101010111000");
  EXPECT_EQ(patterns['z'], "1110001010101010");
  EXPECT_EQ(patterns[127], "1010101010101010");
  for (const std::string& p : patterns) {
    ASSERT_EQ(p.size(), 16u);
    EXPECT_EQ(p.front(), '1');
    EXPECT_EQ(p.back(), '0');
  }
  // Each stop is its start read backwards with bars and spaces exchanged.
  for (const TelepenFrame& frame : {kTelepenAsciiFrame, kTelepenLeadFrame, kTelepenTrailFrame}) {
    std::string reversed(frame.start);
    std::reverse(reversed.begin(), reversed.end());
    for (char& c : reversed) c = c == '1' ? '0' : '1';
    EXPECT_EQ(reversed, frame.stop);
  }
}

}  // namespace
}  // namespace qb::barcode
