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

// Decodes a model text as glibc's GB18030 converter alone does: every byte
// it rejects (or a lead byte cut off at the end) becomes U+FFFD and the walk
// goes on at the next byte; the byte 0x80 is code page 936's euro sign.
std::u16string decodedByIconvAlone(std::string_view gbk) {
  iconv_t cd = iconv_open("UTF-16LE", "GB18030");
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
    out.push_back(*src == '\x80' ? u'\u20AC' : u'\uFFFD');
    ++src;
    --srcLeft;
  }
  iconv_close(cd);
  return out;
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
      expected += decodedByIconvAlone(pair);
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
  EXPECT_EQ(utf16ToGbk(u"a\U0001F600"), "a\x94\x39\xFC\x36");  // outside GBK: GB18030's four bytes
}

// What GBK cannot hold keeps its character: GB18030's four bytes, a
// character of its own wherever texts are counted and cut. Only bytes that
// are no character become U+FFFD, never "?".
TEST(PlatformText, KeepsEveryCharacterGbkCannotHold) {
  const std::string replacement = "\x84\x31\xA4\x37";  // U+FFFD
  const struct {
    const char* name;
    std::string utf8;
    std::string model;
  } cases[] = {
      {"emoji",
       "a\xF0\x9F\x98\x80"
       "b",
       "a\x94\x39\xFC\x36"
       "b"},
      {"sharp s and umlaut",
       "Gr\xC3\xB6\xC3\x9F"
       "e",
       "Gr\x81\x30\x8B\x32\x81\x30\x89\x38"
       "e"},
      {"hangul", "\xED\x95\x9C", "\x83\x36\x84\x33"},
      {"yen sign", "\xC2\xA5", "\x81\x30\x84\x36"},
      {"euro sign", "\xE2\x82\xAC", "\xA2\xE3"},
      {"combining acute", "e\xCC\x81", "e\x81\x30\xBC\x37"},
      {"the last character", "\xF4\x8F\xBF\xBF", "\xE3\x32\x9A\x35"},
      {"a stray continuation byte",
       "a\x80"
       "b",
       "a" + replacement + "b"},
      {"a cut sequence", "ab\xE5\xAE", "ab" + replacement},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8ToGbk(c.utf8), c.model) << c.name;
    if (c.utf8.find('\x80') == std::string::npos && c.utf8 != "ab\xE5\xAE") {
      EXPECT_EQ(gbkToUtf8(c.model), c.utf8) << c.name;
      EXPECT_EQ(fromQString(QString::fromStdString(c.utf8)), c.model) << c.name;
    }
  }
  // Invalid bytes of the model become U+FFFD; a lone lead byte at the end as well.
  EXPECT_EQ(gbkToUtf8("a\xFF"
                      "b"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(gbkToUtf8("ab\xB0"), "ab\xEF\xBF\xBD");
  // Long texts cross the converter's internal buffer.
  std::string longText(5000, 'x');
  longText += gbk("宋ß");
  EXPECT_EQ(utf8ToGbk(gbkToUtf8(longText)), longText);
}

// Every Unicode scalar value goes to the model and back unchanged, and each
// is one character there; 0x7F, which the character rule makes a lead byte,
// is left out. The private-use values GB18030 has since given characters of
// their own come back as those characters.
TEST(PlatformText, EveryUnicodeCharacterRoundTrips) {
  std::u32string all;
  for (char32_t c = 1; c <= 0x10FFFF; ++c)
    if ((c < 0xD800 || c > 0xDFFF) && c != 0x7F) all.push_back(c);
  const QString unicode = QString::fromUcs4(all.data(), qsizetype(all.size()));
  const std::string model = fromQString(unicode);
  EXPECT_EQ(countCharacters(model), int(all.size()));
  EXPECT_TRUE(isWholeModelText(model));
  std::u32string back = toQString(model).toStdU32String();
  ASSERT_EQ(back.size(), all.size());
  int former = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    if (back[i] == all[i]) continue;
    ++former;
    EXPECT_TRUE(all[i] >= 0xE78D && all[i] <= 0xE864) << std::hex << unsigned(all[i]);
    EXPECT_TRUE(back[i] < 0xE000 || back[i] > 0xF8FF) << std::hex << unsigned(back[i]);
  }
  EXPECT_EQ(former, 24);
  EXPECT_EQ(fromQString(QString::fromUtf8("\xEE\xA0\x96")), "\xFE\x51");  // U+E816, now U+20087
}

