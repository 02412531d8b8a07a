#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace qb::platform {

int32_t truncToInt(double value) {
  if (std::isnan(value)) return 0;
  double t = std::trunc(value);
  if (t >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (t <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(t);
}

double roundHalfAway(double value, int decimals) {
  double scale = std::pow(10.0, decimals);
  double scaled = value * scale;
  double magnitude = std::fabs(scaled) + 1e-12 * std::max(1.0, std::fabs(scaled));
  double whole = std::floor(magnitude);
  if (magnitude - whole >= 0.5) whole += 1.0;
  return std::copysign(whole, value) / scale;
}

namespace {

// Reads one digit at text[i], ASCII or full-width (U+FF10..FF19 in GBK: A3 B0..A3 B9).
int digitAt(std::string_view text, size_t i, size_t* width) {
  unsigned char c = static_cast<unsigned char>(text[i]);
  if (c >= '0' && c <= '9') { *width = 1; return c - '0'; }
  if (c == 0xA3 && i + 1 < text.size()) {
    unsigned char d = static_cast<unsigned char>(text[i + 1]);
    if (d >= 0xB0 && d <= 0xB9) { *width = 2; return d - 0xB0; }
  }
  return -1;
}

}  // namespace

double leadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
  std::string ascii;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ascii += text[i++];
  size_t w = 0;
  bool digits = false;
  for (int d; i < text.size() && (d = digitAt(text, i, &w)) >= 0; i += w) { ascii += char('0' + d); digits = true; }
  if (i < text.size() && text[i] == '.') {
    ascii += text[i++];
    for (int d; i < text.size() && (d = digitAt(text, i, &w)) >= 0; i += w) { ascii += char('0' + d); digits = true; }
  }
  if (!digits) return 0.0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::string exponent = "e";
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    bool expDigits = false;
    for (int d; j < text.size() && (d = digitAt(text, j, &w)) >= 0; j += w) { exponent += char('0' + d); expDigits = true; }
    if (expDigits) ascii += exponent;
  }
  double result = 0.0;
  std::from_chars(ascii.data() + (ascii[0] == '+' ? 1 : 0), ascii.data() + ascii.size(), result);
  return result;
}

std::string formatG(double value, int precision) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
  return std::string(buffer, result.ptr);
}

std::string formatGThreeDigitExponent(double value, int precision) {
  std::string text = formatG(value, precision);
  size_t e = text.find('e');
  if (e == std::string::npos || e + 1 >= text.size()) return text;
  size_t digits = e + 2;  // after the sign
  while (text.size() - digits < 3) text.insert(digits, 1, '0');
  return text;
}

}  // namespace qb::platform
