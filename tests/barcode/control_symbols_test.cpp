#include "barcode/linear/control_symbols.h"

#include <gtest/gtest.h>

namespace qb::barcode {
namespace {

TEST(ControlSymbols, NamesBecomeTheirBytes) {
  struct Row {
    int line;
    std::string text;
    std::string replaced;
  };
  const Row rows[] = {
      {__LINE__, "A<CR><LF>B", "A\r\nB"},
      {__LINE__, "A<CRLF>B", "A\r\nB"},
      {__LINE__, "<FNC1>x<GS>", "\x1dx\x1d"},
      {__LINE__, "<DEL>", "\x7f"},
      {__LINE__, "<SOH><US><ESC><NAK>", "\x01\x1f\x1b\x15"},
      {__LINE__, "<gs>", "<gs>"},
      {__LINE__, "<<GS>>", "<\x1d>"},
      {__LINE__, "<NUL><XYZ>", "<NUL><XYZ>"},
      {__LINE__, "plain", "plain"},
      {__LINE__, "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    EXPECT_EQ(replaceControlSymbols(r.text), r.replaced);
  }
}

TEST(ControlSymbols, EveryGroupHasItsByte) {
  const char* names[] = {"SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",  "VT",
                         "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN",
                         "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
  for (int byte = 1; byte <= 31; ++byte)
    EXPECT_EQ(replaceControlSymbols(std::string("<") + names[byte - 1] + ">"), std::string(1, char(byte)))
        << names[byte - 1];
}

TEST(ControlSymbols, RemovalAndLineBreaks) {
  EXPECT_EQ(removeControlSymbols("A<GS>B<CRLF>C<gs>"), "ABC<gs>");
  EXPECT_EQ(breakAtControlSymbols("A<GS>B<CRLF>C"), "A\r\nB\r\nC");
}

TEST(ControlSymbols, PickerList) {
  const auto& list = controlSymbolPickerList();
  ASSERT_EQ(list.size(), 38u);
  EXPECT_EQ(list[0], "<SOH>");
  EXPECT_EQ(list[6], "");
  EXPECT_EQ(list[16], "<CRLF>");
  EXPECT_EQ(list[37], "<DEL>");
  for (const std::string& entry : list) EXPECT_NE(entry, "<FNC1>");
}

}  // namespace
}  // namespace qb::barcode
