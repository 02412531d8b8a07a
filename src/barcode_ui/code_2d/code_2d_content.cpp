#include "barcode_ui/code_2d/code_2d_content.h"

#include <vector>

#include "platform/gbk_chars.h"

namespace qb::barcode_ui {
namespace {

using F = Code2DContentFormat;
using Fields = Code2DContentFields;

// How the values of a layout are escaped.
enum class Escaping { None, DoCoMo, VCard, Wifi };

constexpr std::string_view kCrLf = "\r\n";

Escaping escapingOf(F format) {
  switch (format) {
    case F::VCard:
      return Escaping::VCard;
    case F::WifiLogin:
      return Escaping::Wifi;
    case F::Text:
    case F::WebAddress:
      return Escaping::None;
    default:
      return Escaping::DoCoMo;
  }
}

bool isSpecial(Escaping e, char c) {
  if (e == Escaping::None) return false;
  if (e == Escaping::Wifi && (c == ':' || c == '"')) return true;
  return c == '\\' || c == ';' || c == ',' || (e == Escaping::DoCoMo && c == ':');
}

size_t characterLength(std::string_view text, size_t at) {
  return platform::boundedCharacterLength(text, at);
}

// The length of what starts at `at` as one unit: a two-byte character, an
// escaped character (backslash and what it stands for), or one byte.
size_t unitLength(std::string_view text, size_t at, Escaping e) {
  if (text[at] == '\\' && at + 1 < text.size()) {
    const char next = text[at + 1];
    if (isSpecial(e, next) || (e == Escaping::VCard && (next == 'n' || next == 'N'))) return 2;
  }
  return characterLength(text, at);
}

std::string escaped(std::string_view value, Escaping e) {
  std::string out;
  for (size_t i = 0; i < value.size();) {
    const size_t n = characterLength(value, i);
    const char c = value[i];
    if (n == 1 && e == Escaping::VCard && (c == '\r' || c == '\n')) {
      out += "\\n";
      i += value.substr(i, 2) == kCrLf ? 2 : 1;
      continue;
    }
    if (n == 1 && isSpecial(e, c)) out += '\\';
    out.append(value.substr(i, n));
    i += n;
  }
  return out;
}

std::string unescaped(std::string_view raw, Escaping e) {
  std::string out;
  for (size_t i = 0; i < raw.size();) {
    const size_t n = unitLength(raw, i, e);
    if (n == 2 && raw[i] == '\\') {
      const char next = raw[i + 1];
      if (e == Escaping::VCard && (next == 'n' || next == 'N'))
        out += kCrLf;
      else
        out += next;
    } else {
      out.append(raw.substr(i, n));
    }
    i += n;
  }
  return out;
}

// The first place of `needle` where a unit of the text starts; npos when none.
size_t findUnit(std::string_view text, std::string_view needle, Escaping e = Escaping::None) {
  for (size_t i = 0; i < text.size(); i += unitLength(text, i, e))
    if (text.substr(i, needle.size()) == needle) return i;
  return std::string_view::npos;
}

// The pieces between separators: two adjacent separators give an empty
// piece, what follows the last one counts only when it is not empty, and
// an empty text gives none. Escaped characters never separate.
std::vector<std::string_view> splitPieces(std::string_view text, std::string_view separator, Escaping e) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t i = 0; i < text.size();) {
    if (text.substr(i, separator.size()) == separator) {
      pieces.push_back(text.substr(start, i - start));
      i += separator.size();
      start = i;
    } else {
      i += unitLength(text, i, e);
    }
  }
  if (start < text.size()) pieces.push_back(text.substr(start));
  return pieces;
}

// The piece without the first occurrence of its label, wherever it stands.
std::string withoutLabel(std::string_view piece, std::string_view label) {
  std::string rest(piece);
  const size_t at = findUnit(piece, label);
  if (at != std::string_view::npos) rest.erase(at, label.size());
  return rest;
}

// A value and its partner box (surname and given name, number and
// extension): the first part always, the second only when there are exactly two.
void splitInto(std::string_view raw, std::string_view separator, Escaping e, std::string& first,
               std::string& second) {
  const std::vector<std::string_view> parts = splitPieces(raw, separator, e);
  if (parts.empty()) return;
  first = unescaped(parts[0], e);
  if (parts.size() == 2) second = unescaped(parts[1], e);
}

// "P" and the extension as typed, when it holds more than blanks.
std::string extensionSuffix(const std::string& extension, Escaping e) {
  for (std::string_view c : platform::splitCharacters(extension))
    if (c != " " && c != "\xA1\xA1") return "P" + escaped(extension, e);
  return {};
}

