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

}  // namespace qb::barcode
