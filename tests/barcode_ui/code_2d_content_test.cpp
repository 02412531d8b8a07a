// The content assistant's layouts: the exact text of each, the text read
// back into the same boxes, values with the characters that end a field in
// their format, and stored texts that are not of their layout.
#include "barcode_ui/code_2d/code_2d_content.h"

#include <gtest/gtest.h>

namespace qb::barcode_ui {
namespace {

using F = Code2DContentFormat;

Code2DContentFields card() {
  Code2DContentFields f;
  f.surname = "Zhang";
  f.givenName = "Wei";
  f.title = "Manager";
  f.department = "Sales";
  f.company = "Quilbar";
  f.address = "Jinshui Road 1";
  f.postcode = "450000";
  f.phone = "037112345678";
  f.phoneExtension = "801";
  f.mobile = "13800000000";
  f.fax = "037187654321";
  f.email = "wei@example.com";
  f.website = "www.example.com";
  return f;
}

TEST(Code2DContent, EachLayoutWrittenAsItsReadersExpect) {
  struct Row {
    int line;
    F format;
    const char* text;
  } rows[] = {
      {__LINE__, F::MobileCard,
       "<SOH><DLE>CARD:N:Zhang,Wei;TIL:Manager;DIV:Sales;COR:Quilbar;ADR:Jinshui Road 1;ZIP:450000;"
       "TEL:037112345678P801;M:13800000000;FAX:037187654321;EM:wei@example.com;URL:www.example.com;;"},
      {__LINE__, F::UnicomCard,
       "<DC1><DLE>CARD:N:Zhang,Wei;TIL:Manager;DIV:Sales;COR:Quilbar;ADR:Jinshui Road 1;ZIP:450000;"
       "TEL:037112345678P801;M:13800000000;FAX:037187654321;EM:wei@example.com;URL:www.example.com;;"},
      {__LINE__, F::MeCard,
       "MECARD:N:Zhang,Wei;TIL:Manager;DIV:Sales;COR:Quilbar;ADR:Jinshui Road 1;ZIP:450000;"
       "TEL:037112345678P801;M:13800000000;FAX:037187654321;EMAIL:wei@example.com;URL:www.example.com;;"},
      {__LINE__, F::VCard,
       "BEGIN:VCARD\r\nN:Zhang;Wei\r\nFN:Wei Zhang\r\nTITLE:Manager\r\nDIV:Sales\r\nORG:Quilbar\r\n"
       "ADR:Jinshui Road 1\r\nZIP:450000\r\nTEL:037112345678P801\r\nM:13800000000\r\nFAX:037187654321\r\n"
       "EMAIL:wei@example.com\r\nURL:www.example.com\r\nEND:VCARD"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(buildCode2DContent(row.format, card()), row.text) << "line " << row.line;
    Code2DContentFields back;
    ASSERT_TRUE(readCode2DContent(row.format, row.text, back)) << "line " << row.line;
    Code2DContentFields expected = card();
    EXPECT_EQ(back, expected) << "line " << row.line;
  }
  Code2DContentFields f;
  f.recipient = "13800000000";
  f.message = "Hello";
  f.url = "http://www.example.com";
  f.bookmarkTitle = "Quilbar";
  f.bookmarkUrl = "www.example.com";
  f.mailTo = "a@example.com";
  f.mailSubject = "Labels";
  f.mailBody = "Ready";
  EXPECT_EQ(buildCode2DContent(F::MobileSms, f), "<SOH><DLE>SMS:SM:13800000000;TXT:Hello;;");
  EXPECT_EQ(buildCode2DContent(F::UnicomSms, f), "<DC1><DLE>SMS:SM:13800000000;TXT:Hello;;");
  EXPECT_EQ(buildCode2DContent(F::WebAddress, f), "URL:http://www.example.com");
  EXPECT_EQ(buildCode2DContent(F::Bookmark, f), "<SOH><DLE>BOOKMARK:SUB:Quilbar;URL:www.example.com;;");
  EXPECT_EQ(buildCode2DContent(F::Mail, f), "<SOH><DLE>MAIL:TO:a@example.com;SUB:Labels;TXT:Ready;;");
  f.text = "plain <GS> text";
  EXPECT_EQ(buildCode2DContent(F::Text, f), "plain <GS> text");
}

// Every box of every layout holding the characters that separate fields in
// some layout, a backslash, and two-byte characters whose second byte is a
// backslash (乗 is 0x81 0x5C): each comes back in its own box.
TEST(Code2DContent, AwkwardValuesComeBackInTheirBoxes) {
  const std::string awkward = "a;b:c,d\\e \x81\x5c;";
  Code2DContentFields all;
  for (std::string* box :
       {&all.surname, &all.givenName, &all.title, &all.department, &all.company, &all.address, &all.postcode,
        &all.mobile, &all.email, &all.website, &all.recipient, &all.message, &all.bookmarkTitle,
        &all.bookmarkUrl, &all.mailTo, &all.mailSubject, &all.mailBody})
    *box = awkward;
  all.wifiSsid = all.wifiPassword = awkward + "\"q\"";
  // A "P" ends a telephone number: the number and extension keep the rest.
  all.phone = all.fax = "0371;12";
  all.phoneExtension = all.faxExtension = " 8:0";
  struct Row {
    F format;
    std::vector<std::string Code2DContentFields::*> boxes;
  };
  using C = Code2DContentFields;
  const std::vector<std::string C::*> cardBoxes = {
      &C::surname, &C::givenName,    &C::title, &C::department,     &C::company,
      &C::address, &C::postcode,     &C::phone, &C::phoneExtension, &C::mobile,
      &C::fax,     &C::faxExtension, &C::email, &C::website};
  const Row rows[] = {
      {F::MobileCard, cardBoxes},
      {F::UnicomCard, cardBoxes},
      {F::MeCard, cardBoxes},
      {F::VCard, cardBoxes},
      {F::MobileSms, {&C::recipient, &C::message}},
      {F::UnicomSms, {&C::recipient, &C::message}},
      {F::Bookmark, {&C::bookmarkTitle, &C::bookmarkUrl}},
      {F::Mail, {&C::mailTo, &C::mailSubject, &C::mailBody}},
      {F::WifiLogin, {&C::wifiSsid, &C::wifiPassword}},
  };
  for (const Row& row : rows) {
    Code2DContentFields back;
    ASSERT_TRUE(readCode2DContent(row.format, buildCode2DContent(row.format, all), back)) << int(row.format);
    for (auto box : row.boxes) EXPECT_EQ(back.*box, all.*box) << int(row.format);
  }
  // A vCard value with a line break stays on its line, written "\n".
  Code2DContentFields lines;
  lines.address = "Line 1\r\nLine 2";
  const std::string vcard = buildCode2DContent(F::VCard, lines);
  EXPECT_NE(vcard.find("ADR:Line 1\\nLine 2\r\n"), std::string::npos);
  Code2DContentFields back;
  ASSERT_TRUE(readCode2DContent(F::VCard, vcard, back));
  EXPECT_EQ(back.address, lines.address);
  // The MECARD escapes, byte for byte.
  Code2DContentFields me;
  me.address = "Room 1;2, A:B\\C";
  EXPECT_NE(buildCode2DContent(F::MeCard, me).find(";ADR:Room 1\\;2\\, A\\:B\\\\C;"), std::string::npos);
}

// The Wi-Fi login as the phones' readers take it: security, name, password
// (none for an open network) and the hidden flag; one written by another
// program, with its fields in another order, reads back too.
TEST(Code2DContent, WifiLoginsAndTheirReadingBack) {
  struct Row {
    int line;
    const char* security;
    bool hidden;
    const char* text;
  } rows[] = {
      {__LINE__, "WPA", false, "WIFI:T:WPA;S:Quilbar Lab;P:p\\;w\\:d;;"},
      {__LINE__, "WEP", true, "WIFI:T:WEP;S:Quilbar Lab;P:p\\;w\\:d;H:true;;"},
      {__LINE__, "nopass", false, "WIFI:T:nopass;S:Quilbar Lab;;"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row at line " << r.line);
    Code2DContentFields f;
    f.wifiSsid = "Quilbar Lab";
    f.wifiPassword = "p;w:d";
    f.wifiSecurity = r.security;
    f.wifiHidden = r.hidden;
    EXPECT_EQ(buildCode2DContent(F::WifiLogin, f), r.text);
    Code2DContentFields back;
    ASSERT_TRUE(readCode2DContent(F::WifiLogin, r.text, back));
    if (std::string(r.security) == "nopass") f.wifiPassword.clear();
    EXPECT_EQ(back, f);
  }
  Code2DContentFields other;
  ASSERT_TRUE(readCode2DContent(F::WifiLogin, "WIFI:S:Home;P:secret;T:WEP;X:y;;", other));
  EXPECT_EQ(other.wifiSsid, "Home");
  EXPECT_EQ(other.wifiPassword, "secret");
  EXPECT_EQ(other.wifiSecurity, "WEP");
  Code2DContentFields untouched;
  untouched.wifiSsid = "kept";
  EXPECT_FALSE(readCode2DContent(F::WifiLogin, "WIFI:T:WPA;P:x;;", untouched)) << "no network name";
  EXPECT_FALSE(readCode2DContent(F::WifiLogin, "T:WPA;S:x;;", untouched));
  EXPECT_EQ(untouched.wifiSsid, "kept");
}

TEST(Code2DContent, EmptyBoxesAndExtensions) {
  const std::string empty = buildCode2DContent(F::MobileCard, {});
  EXPECT_EQ(empty, "<SOH><DLE>CARD:N:,;TIL:;DIV:;COR:;ADR:;ZIP:;TEL:;M:;FAX:;EM:;URL:;;");
  // The window opens with every box empty, and the empty card keeps them so.
  Code2DContentFields back;
  ASSERT_TRUE(readCode2DContent(F::MobileCard, empty, back));
  EXPECT_EQ(back, Code2DContentFields{});
  // A name of three parts (a "," typed by another program) gives only the surname.
  ASSERT_TRUE(readCode2DContent(
      F::MobileCard, "<SOH><DLE>CARD:N:a,b,c;TIL:;DIV:;COR:;ADR:;ZIP:;TEL:;M:;FAX:;EM:;URL:;;", back));
  EXPECT_EQ(back.surname, "a");
  EXPECT_EQ(back.givenName, "");
  // An extension of blanks (half- and full-width) adds nothing; blanks around
  // other characters are kept; an extension without a number reads back.
  Code2DContentFields f;
  f.phone = "123";
  f.phoneExtension = " \xA1\xA1 ";
  EXPECT_NE(buildCode2DContent(F::MeCard, f).find("TEL:123;"), std::string::npos);
  f.phoneExtension = " 12";
  EXPECT_NE(buildCode2DContent(F::MeCard, f).find("TEL:123P 12;"), std::string::npos);
  f.phone = "";
  f.phoneExtension = "8";
  const std::string onlyExtension = buildCode2DContent(F::MeCard, f);
  EXPECT_NE(onlyExtension.find("TEL:P8;"), std::string::npos);
  back = {};
  ASSERT_TRUE(readCode2DContent(F::MeCard, onlyExtension, back));
  EXPECT_EQ(back.phone, "");
  EXPECT_EQ(back.phoneExtension, "8");
}

TEST(Code2DContent, TextsOfAnotherShapeAreNotRead) {
  struct Row {
    int line;
    F format;
    const char* text;
    bool read;
  } rows[] = {
      // Written by hand (or by a program that does not escape): one piece too many.
      {__LINE__, F::MobileCard, "<SOH><DLE>CARD:N:a,b;TIL:;DIV:;COR:;ADR:x;y;ZIP:;TEL:;M:;FAX:;EM:;URL:;;",
       false},
      {__LINE__, F::VCard, "BEGIN:VCARD\r\nN:a;b\r\nEND:VCARD", false},
      {__LINE__, F::MobileSms, "<SOH><DLE>SMS:SM:1;TXT:2;3;;", false},
      {__LINE__, F::Bookmark, "plain", false},
      {__LINE__, F::Mail, "<SOH><DLE>MAIL:TO:a;SUB:b;;", false},
      {__LINE__, F::WebAddress, "www.example.com", false},
      {__LINE__, F::WebAddress, "see URL:www.example.com", true},
      {__LINE__, static_cast<F>(12), "anything", false},
      {__LINE__, F::Text, "", true},
  };
  for (const Row& row : rows) {
    Code2DContentFields f = card();
    EXPECT_EQ(readCode2DContent(row.format, row.text, f), row.read) << "line " << row.line;
    if (!row.read) {
      EXPECT_EQ(f, card()) << "line " << row.line;
    }
  }
  Code2DContentFields f;
  ASSERT_TRUE(readCode2DContent(F::WebAddress, "see URL:www.example.com", f));
  EXPECT_EQ(f.url, "see www.example.com");
  // A backslash before a character that needs none is kept (texts written
  // before values were escaped).
  ASSERT_TRUE(readCode2DContent(
      F::MeCard, "MECARD:N:a,b;TIL:;DIV:;COR:;ADR:C\\temp;ZIP:;TEL:;M:;FAX:;EMAIL:;URL:;;", f));
  EXPECT_EQ(f.address, "C\\temp");
}

}  // namespace
}  // namespace qb::barcode_ui
