#include "data/db/text_encoding.h"

#include <QByteArrayView>
#include <algorithm>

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

}  // namespace

std::string detectCodePage(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return "65001";
  if (bytes.starts_with("\xFF\xFE")) return "1200";
  if (bytes.starts_with("\xFE\xFF")) return "1201";
  if (unmarkedUtf8(bytes)) return "65001";
  return "936";
}

std::size_t byteOrderMarkLength(std::string_view bytes, std::string_view codePage) {
  if (codePage == "65001") return bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  if (codePage == "1200" || codePage == "1201") return std::min<std::size_t>(2, bytes.size());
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
