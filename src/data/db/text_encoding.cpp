#include "data/db/text_encoding.h"

#include "platform/text.h"

namespace qb::data::db {

namespace {

std::string utf16BytesToGbk(std::string_view bytes, bool bigEndian) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    units.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
  }
  return platform::utf16ToGbk(units);
}

}  // namespace

std::string detectCodePage(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return "65001";
  if (bytes.starts_with("\xFF\xFE")) return "1200";
  if (bytes.starts_with("\xFE\xFF")) return "1201";
  return "936";
}

std::string decodeToGbk(std::string_view bytes, std::string_view codePage) {
  if (codePage == "65001") return platform::utf8ToGbk(bytes.substr(3));
  if (codePage == "1200") return utf16BytesToGbk(bytes.substr(2), false);
  if (codePage == "1201") return utf16BytesToGbk(bytes.substr(2), true);
  return std::string(bytes);
}

}  // namespace qb::data::db
