#include "platform/gbk_chars.h"

namespace qb::platform {

int countCharacters(std::string_view text) {
  int count = 0;
  size_t p = 0;
  while (p < text.size()) {
    if (isLeadByte(static_cast<unsigned char>(text[p]))) {
      if (p + 1 >= text.size()) break;  // lone lead byte at the end
      p += 2;
    } else {
      p += 1;
    }
    ++count;
  }
  return count;
}

std::string midCharacters(std::string_view text, int start, int n) {
  std::string out;
  int number = 0;
  int taken = 0;
  size_t p = 0;
  while (p < text.size()) {
    size_t width = isLeadByte(static_cast<unsigned char>(text[p])) ? 2 : 1;
    if (p + width > text.size()) width = text.size() - p;  // lone lead byte is taken alone
    ++number;
    if (number >= start) {
      out.append(text.substr(p, width));
      if (n > 0 && ++taken >= n) break;
    }
    p += width;
  }
  return out;
}

}  // namespace qb::platform
