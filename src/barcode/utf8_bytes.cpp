#include "barcode/utf8_bytes.h"

#include "platform/text.h"

namespace qb::barcode {

std::string toUtf8Bytes(std::string_view gbkText) {
  // The text ends at its first zero byte, as a C text would.
  const std::string_view text = gbkText.substr(0, gbkText.find('\0'));
  if (text.empty()) return {};
  std::string bytes = platform::gbkToUtf8(text);
  bytes.push_back('\0');
  return bytes;
}

std::string encoderTextBytes(std::string_view gbkText, int utf8Flag) {
  if (utf8Flag == 0) return std::string(gbkText);
  std::string utf8 = toUtf8Bytes(gbkText);
  if (!utf8.empty()) utf8.pop_back();
  return utf8;
}

}  // namespace qb::barcode
