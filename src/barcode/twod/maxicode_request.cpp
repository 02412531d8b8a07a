#include "barcode/twod/maxicode_request.h"

#include <algorithm>

#include "barcode/twod/maxicode_code_sets.h"
#include "barcode/twod/maxicode_countries.h"
#include "platform/ascii_chars.h"

namespace qb::barcode {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool allDigitsOrBlanks(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || c == ' '; });
}

bool checkPostalCode(std::string_view code, int mode, MaxiCodeFields& fields) {
  if (code.empty() || code.size() > 9) return false;
  if (!allDigitsOrBlanks(code.substr(0, 9)) && code.size() > 6) return false;
  fields.postalCode = std::string(code) + std::string(9 - code.size(), ' ');
  if (mode == 2) {
    // The digits first, then nothing but blanks.
    size_t digits = 0;
    while (digits < code.size() && isDigit(code[digits])) ++digits;
    if (digits == 0 || code.find_first_not_of(' ', digits) != std::string_view::npos) return false;
    fields.postalDigits = static_cast<int>(digits);
    fields.postalNumber = std::stoi(std::string(code.substr(0, digits)));
  }
  if (mode == 3) {
    if (code.size() > 6) return false;
    for (char c : code)
      if (!(maxiCodeSets(static_cast<unsigned char>(c)) & kMaxiCodeSetA)) return false;
  }
  return true;
}

bool checkCountry(const std::string& country, MaxiCodeFields& fields) {
  if (country.empty()) return false;
  if (platform::isAsciiLetter(country[0])) {
    for (const MaxiCodeCountry& entry : maxiCodeCountries())
      if (country == entry.name) return fields.country = entry.code, true;
    return false;
  }
  if (country.size() > 3 || !std::all_of(country.begin(), country.end(), isDigit)) return false;
  fields.country = std::stoi(country);
  return true;
}

bool checkServiceClass(const std::string& service, MaxiCodeFields& fields) {
  if (service.empty() || service.size() > 3 || !allDigitsOrBlanks(service)) return false;
  std::string digits;
  std::copy_if(service.begin(), service.end(), std::back_inserter(digits), isDigit);
  fields.serviceClass = digits.empty() ? 0 : std::stoi(digits);
  return true;
}

}  // namespace

std::string replaceMaxiCodeEscapes(std::string_view message) {
  static const std::pair<std::string_view, std::string_view> kEscapes[] = {
      {"\\LF", "\n"},    {"\\CR", "\r"},   {"\\BS", "\\"},   {"\\NL", "\r\n"},
      {"\\EOT", "\x04"}, {"\\GS", "\x1d"}, {"\\FS", "\x1c"}, {"\\RS", "\x1e"},
  };
  std::string out;
  for (size_t i = 0; i < message.size();) {
    bool replaced = false;
    for (const auto& [escape, replacement] : kEscapes) {
      if (message.substr(i, escape.size()) == escape) {
        out += replacement;
        i += escape.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += message[i++];
  }
  return out;
}

std::optional<MaxiCodeFields> checkMaxiCodeRequest(const MaxiCodeRequest& request) {
  MaxiCodeFields fields;
  if (request.mode.size() != 1 || request.mode[0] < '2' || request.mode[0] > '6') return std::nullopt;
  fields.mode = request.mode[0] - '0';
  if (!checkPostalCode(request.postalCode, fields.mode, fields)) return std::nullopt;
  if (!checkCountry(request.country, fields)) return std::nullopt;
  if (!checkServiceClass(request.serviceClass, fields)) return std::nullopt;
  for (const std::string* optional : {&request.primaryText, &request.message, &request.structuredMessage})
    if (optional->size() >= 256) return std::nullopt;
  fields.message = replaceMaxiCodeEscapes(request.message);
  return fields;
}

}  // namespace qb::barcode
