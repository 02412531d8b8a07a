// ToUnicode maps read from what Qt's PDF engine writes (ranges with arrays
// and linear ranges, several sections) and written back as single entries
// that read the same; characters replaced only where a single one stands.
#include "platform/gdi/tounicode_cmap.h"

#include <gtest/gtest.h>

namespace qb::platform::gdi {
namespace {

constexpr const char* kQtLike =
    "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
    "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
    "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
    "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
    "2 beginbfrange\n<0000> <0002> [<0000> <2FB9> <8549> ]\n<0003> <0005> <0041>\nendbfrange\n"
    "1 beginbfchar\n<0006> <D83DDE00>\nendbfchar\n"
    "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";

TEST(ToUnicodeCMap, ReadsRangesArraysAndPairs) {
  const std::optional<ToUnicodeMap> map = readToUnicodeCMap(kQtLike);
  ASSERT_TRUE(map);
  const ToUnicodeMap expected = {{0, std::u16string(1, u'\0')}, {1, u"\u2FB9"}, {2, u"\u8549"}, {3, u"A"},
                                 {4, u"B"},       {5, u"C"},       {6, u"\U0001F600"}};
  EXPECT_EQ(*map, expected);
  // Written as single entries, it reads the same.
  EXPECT_EQ(readToUnicodeCMap(writeToUnicodeCMap(*map)), map);
}

TEST(ToUnicodeCMap, ManyEntriesTakeSeveralSections) {
  ToUnicodeMap map;
  for (std::uint32_t code = 0; code < 250; ++code) map[code] = std::u16string(1, char16_t(0x4E00 + code));
  const std::string program = writeToUnicodeCMap(map);
  EXPECT_NE(program.find("100 beginbfchar"), std::string::npos);
  EXPECT_NE(program.find("50 beginbfchar"), std::string::npos);
  EXPECT_EQ(readToUnicodeCMap(program), map);
}

TEST(ToUnicodeCMap, SubstitutesSingleCharactersOnly) {
  ToUnicodeMap map = {{1, u"\u2FB9"}, {2, u"\u2FB9\u2FB9"}, {3, u"\u2F26"}, {4, u"x"}};
  EXPECT_EQ(substituteCharacters(map, {{u'\u2FB9', u'\u9999'}, {u'\u2F26', u'\u5B50'}}), 2);
  const ToUnicodeMap expected = {{1, u"\u9999"}, {2, u"\u2FB9\u2FB9"}, {3, u"\u5B50"}, {4, u"x"}};
  EXPECT_EQ(map, expected);
}

TEST(ToUnicodeCMap, BrokenProgramsAreRefused) {
  for (const char* broken : {"1 beginbfchar\n<0001>\nendbfchar", "1 beginbfrange\n<0005> <0001> <0041>\nendbfrange",
                             "1 beginbfchar\n<00zz> <0041>\nendbfchar", "1 beginbfrange\n<0000> <0001> [<0041>",
                             "1 beginbfchar\n<0001> <041>\nendbfchar"})
    EXPECT_FALSE(readToUnicodeCMap(broken)) << broken;
}

}  // namespace
}  // namespace qb::platform::gdi
