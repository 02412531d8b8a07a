#include "platform/numbers.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/gbk_chars.h"

namespace qb::platform {
namespace {

constexpr double kRoundingNudge = 1e-12;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

size_t skipBlanks(std::string_view text, size_t i) {
  while (i < text.size() && isBlank(text[i])) ++i;
  return i;
}

size_t skipDigits(std::string_view text, size_t i) {
  while (i < text.size() && isDigit(text[i])) ++i;
  return i;
}

// The length of the longest decimal number at the start of `text`
// (sign, digits, point, digits, exponent); 0 when it holds no digit.
size_t decimalNumberLength(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t integerEnd = skipDigits(text, i);
  bool digits = integerEnd > i;
  i = integerEnd;
  if (i < text.size() && text[i] == '.') {
    size_t fractionEnd = skipDigits(text, i + 1);
    digits = digits || fractionEnd > i + 1;
    i = fractionEnd;
  }
  if (!digits) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    size_t exponentEnd = skipDigits(text, j);
    if (exponentEnd > j) i = exponentEnd;
  }
  return i;
}

// strtod in the C locale, whatever setlocale chose for the process; `end`
// receives the first character after the number.
double parseCDecimal(const std::string& number, const char** end = nullptr) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  char* stop = nullptr;
  const double value = strtod_l(number.c_str(), &stop, cLocale);
  if (end) *end = stop;
  return value;
}

}  // namespace

int32_t truncToIntSaturating(double value) {
  if (std::isnan(value)) return 0;
  double t = std::trunc(value);
  if (t >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
    return std::numeric_limits<int32_t>::max();
  }
  if (t <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
    return std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(t);
}

double roundHalfAway(double value, int decimals) {
  if (value == 0.0 || !std::isfinite(value)) return value;
  double magnitude = std::fabs(value);
  double scale = std::pow(10.0, std::abs(decimals));
  double scaled = (decimals >= 0 ? magnitude * scale : magnitude / scale) + kRoundingNudge;
  double whole = std::floor(scaled);
  if (scaled - whole >= 0.5) whole += 1.0;
  double rounded = decimals >= 0 ? whole / scale : whole * scale;
  return std::copysign(rounded, value);
}

double leadingNumber(std::string_view text) {
  std::string ascii = toHalfWidth(text);
  std::string_view rest(ascii);
  rest.remove_prefix(skipBlanks(rest, 0));
  size_t length = decimalNumberLength(rest);
  if (length == 0) return 0.0;
  return parseCDecimal(std::string(rest.substr(0, length)));
}

int32_t leadingInteger(std::string_view text) {
  std::string ascii = toHalfWidth(text);
  size_t i = skipBlanks(ascii, 0);
  bool negative = false;
  if (i < ascii.size() && (ascii[i] == '+' || ascii[i] == '-')) negative = ascii[i++] == '-';
  int64_t magnitude = 0;
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  for (; i < ascii.size() && isDigit(ascii[i]); ++i) {
    magnitude = std::min(kLimit, magnitude * 10 + (ascii[i] - '0'));
  }
  int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

double decimalValue(std::string_view text) { return parseCDecimal(std::string(text)); }

std::optional<double> wholeDecimalValue(std::string_view text) {
  if (text.empty() || isBlank(text[0])) return std::nullopt;
  const std::string number(text);
  const char* end = nullptr;
  errno = 0;
  const double value = parseCDecimal(number, &end);
  if (errno != 0 || end != number.c_str() + number.size()) return std::nullopt;
  return value;
}

std::string formatFixed(double value, int decimals) {
  // Wide enough for the largest double written with every decimal asked for.
  char buffer[std::numeric_limits<double>::max_exponent10 + 2 + 64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                              std::clamp(decimals, 0, 60));
  return std::string(buffer, result.ptr);
}

std::string formatG(double value, int precision) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                              std::max(precision, 1));
  std::string text(buffer, result.ptr);
  // to_chars writes at least two exponent digits; the stored form has three.
  size_t e = text.find('e');
  if (e != std::string::npos) {
    size_t digits = text.size() - (e + 2);
    if (digits < 3) text.insert(e + 2, 3 - digits, '0');
  }
  return text;
}

}  // namespace qb::platform