// The prefix of a carrier's layout.
const char* cardPrefix(F format) {
  return format == F::MobileCard   ? "<SOH><DLE>CARD:"
         : format == F::UnicomCard ? "<DC1><DLE>CARD:"
                                   : "MECARD:";
}
const char* smsPrefix(F format) { return format == F::MobileSms ? "<SOH><DLE>SMS:" : "<DC1><DLE>SMS:"; }

// The card's elements after the name, in their order, with the labels of
// the DoCoMo-style cards and of vCard.
struct CardElement {
  const char* cardLabel;
  const char* vCardLabel;
  std::string Fields::*value;
  std::string Fields::*extension;  // the telephone's and the fax's
};
const CardElement kCardElements[] = {
    {"TIL:", "TITLE:", &Fields::title, nullptr},  {"DIV:", "DIV:", &Fields::department, nullptr},
    {"COR:", "ORG:", &Fields::company, nullptr},  {"ADR:", "ADR:", &Fields::address, nullptr},
    {"ZIP:", "ZIP:", &Fields::postcode, nullptr}, {"TEL:", "TEL:", &Fields::phone, &Fields::phoneExtension},
    {"M:", "M:", &Fields::mobile, nullptr},       {"FAX:", "FAX:", &Fields::fax, &Fields::faxExtension},
    {"EM:", "EMAIL:", &Fields::email, nullptr},   {"URL:", "URL:", &Fields::website, nullptr},
};

const char* labelOf(const CardElement& element, F format) {
  if (format == F::VCard) return element.vCardLabel;
  if (format == F::MeCard && element.value == &Fields::email) return "EMAIL:";
  return element.cardLabel;
}

std::string elementValue(const CardElement& element, const Fields& f, Escaping e) {
  std::string value = escaped(f.*element.value, e);
  if (element.extension) value += extensionSuffix(f.*element.extension, e);
  return value;
}

void readElement(const CardElement& element, F format, std::string_view piece, Fields& f) {
  const Escaping e = escapingOf(format);
  const std::string raw = withoutLabel(piece, labelOf(element, format));
  if (element.extension)
    splitInto(raw, "P", e, f.*element.value, f.*element.extension);
  else
    f.*element.value = unescaped(raw, e);
}

std::string buildCard(F format, const Fields& f) {
  const Escaping e = escapingOf(format);
  std::string text =
      std::string(cardPrefix(format)) + "N:" + escaped(f.surname, e) + "," + escaped(f.givenName, e) + ";";
  for (const CardElement& element : kCardElements)
    text += labelOf(element, format) + elementValue(element, f, e) + ";";
  return text + ";";
}

std::string buildVCard(const Fields& f) {
  const Escaping e = Escaping::VCard;
  std::string text = "BEGIN:VCARD\r\n";
  text += "N:" + escaped(f.surname, e) + ";" + escaped(f.givenName, e) + "\r\n";
  text += "FN:" + escaped(f.givenName, e) + " " + escaped(f.surname, e) + "\r\n";
  for (const CardElement& element : kCardElements)
    text += labelOf(element, F::VCard) + elementValue(element, f, e) + "\r\n";
  return text + "END:VCARD";
}

}  // namespace

std::string buildCode2DContent(F format, const Fields& f) {
  const Escaping e = escapingOf(format);
  switch (format) {
    case F::MobileCard:
    case F::UnicomCard:
    case F::MeCard:
      return buildCard(format, f);
    case F::VCard:
      return buildVCard(f);
    case F::MobileSms:
    case F::UnicomSms:
      return std::string(smsPrefix(format)) + "SM:" + escaped(f.recipient, e) +
             ";TXT:" + escaped(f.message, e) + ";;";
    case F::WebAddress:
      return "URL:" + f.url;
    case F::Bookmark:
      return "<SOH><DLE>BOOKMARK:SUB:" + escaped(f.bookmarkTitle, e) + ";URL:" + escaped(f.bookmarkUrl, e) +
             ";;";
    case F::Mail:
      return "<SOH><DLE>MAIL:TO:" + escaped(f.mailTo, e) + ";SUB:" + escaped(f.mailSubject, e) +
             ";TXT:" + escaped(f.mailBody, e) + ";;";
    case F::WifiLogin: {
      const bool open = f.wifiSecurity == "nopass";
      std::string text = "WIFI:T:" + f.wifiSecurity + ";S:" + escaped(f.wifiSsid, e) + ";";
      if (!open) text += "P:" + escaped(f.wifiPassword, e) + ";";
      if (f.wifiHidden) text += "H:true;";
      return text + ";";
    }
    case F::Text:
      break;
  }
  return f.text;
}

