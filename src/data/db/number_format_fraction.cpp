// Fractions of number sections: "# ?/?" writes 1.5 as 1 1/2, "?/?" as 3/2,
// "# ??/16" in sixteenths. A free denominator is the nearest fraction whose
// denominator has at most as many digits as its placeholders.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "data/db/number_format_digits.h"

namespace qb::data::db {

namespace {

using Kind = FormatToken::Kind;
using Role = ShownPiece::Role;
constexpr std::size_t kNone = std::string::npos;

struct FractionLayout {
  std::vector<std::size_t> whole, numerator, denominator;  // digit placeholders
  std::size_t slash = kNone;
  std::size_t end = 0;     // the first token after the denominator
  std::int64_t fixed = 0;  // a written denominator (# ?/8)
  std::string rest;        // what the literal of a written denominator holds after it
};

bool isDigitToken(const std::vector<FormatToken>& t, std::size_t i) {
  return i < t.size() && t[i].kind == Kind::Digit;
}

// The denominator after the bar: placeholders, or digits written out (a
// literal 1-9 and perhaps 0 placeholders after it: "/100").
bool readDenominator(const std::vector<FormatToken>& t, FractionLayout& f) {
  std::size_t i = f.slash + 1;
  if (i < t.size() && t[i].kind == Kind::Literal && t[i].text[0] >= '1' && t[i].text[0] <= '9') {
    const std::string& text = t[i].text;
    const std::size_t length = std::min(text.find_first_not_of("0123456789"), text.size());
    std::string digits = text.substr(0, length);
    f.rest = text.substr(length);
    for (++i; f.rest.empty() && isDigitToken(t, i) && t[i].text == "0"; ++i) digits += '0';
    constexpr std::size_t kMostDigits = 6;
    if (digits.size() > kMostDigits) return false;
    f.fixed = std::stoll(digits);
    f.end = i;
    return true;
  }
  for (; isDigitToken(t, i); ++i) f.denominator.push_back(i);
  f.end = i;
  return !f.denominator.empty();
}

std::optional<FractionLayout> fractionLayout(const std::vector<FormatToken>& t) {
  FractionLayout f;
  for (std::size_t i = 0; i < t.size() && f.slash == kNone; ++i)
    if (t[i].kind == Kind::Slash && i > 0 && t[i - 1].kind == Kind::Digit) f.slash = i;
  if (f.slash == kNone) return std::nullopt;
  std::size_t first = f.slash;
  while (first > 0 && t[first - 1].kind == Kind::Digit) --first;
  for (std::size_t i = first; i < f.slash; ++i) f.numerator.push_back(i);
  for (std::size_t i = 0; i < first; ++i)
    if (t[i].kind == Kind::Digit) f.whole.push_back(i);
  if (!readDenominator(t, f)) return std::nullopt;
  return f;
}

struct Fraction {
  std::int64_t numerator = 0, denominator = 1;
};

// The fraction nearest to x >= 0 whose denominator is at most `most`: the
// denominator of the last convergent of x's continued fraction within the
// bound, or of the best semiconvergent after it; the numerator the nearest
// for that denominator.
Fraction nearestFraction(double x, std::int64_t most) {
  auto nearest = [x](std::int64_t q) { return Fraction{std::llround(x * double(q)), q}; };
  auto error = [x](const Fraction& f) { return std::fabs(x - double(f.numerator) / double(f.denominator)); };
  std::int64_t q0 = 0, q1 = 1;  // the denominators of the last two convergents
  double r = x - std::floor(x);
  constexpr int kMostTerms = 64;
  for (int term = 0; term < kMostTerms && r != 0.0; ++term) {
    r = 1.0 / r;
    const double a = std::floor(r);
    if (a * double(q1) + double(q0) > double(most)) {
      const Fraction semi = nearest((most - q0) / q1 * q1 + q0), last = nearest(q1);
      return error(semi) < error(last) ? semi : last;
    }
    q0 = std::exchange(q1, std::int64_t(a) * q1 + q0);
    r -= a;
  }
  return nearest(q1);
}

// The digits of n in placeholders: missing ones on the left (the
// numerator) or on the right (the denominator) as 0 shows "0", ? a blank
// and # nothing.
std::string padded(const std::vector<FormatToken>& t, const std::vector<std::size_t>& places,
                   std::string digits, bool left) {
  for (std::size_t k = digits.size(); k < places.size(); ++k) {
    const char place = t[places[left ? places.size() - 1 - k : k]].text[0];
    const std::string fill = place == '0' ? "0" : place == '?' ? " " : "";
    digits = left ? fill + digits : digits + fill;
  }
  return digits;
}

// The characters the fraction takes (its blanks when it shows nothing):
// what stands between the whole number and the bar, the bar, the
// denominator.
std::size_t fractionWidth(const std::vector<FormatToken>& t, const FractionLayout& f) {
  std::size_t width = 1 + (f.fixed ? std::to_string(f.fixed).size() : f.denominator.size());
  for (std::size_t i = f.whole.back() + 1; i < f.slash; ++i)
    width += t[i].kind == Kind::Literal ? t[i].text.size() : 1;
  return width;
}

}  // namespace

std::optional<ShownText> formatFraction(double magnitude, const FormatSection& section, bool& nonZero) {
  const std::vector<FormatToken>& t = section.tokens;
  const std::optional<FractionLayout> found = fractionLayout(t);
  if (!found) return std::nullopt;
  const FractionLayout& f = *found;
  constexpr double kMostFraction = 1e12;  // its numerators stay within 64 bits
  if (magnitude >= kMostFraction) {
    nonZero = true;
    return generalNumber(magnitude);
  }
  const bool mixed = !f.whole.empty();
  double whole = mixed ? std::floor(magnitude) : 0.0;
  const double part = magnitude - whole;
  constexpr double kMostDenominator[] = {1, 9, 99, 999, 9999, 99999, 999999};
  Fraction q =
      f.fixed ? Fraction{std::llround(part * double(f.fixed)), f.fixed}
              : nearestFraction(
                    part, std::int64_t(kMostDenominator[std::min<std::size_t>(f.denominator.size(), 6)]));
  if (mixed && q.numerator == q.denominator) whole += 1.0, q.numerator = 0;
  nonZero = whole != 0.0 || q.numerator != 0;
  std::string wholeDigits =
      whole == 0.0 ? (q.numerator == 0 ? "0" : "") : std::to_string(std::int64_t(whole));
  ShownText out;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (mixed && i == f.whole.back() + 1 && q.numerator == 0) {
      out.literal(std::string(fractionWidth(t, f), ' ') + f.rest);  // a whole number: blanks for the fraction
      i = f.end - 1;
    } else if (mixed && i == f.whole.back()) {
      out.add(Role::Number, padded(t, f.whole, wholeDigits, true));
    } else if (i == f.numerator.front()) {
      out.add(Role::Number, padded(t, f.numerator, std::to_string(q.numerator), true));
      i = f.slash - 1;
    } else if (i == f.slash) {
      out.literal("/");
      out.add(Role::Number, f.fixed ? std::to_string(f.fixed)
                                    : padded(t, f.denominator, std::to_string(q.denominator), false));
      out.literal(f.rest);
      i = f.end - 1;
    } else if (t[i].kind == Kind::Literal || t[i].kind == Kind::Percent || t[i].kind == Kind::Point) {
      out.literal(t[i].text);
    }
  }
  return out;
}

}  // namespace qb::data::db
