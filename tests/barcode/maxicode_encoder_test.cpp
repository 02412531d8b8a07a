// MaxiCode: request checks, message code words and code sets, the structured
// carrier message, and symbols decoded with zxing-cpp.

#include <gtest/gtest.h>

#include "barcode/twod/maxicode_code_sets.h"
#include "barcode/twod/maxicode_module.h"
#include "barcode/twod/maxicode_request.h"
#include "barcode/twod/maxicode_symbol.h"
#include "support/decode.h"
#include "support/maxicode_image.h"

namespace qb::barcode {
namespace {

MaxiCodeRequest defaults() {
  MaxiCodeRequest r;
  r.postalCode = "450000";
  r.country = "156";
  r.serviceClass = "012";
  r.mode = "2";
  return r;
}

TEST(MaxiCodeRequest, ChecksEveryField) {
  struct Row {
    int line;
    std::string MaxiCodeRequest::*field;
    std::string value;
    bool accepted;
  } rows[] = {
      {__LINE__, &MaxiCodeRequest::postalCode, "450000", true},
      {__LINE__, &MaxiCodeRequest::postalCode, "123456789", true},
      {__LINE__, &MaxiCodeRequest::postalCode, "1234567890", false},
      {__LINE__, &MaxiCodeRequest::postalCode, "", false},
      {__LINE__, &MaxiCodeRequest::postalCode, "4500  ", true},
      {__LINE__, &MaxiCodeRequest::postalCode, "45 00", false},  // mode 2 cannot hold it
      {__LINE__, &MaxiCodeRequest::postalCode, "B1050", false},  // letters in mode 2
      {__LINE__, &MaxiCodeRequest::country, "China", true},
      {__LINE__, &MaxiCodeRequest::country, "United States", true},
      {__LINE__, &MaxiCodeRequest::country, "Atlantis", false},
      {__LINE__, &MaxiCodeRequest::country, "china", false},
      {__LINE__, &MaxiCodeRequest::country, "1560", false},
      {__LINE__, &MaxiCodeRequest::country, "15a", false},
      {__LINE__, &MaxiCodeRequest::country, "", false},
      {__LINE__, &MaxiCodeRequest::serviceClass, "12", true},
      {__LINE__, &MaxiCodeRequest::serviceClass, "1a", false},
      {__LINE__, &MaxiCodeRequest::serviceClass, "1234", false},
      {__LINE__, &MaxiCodeRequest::serviceClass, "", false},
      {__LINE__, &MaxiCodeRequest::mode, "7", false},
      {__LINE__, &MaxiCodeRequest::mode, "a", false},
      {__LINE__, &MaxiCodeRequest::mode, "22", false},
      {__LINE__, &MaxiCodeRequest::mode, "", false},
      {__LINE__, &MaxiCodeRequest::message, std::string(255, 'A'), true},
      {__LINE__, &MaxiCodeRequest::message, std::string(256, 'A'), false},
      {__LINE__, &MaxiCodeRequest::primaryText, std::string(256, 'A'), false},
  };
  for (const Row& row : rows) {
    MaxiCodeRequest request = defaults();
    request.*row.field = row.value;
    EXPECT_EQ(checkMaxiCodeRequest(request).has_value(), row.accepted) << "line " << row.line;
  }
}

TEST(MaxiCodeRequest, FieldValues) {
  std::optional<MaxiCodeFields> f = checkMaxiCodeRequest(defaults());
  ASSERT_TRUE(f);
  EXPECT_EQ(f->postalNumber, 450000);
  EXPECT_EQ(f->postalDigits, 6);
  EXPECT_EQ(f->country, 156);
  EXPECT_EQ(f->serviceClass, 12);
  MaxiCodeRequest r = defaults();
  r.country = "Great Britain (iso 3166 code is gb)";
  r.mode = "3";
  r.postalCode = "B1050";
  f = checkMaxiCodeRequest(r);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->country, 826);
  EXPECT_EQ(f->postalCode, "B1050    ");
  r.postalCode = "b1050";  // Code Set A has no small letters
  EXPECT_FALSE(checkMaxiCodeRequest(r));
  r.postalCode = "1234567";  // mode 3 holds six characters
  EXPECT_FALSE(checkMaxiCodeRequest(r));
}

// The window shows why a request is refused and puts the focus on the field:
// each check's field and that its message is the one of its own rule.
TEST(MaxiCodeRequest, RefusalsNameTheFieldAndItsRule) {
  struct Row {
    int line;
    std::string MaxiCodeRequest::*field;
    std::string value;
    std::string mode;
    MaxiCodeField refused;
    const char* words;  // a piece of the message
  } rows[] = {
      {__LINE__, &MaxiCodeRequest::mode, "7", "7", MaxiCodeField::Mode, "模式"},
      {__LINE__, &MaxiCodeRequest::postalCode, "45000A", "2", MaxiCodeField::PostalCode, "模式 2"},
      {__LINE__, &MaxiCodeRequest::postalCode, "", "2", MaxiCodeField::PostalCode, "1 到 9 个字符"},
      {__LINE__, &MaxiCodeRequest::postalCode, "1234567", "3", MaxiCodeField::PostalCode, "模式 3"},
      {__LINE__, &MaxiCodeRequest::postalCode, "b1050", "3", MaxiCodeField::PostalCode, "模式 3"},
      {__LINE__, &MaxiCodeRequest::country, "1560", "2", MaxiCodeField::Country, "国家码"},
      {__LINE__, &MaxiCodeRequest::serviceClass, "1a", "2", MaxiCodeField::ServiceClass, "服务等级"},
      {__LINE__, &MaxiCodeRequest::message, std::string(300, 'A'), "2", MaxiCodeField::Message, "255"},
      {__LINE__, &MaxiCodeRequest::message, std::string(85, 'A'), "2", MaxiCodeField::Message, "容纳不下"},
      {__LINE__, &MaxiCodeRequest::message, "A`B", "2", MaxiCodeField::Message, "不能编码"},
  };
  for (const Row& row : rows) {
    MaxiCodeRequest request = defaults();
    request.mode = row.mode;
    request.*row.field = row.value;
    const std::optional<MaxiCodeRefusal> refusal = refuseMaxiCodeRequest(request);
    ASSERT_TRUE(refusal) << "line " << row.line;
    EXPECT_EQ(refusal->field, row.refused) << "line " << row.line;
    EXPECT_NE(std::string(refusal->message).find(row.words), std::string::npos) << "line " << row.line;
    EXPECT_FALSE(enMaxiCode(request)) << "line " << row.line;
  }
  EXPECT_FALSE(refuseMaxiCodeRequest(defaults()));
}

TEST(MaxiCodeMessage, Escapes) {
  EXPECT_EQ(replaceMaxiCodeEscapes("a\\LFb\\CR\\BS\\NL\\EOT\\GS\\FS\\RS\\x\\"),
            "a\nb\r\\\r\n\x04\x1d\x1c\x1e\\x\\");
}

TEST(MaxiCodeMessage, CodeSetSwitching) {
  struct Row {
    int line;
    std::string message;
    std::vector<int> expected;
  } rows[] = {
      {__LINE__, "Ab", {1, 59, 2}},
      {__LINE__, "abc", {63, 1, 2, 3}},
      // after a shift the set stays A
      {__LINE__, "AbC", {1, 59, 2, 3}},
      // back from B to A: one, two, three characters shifted, four latched
      {__LINE__, "abX", {63, 1, 2, 59, 24}},
      {__LINE__, "abXY", {63, 1, 2, 56, 24, 25}},
      {__LINE__, "abXYZ", {63, 1, 2, 57, 24, 25, 26}},
      {__LINE__, "abWXYZ", {63, 1, 2, 63, 23, 24, 25, 26}},
      // characters in both sets take the current set's value
      {__LINE__, "a b", {63, 1, 47, 2}},
      {__LINE__, "A B", {1, 32, 2}},
      // Code Set E: shift for one character, shift and lock for more, then latch back
      {__LINE__, "A\tB", {1, 62, 9, 2}},
      {__LINE__, "\t\nA", {62, 62, 9, 10, 58, 1}},
      {__LINE__, "\t\nb", {62, 62, 9, 10, 63, 2}},
      {__LINE__, "12", {49, 50}},
  };
  for (const Row& row : rows) {
    std::optional<std::vector<int>> words = encodeMaxiCodeMessage(row.message, 84);
    ASSERT_TRUE(words) << "line " << row.line;
    EXPECT_EQ(*words, row.expected) << "line " << row.line;
  }
  // a message that ends locked in E latches back to A before the pads
  EXPECT_EQ(*encodeMaxiCodeMessage("\t\t", 84), (std::vector<int>{62, 62, 9, 9, 58}));
  EXPECT_EQ(*encodeMaxiCodeMessage("\t\t", 4), (std::vector<int>{62, 62, 9, 9}));
}

TEST(MaxiCodeMessage, UnencodableAndTooLongMessagesFail) {
  EXPECT_FALSE(encodeMaxiCodeMessage("A`B", 84));
  EXPECT_FALSE(encodeMaxiCodeMessage("\x01", 84));
  EXPECT_FALSE(encodeMaxiCodeMessage("\xb0\xa1", 84));
  EXPECT_TRUE(encodeMaxiCodeMessage(std::string(84, 'A'), 84));
  EXPECT_FALSE(encodeMaxiCodeMessage(std::string(85, 'A'), 84));
  EXPECT_FALSE(encodeMaxiCodeMessage(std::string(50, 'A') + std::string(40, 'b'), 84));
  MaxiCodeRequest r = defaults();
  r.message = std::string(85, 'A');
  EXPECT_FALSE(enMaxiCode(r));
  r.mode = "4";  // modes 4 and 6 hold 93 message code words
  EXPECT_TRUE(enMaxiCode(r));
}

TEST(MaxiCodeSymbol, StructuredCarrierMessage) {
  MaxiCodeFields f;
  f.mode = 2;
  f.postalNumber = 450000;
  f.postalDigits = 6;
  f.country = 156;
  f.serviceClass = 12;
  // 60 bits, least significant first: mode, postal code, its length, country, class
  uint64_t bits = 2ull | 450000ull << 4 | 6ull << 34 | 156ull << 40 | 12ull << 50;
  std::array<int, 10> expected{};
  for (int k = 0; k < 10; ++k) expected[static_cast<size_t>(k)] = static_cast<int>((bits >> (6 * k)) & 63);
  EXPECT_EQ(maxiCodeStructuredCarrier(f), expected);
  // mode 3: six Code Set A characters, the last one first
  f.mode = 3;
  f.postalCode = "B1050    ";
  std::array<int, 10> words = maxiCodeStructuredCarrier(f);
  EXPECT_EQ(words[0], 3 | (32 & 3) << 4);  // mode 3, the low bits of the padding blank
}

TEST(MaxiCodeModule, RowsAndFailures) {
  const ModuleRawText raw = enMaxiCode(defaults());
  ASSERT_TRUE(raw);
  ModuleRunRows rows = splitRawRunRows(*raw);
  ASSERT_EQ(rows.size(), 33u);
  std::vector<std::vector<int>> values = test::maxiCodeValues(rows);
  EXPECT_EQ(values[0][28], 1);  // orientation modules
  EXPECT_EQ(values[0][29], 1);
  ModuleRunRows out{"kept"};
  MaxiCodeRequest bad = defaults();
  bad.mode = "7";
  EXPECT_EQ(encodeMaxiCode("", bad, out), 0);
  EXPECT_EQ(out, ModuleRunRows{"kept"});
  EXPECT_EQ(encodeMaxiCode("ignored", defaults(), out), 1);
  EXPECT_EQ(out, rows);
}

struct DecodeCase {
  int line;
  MaxiCodeRequest request;
  std::string expected;
};

MaxiCodeRequest with(std::string postal, std::string country, std::string service, std::string mode,
                     std::string message) {
  MaxiCodeRequest r;
  r.postalCode = std::move(postal);
  r.country = std::move(country);
  r.serviceClass = std::move(service);
  r.mode = std::move(mode);
  r.message = std::move(message);
  return r;
}

TEST(MaxiCodeDecode, RenderedSymbolsDecodeWithZxing) {
  const DecodeCase cases[] = {
      {__LINE__, with("450000", "156", "012", "2", "Hello MaxiCode"),
       "450000\x1d"
       "156\x1d"
       "012\x1dHello MaxiCode"},
      {__LINE__, with("123456789", "United States", "1", "2", "ABC abc 123"),
       "123456789\x1d"
       "840\x1d"
       "001\x1d"
       "ABC abc 123"},
      {__LINE__, with("B1050", "Belgium", "5", "3", "International, mixed Case; {sets}!"),
       "B1050 \x1d"
       "056\x1d"
       "005\x1dInternational, mixed Case; {sets}!"},
      {__LINE__, with("450000", "156", "012", "2", "tab\\LFline\\GSgroup\tend"),
       "450000\x1d"
       "156\x1d"
       "012\x1dtab\nline\x1dgroup\tend"},
      {__LINE__, with("450000", "156", "012", "4", "Mode four message with more than nine words"),
       "Mode four message with more than nine words"},
      {__LINE__, with("450000", "156", "012", "2", ""),
       "450000\x1d"
       "156\x1d"
       "012\x1d"},
      {__LINE__, with("450000", "156", "012", "2", "locked\\LF\\LF\t\\EOTin E, then abc"),
       "450000\x1d"
       "156\x1d"
       "012\x1dlocked\n\n\t\x04in E, then abc"},
      {__LINE__, with("1", "1", "1", "5", "Mode five: enhanced error correction"),
       "Mode five: enhanced error correction"},
      {__LINE__, with("450000", "156", "012", "4", std::string(93, 'M')), std::string(93, 'M')},
  };
  for (const DecodeCase& c : cases) {
    ModuleRunRows rows;
    ASSERT_EQ(encodeMaxiCode("", c.request, rows), 1) << "line " << c.line;
    test::Decoded decoded = test::decodeImage(test::renderMaxiCode(rows),
                                              {.format = "MaxiCode", .pure = true, .characterSet = ""});
    EXPECT_TRUE(decoded.ok) << "line " << c.line << " " << decoded.error;
    EXPECT_EQ(decoded.text, c.expected) << "line " << c.line;
  }
}

}  // namespace
}  // namespace qb::barcode
