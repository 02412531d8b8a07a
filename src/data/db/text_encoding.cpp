#include "data/db/text_encoding.h"

#include <QByteArrayView>
#include <QChar>
#include <algorithm>
#include <optional>

#include "platform/text.h"

namespace qb::data::db {

namespace {

constexpr char16_t kReplacementUnit = 0xFFFD;

std::string utf16BytesToGbk(std::string_view bytes, bool bigEndian) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    units.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
  }
  // A last byte without its partner is no character either.
  if (bytes.size() % 2 != 0) units.push_back(kReplacementUnit);
  return platform::utf16ToGbk(units);
}

// Text written on Linux carries no mark: it is UTF-8 when every byte fits
// that form and some character takes more than one byte (plain ASCII reads
// the same either way, and GBK text is almost never valid UTF-8).
bool unmarkedUtf8(std::string_view bytes) {
  const bool multiByte = std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
  return multiByte && QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8();
}

bool isUtf16(std::string_view codePage) { return codePage == "1200" || codePage == "1201"; }

// Whether the bytes read as UTF-16 text of the one order: whole code
// units, no NUL character, every surrogate in its pair, and lines or
// Latin text: a line break, or ASCII in half the units at least (a GBK file
// with a stray NUL byte has neither).
bool readsAsUtf16(std::string_view bytes, bool bigEndian) {
  if (bytes.size() % 2 != 0) return false;
  bool highBefore = false, lineBreak = false;
  std::size_t ascii = 0;
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    const char16_t unit = static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    const bool high = QChar::isHighSurrogate(unit), low = QChar::isLowSurrogate(unit);
    if (unit == 0 || low != highBefore || (highBefore && high)) return false;
    highBefore = high;
    lineBreak = lineBreak || unit == u'\n' || unit == u'\r';
    ascii += unit < 0x80 ? 1 : 0;
  }
  return !highBefore && (lineBreak || ascii * 2 >= bytes.size() / 2);
}

// Spreadsheets and Windows tools write UTF-16 without a mark as well. GBK
// and UTF-8 text holds no NUL byte, while every line break, separator and
// digit of UTF-16 text holds one, in the high byte of its unit: the order
// whose high bytes hold more of them, when the whole file reads in it.
std::optional<bool> unmarkedUtf16BigEndian(std::string_view bytes) {
  std::size_t even = 0, odd = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\0') ++(i % 2 == 0 ? even : odd);
  if (even == odd) return std::nullopt;
  const bool bigEndian = even > odd;
  if (!readsAsUtf16(bytes, bigEndian)) return std::nullopt;
  return bigEndian;
}

}  // namespace

std::string detectCodePage(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return "65001";
  if (bytes.starts_with("\xFF\xFE")) return "1200";
  if (bytes.starts_with("\xFE\xFF")) return "1201";
  if (const std::optional<bool> bigEndian = unmarkedUtf16BigEndian(bytes))
    return *bigEndian ? "1201" : "1200";
  if (unmarkedUtf8(bytes)) return "65001";
  return "936";
}

bool readsAsText(std::string_view bytes, std::string_view codePage) {
  return isUtf16(codePage) || bytes.find('\0') == std::string_view::npos;
}

std::size_t byteOrderMarkLength(std::string_view bytes, std::string_view codePage) {
  if (codePage == "65001") return bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  if (codePage == "1200") return bytes.starts_with("\xFF\xFE") ? 2 : 0;
  if (codePage == "1201") return bytes.starts_with("\xFE\xFF") ? 2 : 0;
  return 0;
}

std::string decodeUnmarkedToGbk(std::string_view bytes, std::string_view codePage) {
  if (codePage == "65001") return platform::utf8ToGbk(bytes);
  if (codePage == "1200") return utf16BytesToGbk(bytes, false);
  if (codePage == "1201") return utf16BytesToGbk(bytes, true);
  return std::string(bytes);
}

std::string decodeToGbk(std::string_view bytes, std::string_view codePage) {
  return decodeUnmarkedToGbk(bytes.substr(byteOrderMarkLength(bytes, codePage)), codePage);
}

}  // namespace qb::data::db
