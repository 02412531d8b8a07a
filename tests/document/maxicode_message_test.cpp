// The MaxiCode options that a MaxiCode's structured message gives.
#include <gtest/gtest.h>

#include "document/maxicode_message.h"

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

}  // namespace
}  // namespace qb::document
