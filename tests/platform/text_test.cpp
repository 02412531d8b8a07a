#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/gbk_chars.h"

namespace qb::platform {
namespace {

TEST(PlatformText, GbkRoundTrip) {
  const std::string utf8 = "宋体 Arial 打印机设置 ０１２ €";
  std::string bytes = gbk(utf8);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\xCB\xCE\xCC\xE5"));
  EXPECT_EQ(gbkToUtf8(bytes), utf8);
  EXPECT_EQ(fromQString(toQString(bytes)), bytes);
  EXPECT_EQ(toQString(bytes), QString::fromUtf8(utf8.c_str()));
  EXPECT_EQ(gbk(""), "");
  EXPECT_EQ(gbkToUtf16(bytes), QString::fromUtf8(utf8.c_str()).toStdU16String());
  EXPECT_EQ(utf16ToGbk(gbkToUtf16(bytes)), bytes);
  EXPECT_EQ(utf16ToGbk(u"a\U0001F600"), "a?");  // outside GBK
}

TEST(PlatformText, ConversionReplacesWhatCannotBeConverted) {
  // A character GBK cannot hold becomes '?', and the text goes on after it.
  EXPECT_EQ(utf8ToGbk("a\xF0\x9F\x98\x80"
                      "b"),
            "a?b");
  // Malformed UTF-8: a stray continuation byte and a truncated sequence.
  EXPECT_EQ(utf8ToGbk("a\x80"
                      "b"),
            "a?b");
  EXPECT_EQ(utf8ToGbk("ab\xE5\xAE"), "ab?");
  // Invalid GBK bytes become U+FFFD; a lone lead byte at the end as well.
  EXPECT_EQ(gbkToUtf8("a\xFF"
                      "b"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(gbkToUtf8("ab\xB0"), "ab\xEF\xBF\xBD");
  // Long texts cross the converter's internal buffer.
  std::string longText(5000, 'x');
  longText += gbk("宋");
  EXPECT_EQ(utf8ToGbk(gbkToUtf8(longText)), longText);
}

TEST(PlatformText, CountsCharactersByTheLeadByteRule) {
  const struct {
    int line;
    std::string text;
    int count;
  } cases[] = {
      {__LINE__, "", 0},
      {__LINE__, "abc", 3},
      {__LINE__,
       "a\xB0\xA1"
       "b",
       3},
      {__LINE__, "a\xB0", 1},  // a lone lead byte at the end counts as no character
      {__LINE__, "\xB0", 0},
      {__LINE__,
       "\x7F"
       "a",
       1},  // 127 starts a two-byte character too
      {__LINE__, "\xB0\xA1\xB0\xA1\xB0", 2},
      {__LINE__,
       "\xA3\x41"
       "B",
       2},  // a trail byte in the ASCII range belongs to its lead
  };
  for (const auto& c : cases) {
    EXPECT_EQ(countCharacters(c.text), c.count) << "line " << c.line;
  }
}

TEST(PlatformText, CutsCharactersKeepingTwoByteCharactersWhole) {
  const std::string mixed = std::string("a") + "\xB0\xA1" + "b";
  const struct {
    int line;
    std::string text;
    int start;
    int n;
    std::string expected;
  } cases[] = {
      {__LINE__, mixed, 2, 1, "\xB0\xA1"},
      {__LINE__, mixed, 2, 0,
       "\xB0\xA1"
       "b"},
      {__LINE__, mixed, 1, 2, "a\xB0\xA1"},
      {__LINE__, mixed, 3, -1, "b"},
      {__LINE__, mixed, 9, 1, ""},
      {__LINE__, mixed, 0, 0, mixed},
      {__LINE__, mixed, 1, 99, mixed},
      {__LINE__, "", 1, 1, ""},
      {__LINE__, "a\xB0", 2, 1, "\xB0"},  // the lone lead byte at the end is taken alone
      {__LINE__, "a\xB0", 1, 0, "a\xB0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(midCharacters(c.text, c.start, c.n), c.expected) << "line " << c.line;
  }
}

TEST(PlatformText, MakesFullWidthFormsHalfWidth) {
  EXPECT_EQ(toHalfWidth(gbk("ＡＢｃ１２３＋－．，　")), "ABc123+-., ");
  EXPECT_EQ(toHalfWidth(gbk("宋体１")), gbk("宋体") + "1");
  EXPECT_EQ(toHalfWidth(gbk("￥")), gbk("￥"));            // the yen sign stays
  EXPECT_EQ(toHalfWidth("\xB0\xA3\xA3"), "\xB0\xA3\xA3");  // 0xA3 as a trail byte is no lead byte
  EXPECT_EQ(toHalfWidth("x\xA3"), "x\xA3");                // a lone lead byte at the end stays
}

// GBK trail bytes run from 0x40 to 0xFE and so include the ASCII letters: a
// case change byte by byte would turn 0x81 0x61 into 0x81 0x41, another
// character.
TEST(PlatformText, ChangesTheCaseOfAsciiLettersOnly) {
  struct Case {
    std::string text, upper, lower;
  };
  const Case cases[] = {
      {"Select * From t", "SELECT * FROM T", "select * from t"},
      {"\x81\x61" "a\x81\x41" "A", "\x81\x61" "A\x81\x41" "A", "\x81\x61" "a\x81\x41" "a"},
      {gbk("表Ab.QBX"), gbk("表AB.QBX"), gbk("表ab.qbx")},
      {"\xE9\xC9", "\xE9\xC9", "\xE9\xC9"},  // single-byte-locale letters stay
      {"z\x81", "Z\x81", "z\x81"},              // a lone lead byte at the end stays
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toUpperAscii(c.text), c.upper) << c.text;
    EXPECT_EQ(toLowerAscii(c.text), c.lower) << c.text;
  }
}

}  // namespace
}  // namespace qb::platform
