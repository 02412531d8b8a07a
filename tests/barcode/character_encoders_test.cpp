// Golden element strings of the symbologies written character by character
// from their pattern tables.

#include <gtest/gtest.h>

#include <string>

#include "barcode/linear/pipeline.h"
#include "platform/text.h"

namespace qb::barcode {
namespace {

ElementString encoded(int code, const std::string& data, LinearEncodeOptions options = {}) {
  ElementString out;
  EXPECT_TRUE(encodeLinearSymbol(data, symbologyOfCode(code), options, out)) << code << " " << data;
  return out;
}

TEST(CharacterEncoders, GoldenElementStrings) {
  struct Row {
    int line;
    int code;
    std::string data;
    std::string elements;
  };
  const Row rows[] = {
      {__LINE__, 10, "12", "50506051505061605"},
      {__LINE__, 10, "", "5050605"},
      {__LINE__, 10, "567", encoded(10, "56")},
      {__LINE__, 36, "12", "50506051505061605"},
      {__LINE__, 11, "1", "6060506050505060605060"},
      {__LINE__, 12, "1", "70505060506070505"},
      {__LINE__, 13, "A", "51506060506050515060515060605"},
      {__LINE__, 13, "a", "5150606050515060605"},
      {__LINE__, 13, "", "5150606050515060605"},
      {__LINE__, 48, "A", "51506060506050515060515060605"},
      {__LINE__, 14, "a", "515060605051505151506050515060515060605"},
      {__LINE__, 14, platform::gbk("中"), "5150606050515060605"},
      {__LINE__, 20, "1", "6051515160515"},
      {__LINE__, 21, "1", "51A1A1A151515"},
      {__LINE__, 21, "", "515"},
      {__LINE__, 22, "A1B", "50615150505061505151506"},
      {__LINE__, 22, "A", "506151505061515"},
      {__LINE__, 46, "1", "50615060506050615"},
      {__LINE__, 46, "A", encoded(46, "0")},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    EXPECT_EQ(encoded(r.code, r.data), r.elements);
  }
}

// Code 93's check characters C and K are the two symbol characters before
// the stop pattern; their widths name the characters.
std::string code93Checks(int code, const std::string& data) {
  static const std::string kChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%[]{}";
  ElementString e = encoded(code, data);
  // Stop and termination bar: 7 elements; each character: 6.
  std::string c = e.substr(e.size() - 7 - 12, 6), k = e.substr(e.size() - 7 - 6, 6);
  std::string result;
  for (const std::string& part : {c, k})
    for (char ch : kChars) {
      ElementString single = encoded(18, std::string(1, ch));
      if (ch != '[' && ch != ']' && ch != '{' && ch != '}' && single.substr(6, 6) == part) result += ch;
    }
  return result;
}

TEST(CharacterEncoders, Code93CheckCharacters) {
  EXPECT_EQ(code93Checks(18, "TEST93"), "+6");
  EXPECT_EQ(code93Checks(18, "CODE 93"), "E0");
  EXPECT_EQ(code93Checks(18, ""), "00");
  // A byte outside the table is left out of the symbol and of both sums.
  EXPECT_EQ(encoded(18, "TE#ST93"), encoded(18, "TEST93"));
  EXPECT_EQ(encoded(18, "").size(), 6u + 12u + 7u);
}

TEST(CharacterEncoders, FullAsciiTranslations) {
  // Code 93 full ASCII writes "-" and "." as shift pairs; Code 39 keeps them.
  EXPECT_EQ(encoded(19, "-").size(), 6u + 12u + 12u + 7u);
  EXPECT_EQ(encoded(19, ".").size(), 6u + 12u + 12u + 7u);
  EXPECT_EQ(encoded(19, "A"), encoded(18, "A"));
  EXPECT_EQ(encoded(14, "-."), encoded(13, "-."));
  EXPECT_EQ(encoded(14, "a"), encoded(13, "+A"));
  // A check character "$" appended to Code 39 Extended data without the MOD 43
  // option is data like any other: translated into its pair.
  EXPECT_EQ(encoded(14, "A$"), encoded(13, "A/D"));
}

TEST(CharacterEncoders, Code39ExtendedCheckCharacterIsOneCode39Character) {
  LinearEncodeOptions options;
  options.addCheck = true;
  options.checkMethod = 0;
  // "%" over "+A" and "+B": ("+" 41 + "A" 10 + "+" 41 + "B" 11) mod 43 = 17 → "H".
  std::string prepared = prepareLinearData(Symbology::Code39Extended, "ab", true, 0);
  EXPECT_EQ(prepared, "abH");
  EXPECT_EQ(encoded(14, prepared, options), encoded(13, "+A+BH"));
  // Data whose check is "$": sum 39, encoded as the single Code 39 "$".
  prepared = prepareLinearData(Symbology::Code39Extended, "\x1b", true, 0);  // "%A": 42 + 10 = 52 → 9
  EXPECT_EQ(prepared,
            "\x1b"
            "9");
  prepared = prepareLinearData(Symbology::Code39Extended, "<CR>  ", true,
                               0);  // "$M" + 2 spaces: 39 + 22 + 76 = 137 → 8
  EXPECT_EQ(prepared, "<CR>  8");
  EXPECT_EQ(encoded(14, prepared, options), encoded(13, "$M  8"));
  std::string dollar =
      prepareLinearData(Symbology::Code39Extended, "/", true, 0);  // "/O": 40 + 24 = 64 → 21 "L"
  EXPECT_EQ(dollar, "/L");
  EXPECT_EQ(encoded(14, dollar, options), encoded(13, "/OL"));
}

TEST(CharacterEncoders, TelepenWorkedExamples) {
  struct Row {
    int line;
    std::string data;
    std::string elements;
  };
  const Row rows[] = {
      {__LINE__, "CD", "50505050507250507070505070507072505050525052725050505050"},
      {__LINE__, "9045", "50505050705250725050505070727250707072705250505050"},
      {__LINE__, "98765AB",
       "50505050705250525050505250505070505050707050705050725050705070707272707270705072705250505050"},
      {__LINE__, "AB9876",
       "5050507050525070707272707270705070505052505050525050507050505052527070705052505050"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    EXPECT_EQ(encoded(47, r.data), r.elements);
  }
}

// Telepen modules per element: "5"/"0" one module, "7"/"2" three.
int telepenModules(const ElementString& e) {
  int modules = 0;
  for (char c : e) modules += c == '7' || c == '2' ? 3 : 1;
  return modules;
}

TEST(CharacterEncoders, TelepenModesAndChecksum) {
  struct Row {
    int line;
    std::string data;
    int split;
    int checksum;
    const char* start;
  };
  const char* ascii = "1010101010111000";
  const char* lead = "1010101011101000";
  const char* trail = "1010101110101000";
  const Row rows[] = {
      {__LINE__, "CD", 2, 135, ascii},
      {__LINE__, "9045", 4, 189, lead},
      {__LINE__, "98765AB", 4, 428, lead},
      {__LINE__, "AB9876", 2, 375, trail},
      {__LINE__, "5096XY7788", 6, 624, trail},
      {__LINE__, "50967XY78", 4, 559, lead},
      {__LINE__, "AB987", 5, 65 + 66 + 57 + 56 + 55, ascii},
      {__LINE__, "123XY456", 8, 49 + 50 + 51 + 88 + 89 + 52 + 53 + 54, ascii},
      {__LINE__, "12345", 4, 12 + 27 + 34 + 27 + 16 + 53, lead},
      {__LINE__, "", 0, 0, lead},
      {__LINE__, "A" + platform::gbk("中") + "B", 4, 65 + 66, ascii},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    const LinearEncodeResult result = encodeLinearResult(r.data, Symbology::Telepen, {});
    EXPECT_EQ(result.elements, encoded(47, r.data));
    const LinearEncoderState& state = result.work;
    EXPECT_EQ(state.telepenSplit, r.split);
    EXPECT_EQ(state.telepenChecksum, r.checksum);
    EXPECT_EQ(state.telepenStart, r.start);
  }
  // Empty data: start, the check character of code 127, stop.
  EXPECT_EQ(telepenModules(encoded(47, "")), 48);
  // A checksum that is a multiple of 127 ("~" 126 + "\x01" 1) gives the check
  // character of code 127, sixteen narrow elements, before the ASCII stop.
  ElementString e = encoded(47, "~\x01");
  EXPECT_EQ(e.substr(e.size() - 28),
            "5050505050505050"
            "72"
            "5050505050");
}

}  // namespace
}  // namespace qb::barcode
