/*
 * Checks how stored GBK texts are turned into the language of the user interface, mostly by
 * comparing bytes. For the traditional language, whole terms are replaced first and the remaining
 * characters converted after, into GBK or Big5 depending on the system code page. Language and
 * code page are global settings, so tests that change the language set it back to 0 when done. The
 * fixture sets both before each of its tests.
 */
#include "app/language/translation.h"

#include <gtest/gtest.h>

#include "platform/text.h"

using qb::platform::gbk;
namespace app = qb::app;

namespace {

std::string hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  // Unsigned, because a plain char may be negative above 7F and would then index outside digits.
  // B0 gives digit 11 and digit 0, so "B0".
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Runs with the traditional language and a GBK code page. TearDown puts back only the language; a
// test may change the code page, since SetUp sets it again.
class TraditionalLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    app::setUpUiLanguage(1);
    app::setSystemCodePageIsGbk(true);
  }
  void TearDown() override { app::setUpUiLanguage(0); }
};

}  // namespace

TEST(Translation, SimplifiedLanguageKeepsEveryByte) {
  app::setUpUiLanguage(0);
  // Ends in bytes that are no GBK characters, 81 followed by a space and a lone FF, to show that
  // nothing is decoded or dropped.
  std::string text = gbk("打印机设置") + "\x81\x20\xFF";
  EXPECT_EQ(app::translateText(text), text);
  EXPECT_EQ(app::translateText(std::string()), "");
}

TEST(Translation, EnglishShowsTheStoredTextsAndUnknownLanguagesNothing) {
  app::setUpUiLanguage(2);
  EXPECT_EQ(app::translateText(gbk("打印")), gbk("打印"));
  app::setUpUiLanguage(3);
  EXPECT_EQ(app::translateText(gbk("打印")), "");
  // Back to language 0, as this test has no fixture to do it.
  app::setUpUiLanguage(0);
}

TEST(Translation, SystemLanguageIndexTable) {
  // Pairs of code page and expected index; 65001 has no index of its own and gives -1.
  const std::pair<int, int> rows[] = {{932, 4},  {936, 1},  {949, 5},  {950, 2},   {1250, 6},
                                      {1252, 3}, {1253, 7}, {1256, 8}, {65001, -1}};
  for (auto [page, index] : rows) EXPECT_EQ(app::systemLanguageIndex(page), index) << page;
}

TEST_F(TraditionalLanguage, TermsThenCharacters) {
  // The term step alone leaves simplified characters: 机 and 设 become 機 and 設 only in the full
  // translation checked next.
  EXPECT_EQ(app::substituteTerms(gbk("打印机设置")), gbk("印表机设定"));
  EXPECT_EQ(app::translateText(gbk("打印机设置")), gbk("印表機設定"));
  // Left to right, a replacement is not searched again.
  EXPECT_EQ(app::substituteTerms(gbk("字段栏")), gbk("栏位列"));
  EXPECT_EQ(app::substituteTerms(gbk("底    纹")), gbk("网    底"));
  // Font is 字型, never 字元 ("character").
  EXPECT_EQ(app::translateText(gbk("字体属性")), gbk("字型屬性"));
  EXPECT_EQ(app::translateText(std::string()), "");
}

TEST_F(TraditionalLanguage, TermsNeverMatchAcrossCharacters) {
  // 袄高 is B0 C0 B8 DF: its middle bytes C0 B8 are the term 栏.
  std::string text = gbk("袄高");
  // Confirms the bytes the test depends on, so a wrong encoding fails here and not as a puzzling
  // match.
  ASSERT_EQ(hex(text), "B0 C0 B8 DF");
  EXPECT_EQ(app::substituteTerms(text), text);
  EXPECT_EQ(app::translateText(text), app::toTraditionalGbk(text));
}

TEST_F(TraditionalLanguage, CharacterConversionBytes) {
  // The third character is D4 4F, whose second byte is an ASCII letter, so converted text must be
  // read in pairs.
  EXPECT_EQ(hex(app::toTraditionalGbk(gbk("软件设置"))), "DC 9B BC FE D4 4F D6 C3");
  EXPECT_EQ(hex(app::toTraditionalBig5(gbk("软件设置"))), "B3 6E A5 F3 B3 5D B8 6D");
  EXPECT_EQ(hex(app::toTraditionalGbk(gbk("条码"))), "97 6C B4 61");
  EXPECT_EQ(hex(app::toTraditionalBig5(gbk("条码"))), "B1 F8 BD 58");
}

// Words whose characters take another traditional form in them than alone.
TEST_F(TraditionalLanguage, PhrasesConvertAsWords) {
  const struct {
    const char* simplified;
    const char* traditional;
  } rows[] = {
      {"标签", "標籤"},         {"复制", "複製"},   {"再制", "再製"}, {"标签走纸", "標籤走紙"},
      {"头发", "頭髮"},         {"发送", "傳送到"}, {"撤消", "還原"}, {"条码类型", "條碼類型"},
      {"打印标签", "列印標籤"}, {"系统", "系統"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(qb::platform::gbkToUtf8(app::translateText(gbk(row.simplified))), row.traditional)
        << row.simplified;
  // Big5 takes the same words.
  app::setSystemCodePageIsGbk(false);
  EXPECT_EQ(hex(app::toTraditionalBig5(gbk("标签"))), "BC D0 C5 D2");  // 標籤
}

TEST_F(TraditionalLanguage, InvalidPairsPassUnchanged) {
  // 81 cannot pair with 20, so both pass singly and 码 must still be found on its own boundary. The
  // final FF has no second byte. The A shows that ASCII is kept.
  std::string text = std::string("A\x81\x20", 3) + gbk("码") + "\xFF";
  std::string expected = std::string("A\x81\x20", 3) + app::toTraditionalGbk(gbk("码")) + "\xFF";
  EXPECT_EQ(app::translateText(text), expected);
}

TEST_F(TraditionalLanguage, MessagesInBig5WhenTheCodePageIsNotGbk) {
  app::setSystemCodePageIsGbk(false);
  EXPECT_EQ(hex(app::translateText(gbk("条码"))), "B1 F8 BD 58");
  // Tab titles stay traditional GBK whatever the code page.
  EXPECT_EQ(app::translateTabText(QStringLiteral("条码")),
            qb::platform::toQString(app::toTraditionalGbk(gbk("条码"))));
}
