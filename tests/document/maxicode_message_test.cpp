// The MaxiCode options that a MaxiCode's structured message gives.
#include "document/maxicode_message.h"

#include <gtest/gtest.h>

namespace qb::document {
namespace {

MaxiCodeOptions kept() {
  MaxiCodeOptions o;
  o.postalCode = "P";
  o.country = "C";
  o.serviceClass = "S";
  o.mode = "M";
  o.message1 = "one";
  o.message2 = "two";
  o.message3 = "three";
  return o;
}

TEST(MaxiCodeMessage, FieldsByLine) {
  struct Row {
    const char* message;
    MaxiCodeOptions expected;
  };
  MaxiCodeOptions oneLine = kept();
  oneLine.mode = "3";
  oneLine.message2 = "";
  MaxiCodeOptions eleven = kept();
  eleven.mode = "a";
  eleven.postalCode = "e";
  eleven.country = "g";
  eleven.serviceClass = "i";
  eleven.message2 = "bcdk";
  MaxiCodeOptions empty = kept();
  empty.message2 = "";
  MaxiCodeOptions six = kept();
  six.mode = "2";
  six.postalCode = "123";
  six.message2 = "xyz";
  const Row rows[] = {
      {"3", oneLine},
      {"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\nk", eleven},
      {"", empty},
      {"2\r\nx\r\ny\r\nz\r\n123\r\n-", six},
  };
  for (const Row& row : rows) {
    MaxiCodeOptions o = kept();
    parseMaxiCodeMessage(row.message, o);
    EXPECT_EQ(o, row.expected) << row.message;
  }
}

std::string lines(std::initializer_list<const char*> list) {
  std::string text;
  for (const char* line : list) text += std::string(text.empty() ? "" : "\r\n") + line;
  return text;
}

const std::string kDefaultMessage =
    lines({"2",           "[)>\\RS01", "\\GS", "96",   "450000", "\\GS", "156",  "\\GS",     "012",  "\\GS",
           "1Z985715269", "\\GS",      "UPSN", "\\GS", "06X688", "\\GS", "097",  "\\GS",     "\\GS", "100/2",
           "\\GS",        "6.5",       "\\GS", "Y",    "\\GS",   "\\GS", "\\GS", "\\RS\\EOT"});

// The window's texts as it opens on a message.
MaxiCodeMessageFields reopened(const std::string& message) {
  MaxiCodeOptions o;
  parseMaxiCodeMessage(message, o);
  MaxiCodeMessageFields f;
  readMaxiCodeMessageFields(o, f);
  return f;
}

TEST(MaxiCodeMessage, TheWindowsStartingTextsGiveTheDefaultMessage) {
  MaxiCodeMessageFields starting;
  starting.streetAddress.clear();
  EXPECT_EQ(buildMaxiCodeMessage(starting), kDefaultMessage);
  MaxiCodeOptions o;
  parseMaxiCodeMessage(kDefaultMessage, o);
  EXPECT_EQ(o.mode, "2");
  EXPECT_EQ(o.postalCode, "450000");
  EXPECT_EQ(o.country, "156");
  EXPECT_EQ(o.serviceClass, "012");
  EXPECT_EQ(
      o.message2,
      "[)>\\RS01\\GS961Z985715269\\GSUPSN\\GS06X688\\GS097\\GS\\GS100/2\\GS6.5\\GSY\\GS\\GS\\GS\\RS\\EOT");
}

TEST(MaxiCodeMessage, FieldsComeBackFromTheRecord) {
  MaxiCodeMessageFields typed;
  typed.mode = "3";
  typed.postalCode = "B1050";
  typed.country = "826";
  typed.serviceClass = "001";
  typed.trackingNumber = "TRACK1";
  typed.shipperNumber = "SHIP";
  typed.pickupDate = "123";
  typed.packageNumber = "7";
  typed.packageCount = "9";
  typed.weight = "12.25";
  typed.addressValidation = "N";
  typed.city = "Zhengzhou";
  typed.state = "Henan";
  typed.shipmentId = "ID7";
  typed.streetAddress = "Main Street";
  EXPECT_EQ(reopened(buildMaxiCodeMessage(typed)), typed);
}

// The shipment ID, the street address, the city and the state take a line
// each only when they hold something.
TEST(MaxiCodeMessage, EmptyOptionalFieldsLeaveNoEmptyLine) {
  struct Row {
    int line;
    std::string MaxiCodeMessageFields::*field;
    const char* tail;  // the message from the pickup date on
  } rows[] = {
      {__LINE__, nullptr,
       "097\r\n\\GS\r\n\\GS\r\n100/2\r\n\\GS\r\n6.5\r\n\\GS\r\nY\r\n\\GS\r\n\\GS\r\n\\GS\r\n\\RS\\EOT"},
      {__LINE__, &MaxiCodeMessageFields::shipmentId,
       "097\r\n\\GS\r\nX1\r\n\\GS\r\n100/2\r\n\\GS\r\n6.5\r\n\\GS\r\nY\r\n\\GS\r\n\\GS\r\n\\GS\r\n\\RS\\EOT"},
      {__LINE__, &MaxiCodeMessageFields::streetAddress,
       "097\r\n\\GS\r\n\\GS\r\n100/2\r\n\\GS\r\n6.5\r\n\\GS\r\nY\r\n\\GS\r\nX1\r\n\\GS\r\n\\GS\r\n\\RS\\EOT"},
      {__LINE__, &MaxiCodeMessageFields::city,
       "097\r\n\\GS\r\n\\GS\r\n100/2\r\n\\GS\r\n6.5\r\n\\GS\r\nY\r\n\\GS\r\n\\GS\r\nX1\r\n\\GS\r\n\\RS\\EOT"},
      {__LINE__, &MaxiCodeMessageFields::state,
       "097\r\n\\GS\r\n\\GS\r\n100/2\r\n\\GS\r\n6.5\r\n\\GS\r\nY\r\n\\GS\r\n\\GS\r\n\\GS\r\nX1\r\n\\RS\\EOT"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    MaxiCodeMessageFields f;
    f.streetAddress.clear();
    if (r.field) f.*r.field = "X1";
    const std::string message = buildMaxiCodeMessage(f);
    EXPECT_TRUE(message.ends_with(r.tail)) << message;
    EXPECT_EQ(reopened(message), f);
  }
}

TEST(MaxiCodeMessage, ShortOrOddSecondaryMessagesKeepTheStartingTexts) {
  MaxiCodeMessageFields f;
  f.packageNumber = "1/2";
  f.packageCount = "3";
  // The package field is cut at every "/": only its first two parts come back.
  const MaxiCodeMessageFields back = reopened(buildMaxiCodeMessage(f));
  EXPECT_EQ(back.packageNumber, "1");
  EXPECT_EQ(back.packageCount, "2");
  // A message edited by hand down to three pieces: the rest keep their texts.
  MaxiCodeOptions o;
  o.mode = "2";
  o.message2 = "[)>\\RS01\\GS96ABC\\GSUPSN";
  MaxiCodeMessageFields shown;
  readMaxiCodeMessageFields(o, shown);
  MaxiCodeMessageFields expected;
  expected.postalCode = expected.country = expected.serviceClass = "";
  expected.trackingNumber = "ABC";
  EXPECT_EQ(shown, expected);
  // A "\\GS" is never found inside a two-byte character (0xB1 0x5C reads as one).
  o.message2 = "[)>\\RS01\\GS96T\\GSUPSN\\GSS\\GS097\\GS\\GS1/2\\GS6\\GSY\\GS\\GS\xb1\\GS\\GS\\RS\\EOT";
  readMaxiCodeMessageFields(o, shown);
  EXPECT_EQ(shown.city, "\xb1\\GS");
}

}  // namespace
}  // namespace qb::document
