// GS1 element strings as a reader takes them apart and checks them: each
// class a GS1 reader rejects (an unknown AI, a field of the wrong length, a
// character outside the AI's character set, a date that is none, a wrong
// check digit, a code GS1's rules refuse) named by its AI, valid strings cut into their fields,
// and the separators a reader needs placed where they belong.

#include <gtest/gtest.h>

#include "barcode/gs1/element_check.h"
#include "barcode/linear/data_check.h"
#include "platform/text.h"

namespace qb::barcode {
namespace {

using K = Gs1FaultKind;

struct Row {
  int line;
  std::string text;  // GS ("\x1d") and "[" separate fields
  std::optional<K> fault;
  std::string ai;             // the AI at fault
  std::string expected = {};  // the length asked, or the check digit
  std::string joined = {};    // valid: the encoder form, "[" where a reader needs it
};

TEST(Gs1ElementCheck, EveryClassAReaderRejectsIsNamedByItsAi) {
  const Row rows[] = {
      {__LINE__, "0109501101530003", {}, "", "", "0109501101530003"},
      {__LINE__, "010950110153000310ABC", {}, "", "", "010950110153000310ABC"},
      // A variable field ends at its separator; a fixed one needs none.
      {__LINE__,
       "10ABC\x1d"
       "17261231",
       {},
       "",
       "",
       "10ABC[17261231"},
      {__LINE__, "10ABC[17261231", {}, "", "", "10ABC[17261231"},
      {__LINE__,
       "0109501101530003\x1d"
       "10ABC",
       {},
       "",
       "",
       "010950110153000310ABC"},
      // Without a separator a variable field runs to the end, as a reader reads it.
      {__LINE__, "10ABC17261231", {}, "", "", "10ABC17261231"},
      // A fixed field outside the predefined lengths needs one after it.
      {__LINE__,
       "40295011010000000018"
       "10ABC",
       {},
       "",
       "",
       "40295011010000000018[10ABC"},
      {__LINE__,
       "4109501101000094\x1d"
       "21X",
       {},
       "",
       "",
       "410950110100009421X"},
      {__LINE__,
       "\x1d"
       "10A\x1d\x1d"
       "21B\x1d",
       {},
       "",
       "",
       "10A[21B"},
      {__LINE__, "17260200", {}, "", "", "17260200"},  // day 00: the month alone
      {__LINE__, "15280229", {}, "", "", "15280229"},  // 2028 is a leap year
      {__LINE__, "3103000123", {}, "", "", "3103000123"},
      {__LINE__, "00009501101530000014", {}, "", "", "00009501101530000014"},
      {__LINE__, "", {}, "", "", ""},
      // The classes a reader rejects.
      {__LINE__, "0109501101530008", K::CheckDigit, "01", "3"},
      {__LINE__, "00009501101530000017", K::CheckDigit, "00", "4"},
      {__LINE__, "0109501101530", K::Length, "01", "14"},
      // 14 taken, then "1" is too short for an AI: the field ran on.
      {__LINE__, "01095011015300031", K::Length, "01", "14"},
      {__LINE__, "10" + std::string(21, 'A'), K::Length, "10", "1-20"},
      {__LINE__, "10", K::Length, "10", "1-20"},
      {__LINE__, "10AB#C", K::Characters, "10"},
      {__LINE__, "10AB\rC", K::Characters, "10"},
      {__LINE__, "010950110153000A", K::Characters, "01"},
      {__LINE__, "17261331", K::Date, "17"},
      {__LINE__, "11260230", K::Date, "11"},
      {__LINE__, "15270229", K::Date, "15"},
      {__LINE__, "05123456", K::UnknownAi, "05"},
      {__LINE__,
       "0109501101530003"
       "99",
       K::Length, "99", "1-90"},
      {__LINE__,
       "0109501101530003"
       "3990123",
       K::UnknownAi, "3990"},
      {__LINE__,
       "10ABC\x1d"
       "1726123",
       K::Length, "17", "6"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    const Gs1Parse parse = parseGs1ElementString(r.text, kGs1EncoderSeparators);
    ASSERT_EQ(parse.fault.has_value(), r.fault.has_value());
    if (r.fault) {
      EXPECT_EQ(parse.fault->kind, *r.fault);
      EXPECT_EQ(parse.fault->ai, r.ai);
      EXPECT_EQ(parse.fault->expected, r.expected);
      continue;
    }
    EXPECT_EQ(joinGs1Elements(parse.elements, '['), r.joined);
  }
}

// The encoder form of a two-dimensional code's data: cut by its layout
// (with "[" after each field that needs it) or as typed, and refused for
// what a reader rejects.
TEST(Gs1ElementCheck, EncoderFormByLayoutOrAsTyped) {
  const struct {
    int line;
    std::string data, layout;
    std::string text;
    bool refused;
  } rows[] = {
      {__LINE__, "10AB7Q90109501101530003", "2-5,2-14", "10AB7Q9[0109501101530003", false},
      {__LINE__, "010950110153000310AB7Q9", "2-14,2-5", "010950110153000310AB7Q9", false},
      {__LINE__,
       "10AB7Q9\x1d"
       "0109501101530003",
       "", "10AB7Q9[0109501101530003", false},
      // A layout that cuts the data elsewhere than its AIs lie.
      {__LINE__, "010950110153000310AB7Q9", "2-13,2-6", "", true},
      // A layout whose lengths are not the data's is no layout of it.
      {__LINE__, "010950110153000310AB7Q9", "2-14", "010950110153000310AB7Q9", false},
      {__LINE__, "0109501101530003172613", "2-14,2-4", "010950110153000317261", true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    const Gs1EncoderText encoded = gs1EncoderText(r.data, r.layout);
    EXPECT_EQ(encoded.fault.has_value(), r.refused);
    if (!r.refused) {
      EXPECT_EQ(encoded.text, r.text);
    }
  }
}

// The reasons a user reads, each naming the AI as GS1 defines it.
TEST(Gs1ElementCheck, ReasonsNameTheAi) {
  const struct {
    std::string text;
    const char* reason;
  } rows[] = {
      {"0109501101530008", "应用标识符 (01) 校验码不正确，应该等于3"},
      {"10" + std::string(21, 'A'),
       "应用标识符 (10) 的数据“AAAAAAAAAAAAAAAAAAAAA”长度不正确，应为 1 到 20 位"},
      {"010950", "应用标识符 (01) 的数据“0950”长度不正确，应为 14 位"},
      {"11"
       "9901023",
       "应用标识符 (11) 的数据“9901023”长度不正确，应为 6 位"},
      {"17261331", "应用标识符 (17) 的日期“261331”不正确"},
      {"7007260101261331", "应用标识符 (7007) 的日期“260101261331”中的“261331”不正确"},
      {"10AB#", "应用标识符 (10) 的数据“AB#”含有 GS1 不允许的字符"},
      {"05123", "应用标识符 (05) 不是 GS1 定义的应用标识符"},
      {"7012ABC", "应用标识符 (7012) 不是 GS1 定义的应用标识符"},
      {"8100123456", "应用标识符 (8100) 已被 GS1 撤销"},
      {"710" + std::string(21, 'B'),
       "应用标识符 (710) 的数据“BBBBBBBBBBBBBBBBBBBBB”长度不正确，应为 1 到 20 位"},
      {"4300" + std::string(36, 'C'),
       "应用标识符 (4300) 的数据“CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC”长度不正确，应为 1 到 35 位"},
      {"422999", "应用标识符 (422) 的数据“999”不是 ISO 3166-1 的国家代码"},
      {"421999ABC", "应用标识符 (421) 的数据“999ABC”中的“999”不是 ISO 3166-1 的国家代码"},
      {"3912000100", "应用标识符 (3912) 的数据“000100”中的“000”不是 ISO 4217 的货币代码"},
      {"8007GB83WEST12345698765432",
       "应用标识符 (8007) 的数据“GB83WEST12345698765432”不是有效的国际银行账号 (IBAN)"},
      {"4301ZHANG%2SAN", "应用标识符 (4301) 的数据“ZHANG%2SAN”的百分号编码不正确（“%”后应为两位十六进制数）"},
      {"8001"
       "0100"
       "00200"
       "030"
       "2"
       "1",
       "应用标识符 (8001) 的数据“01000020003021”中的“2”的卷绕方向只能是 0、1 或 9"},
      {"43241301011260", "应用标识符 (4324) 的数据“1301011260”中的“1260”不是正确的时间"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    const Gs1Parse parse = parseGs1ElementString(r.text, kGs1LinearSeparators);
    ASSERT_TRUE(parse.fault.has_value());
    EXPECT_EQ(gs1FaultReason(*parse.fault), platform::gbk(r.reason));
  }
}

}  // namespace
}  // namespace qb::barcode