bool parseCode2DContent(F format, std::string_view text, Fields& fields) {
  const Escaping e = escapingOf(format);
  Fields f = fields;
  if (format == F::VCard) {
    const std::vector<std::string_view> lines = splitPieces(text, kCrLf, e);
    if (lines.size() != 14) return false;
    splitInto(withoutLabel(lines[1], "N:"), ";", e, f.surname, f.givenName);
    for (size_t k = 0; k < std::size(kCardElements); ++k)
      readElement(kCardElements[k], format, lines[k + 3], f);
  } else {
    const std::vector<std::string_view> pieces = splitPieces(text, ";", e);
    if (pieces.size() != 12) return false;
    splitInto(withoutLabel(pieces[0], std::string(cardPrefix(format)) + "N:"), ",", e, f.surname,
              f.givenName);
    for (size_t k = 0; k < std::size(kCardElements); ++k)
      readElement(kCardElements[k], format, pieces[k + 1], f);
  }
  fields = f;
  return true;
}

bool parseSmsContent(F format, std::string_view text, Fields& fields) {
  const Escaping e = Escaping::DoCoMo;
  const std::vector<std::string_view> pieces = splitPieces(text, ";", e);
  if (pieces.size() != 3) return false;
  fields.recipient = unescaped(withoutLabel(pieces[0], std::string(smsPrefix(format)) + "SM:"), e);
  fields.message = unescaped(withoutLabel(pieces[1], "TXT:"), e);
  return true;
}

bool parseBookmarkContent(std::string_view text, Fields& fields) {
  const Escaping e = Escaping::DoCoMo;
  const std::vector<std::string_view> pieces = splitPieces(text, ";", e);
  if (pieces.size() != 3) return false;
  fields.bookmarkTitle = unescaped(withoutLabel(pieces[0], "<SOH><DLE>BOOKMARK:SUB:"), e);
  fields.bookmarkUrl = unescaped(withoutLabel(pieces[1], "URL:"), e);
  return true;
}

bool parseMailContent(std::string_view text, Fields& fields) {
  const Escaping e = Escaping::DoCoMo;
  const std::vector<std::string_view> pieces = splitPieces(text, ";", e);
  if (pieces.size() != 4) return false;
  fields.mailTo = unescaped(withoutLabel(pieces[0], "<SOH><DLE>MAIL:TO:"), e);
  fields.mailSubject = unescaped(withoutLabel(pieces[1], "SUB:"), e);
  fields.mailBody = unescaped(withoutLabel(pieces[2], "TXT:"), e);
  return true;
}

bool parseWifiContent(std::string_view text, Fields& fields) {
  const Escaping e = Escaping::Wifi;
  constexpr std::string_view kStart = "WIFI:";
  if (text.substr(0, kStart.size()) != kStart) return false;
  Fields f = fields;
  f.wifiSsid.clear();
  f.wifiPassword.clear();
  f.wifiSecurity = "nopass";
  f.wifiHidden = false;
  bool named = false;
  // The fields in any order; one the assistant has no box for is passed over.
  for (std::string_view piece : splitPieces(text.substr(kStart.size()), ";", e)) {
    const std::string_view label = piece.substr(0, 2);
    const std::string value = unescaped(piece.substr(std::min<size_t>(2, piece.size())), e);
    if (label == "S:") {
      f.wifiSsid = value;
      named = true;
    } else if (label == "P:") {
      f.wifiPassword = value;
    } else if (label == "T:") {
      f.wifiSecurity = value.empty() ? "nopass" : value;
    } else if (label == "H:") {
      f.wifiHidden = value == "true";
    }
  }
  if (!named) return false;
  fields = f;
  return true;
}

bool readCode2DContent(F format, std::string_view text, Fields& fields) {
  switch (format) {
    case F::Text:
      fields.text = std::string(text);
      return true;
    case F::MobileCard:
    case F::UnicomCard:
    case F::MeCard:
    case F::VCard:
      return parseCode2DContent(format, text, fields);
    case F::MobileSms:
    case F::UnicomSms:
      return parseSmsContent(format, text, fields);
    case F::WebAddress: {
      if (findUnit(text, "URL:") == std::string_view::npos) return false;
      fields.url = withoutLabel(text, "URL:");
      return true;
    }
    case F::Bookmark:
      return parseBookmarkContent(text, fields);
    case F::Mail:
      return parseMailContent(text, fields);
    case F::WifiLogin:
      return parseWifiContent(text, fields);
  }
  return false;
}

}  // namespace qb::barcode_ui
