#include "platform/gdi/pdf/pdf_syntax.h"

#include <charconv>
#include <cmath>

namespace qb::platform::gdi::pdf {
namespace {

// Appends [begin, end) of a local buffer: by its length, which copies at
// once, where a pair of pointers takes the string's general replace.
void appendChars(std::string& out, const char* begin, const char* end) {
  out.append(begin, static_cast<size_t>(end - begin));
}

}  // namespace

void integer(std::string& out, int64_t value) {
  char buffer[24];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  *end++ = ' ';
  appendChars(out, buffer, end);
}

namespace {

// x rounded to a whole number, halves away from zero, for |x| < 2^52: what
// std::round gives, without a call.
int64_t roundedHalfAway(double x) {
  const auto whole = static_cast<int64_t>(x);
  const double rest = x - static_cast<double>(whole);  // exact below 2^52
  if (rest >= 0.5) return whole + 1;
  if (rest <= -0.5) return whole - 1;
  return whole;
}

}  // namespace

void number(std::string& out, double value) {
  const double scaled = value * 1000.0;
  if (std::fabs(scaled) < 1e15) {
    // The digits of a whole number of thousandths: what the fixed-point
    // form below writes, without formatting a double.
    const int64_t m = roundedHalfAway(scaled);
    const int64_t whole = m / 1000;
    int64_t fraction = m % 1000;
    char buffer[32];
    char* end = buffer;
    if (m < 0 && whole == 0) *end++ = '-';
    end = std::to_chars(end, buffer + sizeof buffer, whole).ptr;
    if (fraction != 0) {
      if (fraction < 0) fraction = -fraction;
      *end++ = '.';
      for (int64_t unit = 100; unit > 0 && fraction > 0; unit /= 10) {
        *end++ = static_cast<char>('0' + fraction / unit);
        fraction %= unit;
      }
    }
    *end++ = ' ';
    appendChars(out, buffer, end);
    return;
  }
  const double rounded = std::round(scaled) / 1000.0;
  if (!std::isfinite(rounded)) return integer(out, 0);
  if (rounded == std::floor(rounded) && std::fabs(rounded) < 1e15)
    return integer(out, static_cast<int64_t>(rounded));
  char buffer[40];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 3).ptr;
  while (end[-1] == '0') --end;
  appendChars(out, buffer, end);
  out += ' ';
}

void reference(std::string& out, int object) {
  integer(out, object);
  out += "0 R ";
}

void hex16(std::string& out, uint16_t unit) {
  static const char digits[] = "0123456789ABCDEF";
  for (int shift = 12; shift >= 0; shift -= 4) out += digits[(unit >> shift) & 0xF];
}

void textString(std::string& out, const QString& text) {
  out += "<FEFF";
  for (QChar c : text) hex16(out, c.unicode());
  out += "> ";
}

}  // namespace qb::platform::gdi::pdf
