#include "platform/text.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#include "platform/gbk_chars.h"

namespace qb::platform {
namespace {

// Decodes a GBK text as glibc's converter alone does: every byte it
// rejects (or a lead byte cut off at the end) becomes U+FFFD and the walk
// goes on at the next byte.
std::u16string decodedByIconvAlone(std::string_view gbk) {
  iconv_t cd = iconv_open("UTF-16LE", "GBK");
  std::u16string out;
  char* src = const_cast<char*>(gbk.data());
  size_t srcLeft = gbk.size();
  while (srcLeft > 0) {
    char16_t buffer[64];
    char* dst = reinterpret_cast<char*>(buffer);
    size_t dstLeft = sizeof buffer;
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, (sizeof buffer - dstLeft) / sizeof(char16_t));
    if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
    out.push_back(u'\uFFFD');
    ++src;
    --srcLeft;
  }
  iconv_close(cd);
  return out;
}

bool isGbkLead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool isGbkTrail(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

// What a text of two bytes decodes to: as glibc alone, but a pair of GBK's
// lead and trail ranges that maps to nothing is one U+FFFD, where the
// byte-wise walk gave U+FFFD and then the trail byte read alone.
std::u16string expectedDecoding(std::string_view two) {
  const std::u16string alone = decodedByIconvAlone(two);
  const bool unmapped = isGbkLead(static_cast<unsigned char>(two[0])) &&
                        isGbkTrail(static_cast<unsigned char>(two[1])) && alone.size() == 2 &&
                        alone[0] == u'\uFFFD';
  return unmapped ? u"\uFFFD" : alone;
}

TEST(PlatformText, ThreadsDecodeAndEncodeTheSameBytes) {
  // Every lead byte with a trail byte of each part of the range, converted
  // on several threads at once: the first test of the file, so that the
  // threads fill the decoding rows together.
  std::string text;
  std::u16string expected;
  for (unsigned lead = 0x81; lead <= 0xFE; ++lead)
    for (unsigned trail : {0x40u, 0x7Eu, 0x80u, 0xA1u, 0xFEu}) {
      const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
      text += pair;
      expected += expectedDecoding(pair);
    }
  std::vector<std::u16string> decoded(4);
  std::vector<std::string> encoded(4);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < decoded.size(); ++t)
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20; ++round) {
        decoded[t] = gbkToUtf16(text);
        encoded[t] = utf16ToGbk(decoded[t]);
      }
    });
  for (std::thread& thread : threads) thread.join();
  for (size_t t = 0; t < decoded.size(); ++t) {
    EXPECT_EQ(decoded[t], expected) << t;
    EXPECT_EQ(encoded[t], encoded[0]) << t;
  }
}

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

TEST(PlatformText, DecodesEveryOneAndTwoByteTextAsGlibcDoes) {
  // Every text of one and two bytes.
  int unmappedPairs = 0;
  for (unsigned first = 0; first < 256; ++first) {
    const std::string one(1, static_cast<char>(first));
    ASSERT_EQ(gbkToUtf16(one), decodedByIconvAlone(one)) << std::hex << first;
    for (unsigned second = 0; second < 256; ++second) {
      const std::string two{static_cast<char>(first), static_cast<char>(second)};
      const std::u16string expected = expectedDecoding(two);
      if (expected != decodedByIconvAlone(two)) ++unmappedPairs;
      ASSERT_EQ(gbkToUtf16(two), expected) << std::hex << first << " " << second;
    }
  }
  EXPECT_GT(unmappedPairs, 0);
}

TEST(PlatformText, GbkEdgeCases) {
  struct Case {
    const char* name;
    std::string gbk;
    std::u16string unicode;
  };
  const Case cases[] = {
      {"ASCII", "Ab1 \\", u"Ab1 \\"},
      {"one two-byte character", "\xB0\xA1", u"\u554A"},
      {"the first pair", "\x81\x40", u"\u4E02"},
      {"ideographic blank", "\xA1\xA1", u"\u3000"},
      {"0x80 is the euro sign", "a\x80", u"a\u20AC"},
      {"0x7F is a character of its own",
       "\x7F"
       "a",
       u"\x7F"
       "a"},
      {"0xFF is no character",
       "a\xFF"
       "b",
       u"a\uFFFD"
       "b"},
      {"an unmapped pair goes whole",
       "\xA1\x5C"
       "b",
       u"\uFFFD"
       "b"},
      {"an unmapped pair with a letter", "\xA2\x41", u"\uFFFD"},
      {"an unmapped pair at the end of the range", "\xFE\x50", u"\uFFFD"},
      {"a lead byte before a digit", "\xA1\x30",
       u"\uFFFD"
       "0"},
      {"a lead byte before 0x7F", "\xB0\x7F", u"\uFFFD\x7F"},
      {"a lead byte before 0xFF", "\xB0\xFF", u"\uFFFD\uFFFD"},
      {"a lead byte at the end", "ab\xB0", u"ab\uFFFD"},
      {"a mapped pair after an unmapped one", "\xA1\x5C\xB0\xA1", u"\uFFFD\u554A"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gbkToUtf16(c.gbk), c.unicode) << c.name;
    const QString expected = QString::fromStdU16String(c.unicode);
    EXPECT_EQ(toQString(c.gbk), expected) << c.name;
    EXPECT_EQ(gbkToUtf8(c.gbk), expected.toStdString()) << c.name;
  }
  // And back: the euro sign is 0x80, what GBK cannot hold is "?".
  EXPECT_EQ(utf8ToGbk("\u20AC\u554A"), "\x80\xB0\xA1");
  EXPECT_EQ(fromQString(QString::fromUtf8("a\u20ACb")),
            "a\x80"
            "b");
  EXPECT_EQ(utf8ToGbk("\xF0\x9D\x84\x9E"), "?");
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
      {"\x81\x61"
       "a\x81\x41"
       "A",
       "\x81\x61"
       "A\x81\x41"
       "A",
       "\x81\x61"
       "a\x81\x41"
       "a"},
      {gbk("表Ab.QBX"), gbk("表AB.QBX"), gbk("表ab.qbx")},
      {"\xE9\xC9", "\xE9\xC9", "\xE9\xC9"},  // single-byte-locale letters stay
      {"z\x81", "Z\x81", "z\x81"},           // a lone lead byte at the end stays
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toUpperAscii(c.text), c.upper) << c.text;
    EXPECT_EQ(toLowerAscii(c.text), c.lower) << c.text;
  }
}

}  // namespace
}  // namespace qb::platform
