#include "barcode/twod/maxicode_request.h"

#include <algorithm>

#include "barcode/twod/maxicode_code_sets.h"
#include "barcode/twod/maxicode_countries.h"
#include "platform/ascii_chars.h"

namespace qb::barcode {
namespace {

using platform::isAsciiDigit;

bool allDigitsOrBlanks(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return isAsciiDigit(c) || c == ' '; });
}

// The refusal messages, by field.
constexpr const char* kBadMode = "MaxiCode 模式只能是 2 到 6 之间的一位数字！";
constexpr const char* kBadPostalLength = "邮政编码应为 1 到 9 个字符！";
constexpr const char* kBadPostalMode2 = "模式 2 的邮政编码只能是 1 到 9 位数字！";
constexpr const char* kBadPostalMode3 =
    "模式 3 的邮政编码最多 6 个字符，只能是大写字母、数字、空格或 MaxiCode A 字符集的符号！";
constexpr const char* kBadPostal = "邮政编码应为 1 到 9 位数字，或最多 6 个字符！";
constexpr const char* kBadCountry = "国家码应为 1 到 3 位数字（ISO 3166 数字代码），或国家表中的英文国名！";
constexpr const char* kBadServiceClass = "服务等级应为 1 到 3 位数字！";
constexpr const char* kTextTooLong = "MaxiCode 的信息不能超过 255 个字符！";

// The message of the postal code's check, or nullptr when it passes.
const char* checkPostalCode(std::string_view code, int mode, MaxiCodeFields& fields) {
  if (code.empty() || code.size() > 9) return kBadPostalLength;
  if (mode == 2) {
    // The digits first, then nothing but blanks.
    size_t digits = 0;
    while (digits < code.size() && isAsciiDigit(code[digits])) ++digits;
    if (digits == 0 || code.find_first_not_of(' ', digits) != std::string_view::npos) return kBadPostalMode2;
    fields.postalDigits = static_cast<int>(digits);
    fields.postalNumber = std::stoi(std::string(code.substr(0, digits)));
  } else if (mode == 3) {
    if (code.size() > 6) return kBadPostalMode3;
    for (char c : code)
      if (!(maxiCodeSets(static_cast<unsigned char>(c)) & kMaxiCodeSetA)) return kBadPostalMode3;
  } else if (!allDigitsOrBlanks(code) && code.size() > 6) {
    return kBadPostal;
  }
  fields.postalCode = std::string(code) + std::string(9 - code.size(), ' ');
  return nullptr;
}

bool checkCountry(const std::string& country, MaxiCodeFields& fields) {
  if (country.empty()) return false;
  if (platform::isAsciiLetter(country[0])) {
    for (const MaxiCodeCountry& entry : maxiCodeCountries())
      if (country == entry.name) return fields.country = entry.code, true;
    return false;
  }
  if (country.size() > 3 || !std::all_of(country.begin(), country.end(), isAsciiDigit)) return false;
  fields.country = std::stoi(country);
  return true;
}

bool checkServiceClass(const std::string& service, MaxiCodeFields& fields) {
  if (service.empty() || service.size() > 3 || !allDigitsOrBlanks(service)) return false;
  std::string digits;
  std::copy_if(service.begin(), service.end(), std::back_inserter(digits), isAsciiDigit);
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

std::variant<MaxiCodeFields, MaxiCodeRefusal> readMaxiCodeRequest(const MaxiCodeRequest& request) {
  using F = MaxiCodeField;
  MaxiCodeFields fields;
  if (request.mode.size() != 1 || request.mode[0] < '2' || request.mode[0] > '6')
    return MaxiCodeRefusal{F::Mode, kBadMode};
  fields.mode = request.mode[0] - '0';
  if (const char* refused = checkPostalCode(request.postalCode, fields.mode, fields))
    return MaxiCodeRefusal{F::PostalCode, refused};
  if (!checkCountry(request.country, fields)) return MaxiCodeRefusal{F::Country, kBadCountry};
  if (!checkServiceClass(request.serviceClass, fields))
    return MaxiCodeRefusal{F::ServiceClass, kBadServiceClass};
  for (const std::string* optional : {&request.primaryText, &request.message, &request.structuredMessage})
    if (optional->size() >= 256) return MaxiCodeRefusal{F::Message, kTextTooLong};
  fields.message = replaceMaxiCodeEscapes(request.message);
  return fields;
}

std::optional<MaxiCodeFields> checkMaxiCodeRequest(const MaxiCodeRequest& request) {
  std::variant<MaxiCodeFields, MaxiCodeRefusal> read = readMaxiCodeRequest(request);
  if (auto* fields = std::get_if<MaxiCodeFields>(&read)) return std::move(*fields);
  return std::nullopt;
}

}  // namespace qb::barcode
