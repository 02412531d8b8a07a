#include "platform/gdi/pdf_syntax.h"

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
    // The digits of a whole number of thousandths, written from the last
    // one back: what the fixed-point form below writes, without formatting
    // a double (a page says some hundred thousand numbers).
    const int64_t m = roundedHalfAway(scaled);
    uint64_t whole = m < 0 ? 0 - static_cast<uint64_t>(m) : static_cast<uint64_t>(m);
    auto fraction = static_cast<unsigned>(whole % 1000);
    whole /= 1000;
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    char* at = end;
    *--at = ' ';
    if (fraction != 0) {
      int digits = 3;
      for (; fraction % 10 == 0; fraction /= 10) --digits;
      for (; digits > 0; --digits, fraction /= 10) *--at = static_cast<char>('0' + fraction % 10);
      *--at = '.';
    }
    do {
      *--at = static_cast<char>('0' + whole % 10);
      whole /= 10;
    } while (whole != 0);
    if (m < 0) *--at = '-';
    appendChars(out, at, end);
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
