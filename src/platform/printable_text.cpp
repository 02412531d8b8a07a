#include "platform/printable_text.h"

#include <cstdio>

namespace qb::platform {

namespace {

std::string hexEscape(const char* form, unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, form, value);
  return text;
}

// The length of the valid UTF-8 character at `at`; 0 when none starts there.
std::size_t characterLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(at);
  std::size_t length = 0;
  unsigned lowest = 0x80, highest = 0xBF;  // the first continuation byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) lowest = 0xA0;
    if (lead == 0xED) highest = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) lowest = 0x90;
    if (lead == 0xF4) highest = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < lowest || byte(at + 1) > highest) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  return length;
}

}  // namespace

std::string printableText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[at]);
    if (c == '\n' || c == '\r' || c == '\t') {
      out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : "\\t";
      ++at;
    } else if (c < 0x20 || c == 0x7F) {
      out += hexEscape("\\x%02X", c);
      ++at;
    } else if (c < 0x80) {
      out += static_cast<char>(c);
      ++at;
    } else if (const std::size_t length = characterLength(utf8, at); length == 0) {
      out += hexEscape("\\x%02X", c);
      ++at;
    } else if (length == 2 && c == 0xC2 && static_cast<unsigned char>(utf8[at + 1]) <= 0x9F) {
      out += hexEscape("\\u%04X", static_cast<unsigned char>(utf8[at + 1]));
      at += 2;
    } else {
      out.append(utf8.substr(at, length));
      at += length;
    }
  }
  return out;
}

}  // namespace qb::platform