TEST(PlatformText, DecodesEveryOneAndTwoByteTextAsGlibcDoes) {
  // Every text of one and two bytes.
  for (unsigned first = 0; first < 256; ++first) {
    const std::string one(1, static_cast<char>(first));
    ASSERT_EQ(gbkToUtf16(one), decodedByIconvAlone(one)) << std::hex << first;
    for (unsigned second = 0; second < 256; ++second) {
      const std::string two{static_cast<char>(first), static_cast<char>(second)};
      const std::u16string expected = decodedByIconvAlone(two);
      ASSERT_EQ(gbkToUtf16(two), expected) << std::hex << first << " " << second;
    }
  }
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
      {"a user-defined pair",
       "\xA1\x5C"
       "b",
       u"\uE4E2"
       "b"},
      {"a pair GBK left out", "\xFE\x50", u"\u2E81"},
      {"four bytes", "\x81\x30\x84\x36", u"\u00A5"},
      {"four bytes outside the BMP", "\x94\x39\xFC\x36", u"\U0001F600"},
      {"four bytes that map to nothing",
       "\x84\x32\x81\x30"
       "a",
       u"\uFFFD"
       "a"},
      {"four bytes cut short", "\x81\x30\x84",
       u"\uFFFD"
       "0\uFFFD"},
      {"a lead byte before a digit", "\xA1\x30",
       u"\uFFFD"
       "0"},
      {"a lead byte before 0x7F", "\xB0\x7F", u"\uFFFD\x7F"},
      {"a lead byte before 0xFF", "\xB0\xFF", u"\uFFFD\uFFFD"},
      {"a lead byte at the end", "ab\xB0", u"ab\uFFFD"},
      {"a mapped pair after four unmapped bytes", "\x84\x32\x81\x30\xB0\xA1", u"\uFFFD\u554A"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gbkToUtf16(c.gbk), c.unicode) << c.name;
    const QString expected = QString::fromStdU16String(c.unicode);
    EXPECT_EQ(toQString(c.gbk), expected) << c.name;
    EXPECT_EQ(gbkToUtf8(c.gbk), expected.toStdString()) << c.name;
  }
  // And back: the euro sign is GB18030's A2 E3 (0x80 would start a
  // two-byte character by the character rule), and what GBK cannot hold
  // keeps its four bytes.
  EXPECT_EQ(utf8ToGbk("\u20AC\u554A"), "\xA2\xE3\xB0\xA1");
  EXPECT_EQ(fromQString(QString::fromUtf8("a\u20ACb")),
            "a\xA2\xE3"
            "b");
  EXPECT_EQ(utf8ToGbk("\xF0\x9D\x84\x9E"), "\x94\x32\xBE\x34");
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
       2},                                 // a trail byte in the ASCII range belongs to its lead
      {__LINE__, "a\x94\x39\xFC\x36", 2},  // a four-byte character is one
      {__LINE__, "\x81\x30\x8B\x32\xB0\xA1", 2},
      {__LINE__, "\x81\x30\x8B", 1},      // cut short: a pair, then a lone lead byte
      {__LINE__, "\x81\x30\x30\x30", 3},  // a digit after the pair's digit: no four-byte form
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
      {__LINE__,
       "a\x94\x39\xFC\x36"
       "b",
       2, 1, "\x94\x39\xFC\x36"},
      {__LINE__, "\x81\x30\x8B\x32\x81\x30\x89\x38", 2, 1, "\x81\x30\x89\x38"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(midCharacters(c.text, c.start, c.n), c.expected) << "line " << c.line;
  }
}

TEST(PlatformText, SplitsFourByteCharactersWhole) {
  const std::string text =
      "\x83\x36\x84\x33"
      "a" +
      gbk("中") + "\x94\x39\xFC\x36";
  const std::vector<std::string_view> parts = splitCharacters(text);
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(parts[0], "\x83\x36\x84\x33");
  EXPECT_EQ(parts[3], "\x94\x39\xFC\x36");
  // The digits of a four-byte character are no ASCII digits to half-width
  // forms or case changes.
  EXPECT_EQ(toHalfWidth(text), text);
  EXPECT_EQ(toUpperAscii(text),
            "\x83\x36\x84\x33"
            "A" +
                gbk("中") + "\x94\x39\xFC\x36");
}

// Where a text must stay GBK, the first character it cannot hold is named.
TEST(PlatformText, NamesTheFirstCharacterOutsideGbk) {
  EXPECT_EQ(firstCharacterOutsideGbk(gbk("条码 ABC ＡＢ ℃±×≒")), "");
  EXPECT_EQ(gbkToUtf8(firstCharacterOutsideGbk(gbk("OK 한국 😀"))), "한");
  EXPECT_EQ(gbkToUtf8(firstCharacterOutsideGbk(gbk("Größe"))), "ö");
}

// Settings written by this program (GBK) or by a Linux editor (UTF-8).
TEST(PlatformText, ReadsStoredTextAsGbkOrUtf8) {
  const struct {
    const char* name;
    std::string stored;
    std::string model;
  } cases[] = {
      {"ASCII", "/home/u/PDF", "/home/u/PDF"},
      {"GBK", gbk("/home/u/标签打印"), gbk("/home/u/标签打印")},
      {"GBK that is valid UTF-8 too", gbk("/home/u/谢"), gbk("/home/u/谢")},
      {"UTF-8 hanzi", "/home/u/\xE6\xA0\x87\xE7\xAD\xBE", gbk("/home/u/标签")},
      {"UTF-8 hangul", "/home/u/\xED\x95\x9C\xEA\xB5\xAD", gbk("/home/u/한국")},
      {"UTF-8 German",
       "/home/u/Gr\xC3\xB6\xC3\x9F"
       "e",
       gbk("/home/u/Größe")},
      {"GB18030 four bytes", gbk("/home/u/한국"), gbk("/home/u/한국")},
      {"neither", "/home/u/\xFF\xFE", "/home/u/\xFF\xFE"},
  };
  for (const auto& c : cases) EXPECT_EQ(textFromGbkOrUtf8(c.stored), c.model) << c.name;
}

// A store's own character set (a DBF's code page) read into the model.
TEST(PlatformText, ReadsOtherCharacterSets) {
  EXPECT_EQ(charsetToGbk("Gr\xF6\xDF"
                         "e",
                         "CP1252"),
            gbk("Größe"));
  EXPECT_EQ(charsetToGbk("\xC7\xD1", "CP949"), gbk("한"));
  EXPECT_EQ(charsetToGbk(gbk("条码"), "GBK"), gbk("条码"));
  EXPECT_EQ(charsetToGbk("a\x81"
                         "b",
                         "CP1252"),
            "a\x84\x31\xA4\x37"
            "b");  // 0x81 is no character there
  EXPECT_EQ(charsetToGbk("abc", "NO-SUCH-SET"), "abc");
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
