#include "data/db/number_format_digits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>

#include "data/db/number_format.h"
#include "platform/numbers.h"

namespace qb::data::db {

namespace {

using Kind = FormatToken::Kind;
using Role = ShownPiece::Role;
constexpr std::size_t kNone = std::string::npos;
constexpr double kMostPlaced = 1e300;        // a number written out in placeholders
constexpr double kLeastScientific = 1e-300;  // smaller writes as 0 in scientific form
constexpr int kMostDecimals = 30;            // as many decimals as a spreadsheet writes

// What each token of a number section does.
struct Layout {
  std::size_t point = kNone;                                    // the decimal point (the first point)
  std::size_t exponent = kNone;                                 // the exponent
  std::vector<std::size_t> integers, decimals, exponentDigits;  // the digit placeholders
  std::vector<bool> hidden;  // commas that group or scale, shown as nothing
  bool thousands = false;
  int scalings = 0, percents = 0;
};

bool isKind(const std::vector<FormatToken>& t, std::size_t i, Kind kind) {
  return i < t.size() && t[i].kind == kind;
}

// A comma between digit placeholders of the whole part groups the
// thousands; a comma after the last placeholder divides by 1000; any other
// comma is a literal.
void readCommas(const std::vector<FormatToken>& t, Layout& layout) {
  const std::size_t end = std::min(layout.exponent, t.size());
  for (std::size_t i = 0; i < end; ++i) {
    if (t[i].kind != Kind::Comma) continue;
    std::size_t before = i, after = i + 1;
    while (before > 0 && t[before - 1].kind == Kind::Comma) --before;
    while (after < end && t[after].kind == Kind::Comma) ++after;
    if (before == 0 || t[before - 1].kind != Kind::Digit) continue;
    const bool digitAfter = isKind(t, after, Kind::Digit) && after < end;
    if (digitAfter && i < layout.point) {
      layout.thousands = true;
      layout.hidden[i] = true;
    } else if (!digitAfter) {
      ++layout.scalings;
      layout.hidden[i] = true;
    }
  }
}

Layout layoutOf(const std::vector<FormatToken>& t) {
  Layout layout;
  layout.hidden.assign(t.size(), false);
  for (std::size_t i = 0; i < t.size(); ++i) {
    const Kind kind = t[i].kind;
    if (kind == Kind::Exponent && layout.exponent == kNone) layout.exponent = i;
    if (kind == Kind::Point && layout.point == kNone && layout.exponent == kNone) layout.point = i;
    if (kind == Kind::Percent) ++layout.percents;
    if (kind != Kind::Digit) continue;
    if (layout.exponent != kNone)
      layout.exponentDigits.push_back(i);
    else if (layout.point != kNone)
      layout.decimals.push_back(i);
    else
      layout.integers.push_back(i);
  }
  readCommas(t, layout);
  return layout;
}

// Adds one to the last digit of a run of decimal digits; "99" becomes "100".
void incrementDigits(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The digits of `magnitude` rounded half away from zero to `decimals`
// places: the whole part and the decimals. A spreadsheet holds a number to
// 15 significant digits and shows no more: the digits are those of the
// 15-digit decimal (an 18-digit ID shows 110101199003071000, not the
// double's 110101199003071232), and that decimal is what rounds (2.675
// shows 2.68, though the double lies just below it).
std::pair<std::string, std::string> roundedDigits(double magnitude, int decimals) {
  const Significant15 number = significant15(magnitude);
  std::string whole, fraction;
  if (number.pointAt <= 0) {
    whole = "0";
    fraction = std::string(std::size_t(-number.pointAt), '0') + number.digits;
  } else if (std::size_t(number.pointAt) >= number.digits.size()) {
    whole = number.digits + std::string(std::size_t(number.pointAt) - number.digits.size(), '0');
  } else {
    whole = number.digits.substr(0, std::size_t(number.pointAt));
    fraction = number.digits.substr(std::size_t(number.pointAt));
  }
  const std::size_t places = std::size_t(std::max(decimals, 0));
  const bool roundsUp = fraction.size() > places && fraction[places] >= '5';
  fraction.resize(places, '0');
  if (roundsUp) {
    std::string all = whole + fraction;
    incrementDigits(all);
    whole = all.substr(0, all.size() - places);
    fraction = all.substr(all.size() - places);
  }
  const std::size_t significant = whole.find_first_not_of('0');
  whole = significant == kNone ? "0" : whole.substr(significant);
  return {whole, fraction};
}

std::string grouped(const std::string& digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// The whole part's digits into the placeholders, from the right: each takes
// one, the leftmost all that remain; a placeholder without a digit shows
// "0" for 0, a blank for ? and nothing for #.
void placeWhole(const std::vector<FormatToken>& t, const Layout& layout, std::string digits,
                std::vector<std::string>& slots) {
  if (digits == "0") digits.clear();  // an insignificant zero
  const std::vector<std::size_t>& places = layout.integers;
  for (std::size_t k = places.size(); k-- > 0;) {
    std::string s;
    if (k == 0) {
      s = digits;
    } else if (!digits.empty()) {
      s = digits.substr(digits.size() - 1);
      digits.pop_back();
    }
    const char place = t[places[k]].text[0];
    if (s.empty()) s = place == '0' ? "0" : place == '?' ? " " : "";
    slots[places[k]] = s;
  }
  if (!layout.thousands || places.empty()) return;
  std::string whole;
  for (std::size_t place : places) whole += slots[place], slots[place].clear();
  const std::size_t first = whole.find_first_not_of(' ');
  slots[places.front()] =
      first == std::string::npos ? whole : whole.substr(0, first) + grouped(whole.substr(first));
}

// The decimals into their placeholders, from the left; trailing zeros of
// # places show nothing, of ? places a blank.
void placeDecimals(const std::vector<FormatToken>& t, const std::vector<std::size_t>& places,
                   const std::string& fraction, std::vector<std::string>& slots) {
  bool significant = false;
  for (std::size_t k = places.size(); k-- > 0;) {
    const char place = t[places[k]].text[0];
    const char digit = k < fraction.size() ? fraction[k] : '0';
    if (!significant && digit == '0' && place != '0') {
      slots[places[k]] = place == '?' ? " " : "";
    } else {
      significant = true;
      slots[places[k]] = std::string(1, digit);
    }
  }
}

// A number in scientific form: the power of ten is a multiple of the whole
// part's placeholders (##0.0E+0 writes 12.3E+3).
struct Scientific {
  std::string whole, fraction;
  int power = 0;
};

Scientific scientific(double v, int wholePlaces, int decimals) {
  if (v < kLeastScientific) v = 0.0;
  int power = v == 0.0 ? 0 : int(std::floor(std::log10(v)));
  constexpr int kMostEngineeringPlaces = 15;  // ##0.0E+0: powers in steps of its whole places
  if (wholePlaces > 1 && wholePlaces <= kMostEngineeringPlaces)
    power -= ((power % wholePlaces) + wholePlaces) % wholePlaces;
  auto [whole, fraction] = roundedDigits(v / std::pow(10.0, power), decimals);
  if (whole.size() > std::size_t(std::max(1, wholePlaces))) {  // 9.99 rounded up to 10.0
    power += std::max(1, wholePlaces);
    std::tie(whole, fraction) = roundedDigits(v / std::pow(10.0, power), decimals);
  }
  return {whole, fraction, power};
}

std::string exponentText(const FormatToken& e, int power, std::size_t places) {
  std::string digits = std::to_string(std::abs(power));
  while (digits.size() < places) digits.insert(digits.begin(), '0');
  const char* sign = power < 0 ? "-" : e.text[1] == '+' ? "+" : "";
  return std::string(1, e.text[0]) + sign + digits;
}

// A section of placeholders: the digits of |value| in them, the literals
// between them as they stand.
ShownText placeholders(double magnitude, const FormatSection& section, bool& nonZero) {
  const std::vector<FormatToken>& t = section.tokens;
  const Layout layout = layoutOf(t);
  const double v = magnitude * std::pow(100.0, layout.percents) / std::pow(1000.0, layout.scalings);
  if (!std::isfinite(v) || v > kMostPlaced) {  // beyond what the digits of a double say
    nonZero = true;
    return generalNumber(magnitude);
  }
  std::vector<std::string> slots(t.size());
  const int decimals = std::min(int(layout.decimals.size()), kMostDecimals);
  Scientific number;
  if (layout.exponent != kNone)
    number = scientific(v, int(layout.integers.size()), decimals);
  else
    std::tie(number.whole, number.fraction) = roundedDigits(v, decimals);
  nonZero = (number.whole + number.fraction).find_first_not_of('0') != std::string::npos;
  placeWhole(t, layout, number.whole, slots);
  placeDecimals(t, layout.decimals, number.fraction, slots);
  ShownText out;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const FormatToken& token = t[i];
    if (token.kind == Kind::Digit && i < layout.exponent)
      out.add(i < layout.point ? Role::Number : Role::Digits, slots[i]);
    else if (i == layout.point)
      out.add(Role::Point, ".");
    else if (i == layout.exponent)
      out.literal(exponentText(token, number.power, layout.exponentDigits.size()));
    else if (token.kind == Kind::Literal || token.kind == Kind::AmPm || token.kind == Kind::Percent ||
             token.kind == Kind::Point || token.kind == Kind::Slash ||
             (token.kind == Kind::Comma && !layout.hidden[i]))
      out.literal(token.text);
  }
  return out;
}

// The General word with the literals around it: the value as General
// writes it in its place.
ShownText general(double magnitude, const FormatSection& section, bool& nonZero) {
  ShownText out;
  nonZero = magnitude != 0.0;
  for (const FormatToken& token : section.tokens) {
    if (token.kind == Kind::Literal) out.literal(token.text);
    if (token.kind == Kind::General) out.append(generalNumber(magnitude));
  }
  return out;
}

ShownText literals(const FormatSection& section) {
  ShownText out;
  for (const FormatToken& token : section.tokens)
    if (token.kind != Kind::Text) out.literal(token.text);
  return out;
}

}  // namespace

Significant15 significant15(double magnitude) {
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                     kSignificantDigits - 1);
  const std::string_view text(buffer, std::size_t(written.ptr - buffer));  // d.dddddddddddddde±XX
  const std::size_t e = text.find('e');
  Significant15 number;
  number.digits = std::string(text.substr(0, 1)) + std::string(text.substr(2, e - 2));
  number.pointAt = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
  return number;
}

std::string generalCellText(double value) {
  constexpr double kWholeDigitsShown = 1e15;  // whole numbers below it show every digit
  const double magnitude = std::fabs(value);
  if (!std::isfinite(value)) return platform::formatG(value, kSignificantDigits);
  const bool whole = std::floor(magnitude) == magnitude;
  if (whole && magnitude < kWholeDigitsShown) return platform::formatFixed(value, 0);
  // The spreadsheet's 15 significant digits (2/3 is 0.666666666666667),
  // beyond them in scientific form as it writes it: 1E+20, 1E-10,
  // 1.10101199003071E+17.
  char buffer[40];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kSignificantDigits);
  std::string text(buffer, written.ptr);
  if (const std::size_t e = text.find('e'); e != kNone) text[e] = 'E';
  return text;
}

ShownText generalNumber(double magnitude) {
  ShownText out;
  const std::string text = generalCellText(magnitude);
  const std::size_t point = text.find('.');
  const std::size_t end = text.find_first_not_of("0123456789", point == kNone ? 0 : point + 1);
  out.add(Role::Number, text.substr(0, std::min(point, end)));
  if (point != kNone) {
    out.add(Role::Point, ".");
    out.add(Role::Digits, text.substr(point + 1, end == kNone ? kNone : end - point - 1));
  }
  if (end != kNone) out.literal(text.substr(end));
  return out;
}

ShownText formatNumberSection(double value, const FormatSection& section, bool withSign) {
  const double magnitude = std::fabs(value);
  bool nonZero = false;
  ShownText body;
  if (section.has(Kind::General)) {
    body = general(magnitude, section, nonZero);
  } else if (std::optional<ShownText> fraction = formatFraction(magnitude, section, nonZero)) {
    body = std::move(*fraction);
  } else if (section.has(Kind::Digit)) {
    body = placeholders(magnitude, section, nonZero);
  } else {
    return literals(section);  // no number to sign
  }
  ShownText out;
  if (withSign && value < 0 && nonZero) out.literal("-");
  out.append(body);
  return out;
}

}  // namespace qb::data::db
