#pragma once
// The structured contents of a QR Code that the content assistant
// 二维码辅助输入 composes and reads back: business cards (two carriers'
// CARD layouts, MECARD, vCard), short messages, a web address, a bookmark, an
// e-mail and a Wi-Fi login. The layout a code was composed in is kept as its
// `Code2DContentFormat`, and a stored text is only ever read back in that
// layout. Values are escaped as their format requires, so that a ";", ":" or
// "," typed into a box never ends a field: the DoCoMo-style layouts (CARD,
// MECARD, SMS, BOOKMARK, MAIL) put a backslash before "\", ";", ":" and ",";
// vCard (RFC 2426) before "\", ";" and ",", and writes a line break as "\n";
// the WIFI layout the phones' readers take before "\", ";", ",", ":" and '"'.
// Texts are GBK; two-byte characters are stepped over whole.
#include <string>
#include <string_view>

namespace qb::barcode_ui {

enum class Code2DContentFormat {
  Text = 0,
  MobileCard = 1,
  UnicomCard = 2,
  MeCard = 3,
  VCard = 4,
  MobileSms = 5,
  UnicomSms = 6,
  WebAddress = 7,
  Bookmark = 8,
  Mail = 9,
  WifiLogin = 10,
};

// The boxes of the assistant, as the user typed them.
struct Code2DContentFields {
  std::string text;  // the plain-text page
  std::string surname, givenName, title, department, company, address, postcode;
  std::string phone, phoneExtension, mobile, fax, faxExtension, email, website;
  std::string recipient, message;  // short message
  std::string url;                 // web address
  std::string bookmarkTitle, bookmarkUrl;
  std::string mailTo, mailSubject, mailBody;
  // Wi-Fi login: the network's name and password, its security ("WPA",
  // "WEP" or "nopass", which writes no password) and whether it is hidden.
  std::string wifiSsid, wifiPassword;
  std::string wifiSecurity = "WPA";
  bool wifiHidden = false;

  bool operator==(const Code2DContentFields&) const = default;
};

// buildCode2DContent: the data text of a layout (the plain text unchanged for
// format 0 and any number the assistant does not know).
std::string buildCode2DContent(Code2DContentFormat format, const Code2DContentFields& fields);

// The boxes of a layout from a stored text: false, with nothing written,
// when the text does not have the layout's pieces. Format 0 always reads
// (the whole text into the plain-text page).
bool readCode2DContent(Code2DContentFormat format, std::string_view text, Code2DContentFields& fields);

// The layouts' own readers, as the assistant's opening calls them.
bool parseCode2DContent(Code2DContentFormat format, std::string_view text, Code2DContentFields& fields);
bool parseSmsContent(Code2DContentFormat format, std::string_view text, Code2DContentFields& fields);
bool parseBookmarkContent(std::string_view text, Code2DContentFields& fields);
bool parseMailContent(std::string_view text, Code2DContentFields& fields);
bool parseWifiContent(std::string_view text, Code2DContentFields& fields);

}  // namespace qb::barcode_ui
