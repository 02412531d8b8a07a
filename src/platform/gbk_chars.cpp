#include "platform/gbk_chars.h"

namespace qb::platform {

int countCharacters(std::string_view text) {
  int count = 0;
  size_t p = 0;
  while (p < text.size()) {
    const size_t width = characterLength(text, p);
    if (p + width > text.size()) break;  // lone lead byte at the end
    p += width;
    ++count;
  }
  return count;
}

std::vector<std::string_view> splitCharacters(std::string_view text) {
  std::vector<std::string_view> characters;
  size_t p = 0;
  while (p < text.size()) {
    const size_t width = characterLength(text, p);
    if (p + width > text.size()) break;  // lone lead byte at the end
    characters.push_back(text.substr(p, width));
    p += width;
  }
  return characters;
}

std::string midCharacters(std::string_view text, int start, int n) {
  std::string out;
  int number = 0;
  int taken = 0;
  size_t p = 0;
  while (p < text.size()) {
    size_t width = characterLength(text, p);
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

std::string toHalfWidth(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t p = 0;
  while (p < text.size()) {
    unsigned char lead = static_cast<unsigned char>(text[p]);
    if (!isLeadByte(lead) || p + 1 >= text.size()) {
      out.push_back(text[p++]);
      continue;
    }
    if (const size_t width = characterLength(text, p); width != 2) {
      out.append(text.substr(p, width));
      p += width;
      continue;
    }
    unsigned char trail = static_cast<unsigned char>(text[p + 1]);
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFD && trail != 0xA4) {
      out.push_back(static_cast<char>(trail - 0x80));
    } else if (lead == 0xA1 && trail == 0xA1) {
      out.push_back(' ');
    } else {
      out.append(text.substr(p, 2));
    }
    p += 2;
  }
  return out;
}

namespace {

// The text with the ASCII letters first … first+25 moved to the other case;
// the trail bytes of a character of several bytes are skipped, since GBK
// trail bytes include the ASCII letters.
std::string shiftAsciiLetters(std::string_view text, char first, char other) {
  std::string shifted(text);
  for (std::size_t i = 0; i < shifted.size(); i += characterLength(text, i)) {
    const unsigned char byte = static_cast<unsigned char>(shifted[i]);
    if (byte >= first && byte <= first + 25) shifted[i] = static_cast<char>(byte - first + other);
  }
  return shifted;
}

}  // namespace

std::string toUpperAscii(std::string_view text) { return shiftAsciiLetters(text, 'a', 'A'); }

std::string toLowerAscii(std::string_view text) { return shiftAsciiLetters(text, 'A', 'a'); }

}  // namespace qb::platform
