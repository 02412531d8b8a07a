#include "data/db/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/numbers.h"

namespace qb::data::db {

namespace {

constexpr std::string_view kChineseAmPm = "上午/下午";

// A piece of a format section: a literal text, or one placeholder or date
// and time code as written.
struct Token {
  enum Kind { Literal, Digit, Point, Exponent, Percent, Comma, DateCode, AmPm, Text } kind;
  std::string text;
};

// The sections of a code, split at ";" outside quotes, brackets and escapes.
std::vector<std::string_view> sections(std::string_view code) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  bool quoted = false, bracket = false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '"' && !bracket) quoted = !quoted;
    if (quoted) continue;
    if (c == '\\' || c == '_' || c == '*') {
      ++i;
    } else if (c == '[') {
      bracket = true;
    } else if (c == ']') {
      bracket = false;
    } else if (c == ';' && !bracket) {
      out.push_back(code.substr(start, i - start));
      start = i + 1;
    }
  }
  out.push_back(code.substr(start));
  return out;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The currency text of a bracket such as [$¥-804], empty for a colour, a
// condition or a locale alone.
std::string bracketText(std::string_view inside) {
  if (inside.empty() || inside[0] != '$') return {};
  const std::size_t dash = inside.find('-');
  return std::string(inside.substr(1, dash == std::string_view::npos ? std::string_view::npos : dash - 1));
}

std::vector<Token> tokens(std::string_view s) {
  std::vector<Token> out;
  auto literal = [&out](std::string_view text) {
    if (!out.empty() && out.back().kind == Token::Literal)
      out.back().text += text;
    else
      out.push_back({Token::Literal, std::string(text)});
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    const char l = lower(c);
    if (c == '"') {
      const std::size_t end = s.find('"', i + 1);
      literal(s.substr(i + 1, (end == std::string_view::npos ? s.size() : end) - i - 1));
      i = end == std::string_view::npos ? s.size() : end;
    } else if (c == '\\' && i + 1 < s.size()) {
      literal(s.substr(++i, 1));
    } else if (c == '_' && i + 1 < s.size()) {
      literal(" ");
      ++i;
    } else if (c == '*' && i + 1 < s.size()) {
      ++i;  // a fill to the cell's width: nothing in a value's text
    } else if (c == '[') {
      const std::size_t end = s.find(']', i);
      const std::string_view inside =
          s.substr(i + 1, (end == std::string_view::npos ? s.size() : end) - i - 1);
      const char first = inside.empty() ? 0 : lower(inside[0]);
      if (first == 'h' || first == 'm' || first == 's')
        out.push_back({Token::DateCode, "[" + std::string(inside) + "]"});
      else
        literal(bracketText(inside));
      i = end == std::string_view::npos ? s.size() : end;
    } else if (c == '0' || c == '#' || c == '?') {
      out.push_back({Token::Digit, std::string(1, c)});
    } else if (c == '.') {
      out.push_back({Token::Point, "."});
    } else if (c == ',') {
      out.push_back({Token::Comma, ","});
    } else if (c == '%') {
      out.push_back({Token::Percent, "%"});
    } else if (l == 'e' && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) {
      out.push_back({Token::Exponent, std::string(s.substr(i, 2))});
      ++i;
    } else if (c == '@') {
      out.push_back({Token::Text, "@"});
    } else if (s.substr(i, 5) == "AM/PM" || s.substr(i, 5) == "am/pm") {
      out.push_back({Token::AmPm, "AM/PM"});
      i += 4;
    } else if (s.substr(i, kChineseAmPm.size()) == kChineseAmPm) {
      out.push_back({Token::AmPm, std::string(kChineseAmPm)});
      i += kChineseAmPm.size() - 1;
    } else if (l == 'y' || l == 'm' || l == 'd' || l == 'h' || l == 's' || l == 'a') {
      std::size_t j = i;
      while (j < s.size() && lower(s[j]) == l) ++j;
      if (l == 'a' && j - i < 3) {
        literal(s.substr(i, j - i));
      } else {
        std::string run(j - i, l);
        out.push_back({Token::DateCode, run});
      }
      i = j - 1;
    } else {
      literal(s.substr(i, 1));
    }
  }
  return out;
}

bool hasDateCodes(const std::vector<Token>& t) {
  for (const Token& token : t)
    if (token.kind == Token::DateCode) return true;
  return false;
}

// ---- numbers ----

std::string grouped(const std::string& digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// The digits of |value| rounded half away from zero to `decimals` places:
// the whole part and the fraction's digits.
std::pair<std::string, std::string> roundedDigits(double value, int decimals) {
  const std::string fixed =
      platform::formatFixed(platform::roundHalfAway(std::fabs(value), decimals), decimals);
  const std::size_t point = fixed.find('.');
  if (point == std::string::npos) return {fixed, {}};
  return {fixed.substr(0, point), fixed.substr(point + 1)};
}

// A number in scientific form: the mantissa's digits and the exponent with
// at least `exponentZeros` digits ("##0.0E+0" keeps exponents in steps of
// the integer places).
std::string scientificDigits(double v, int integerPlaces, int decimals, int exponentZeros,
                             bool exponentPlus) {
  int power = v == 0.0 ? 0 : int(std::floor(std::log10(std::fabs(v))));
  if (integerPlaces > 1) power -= ((power % integerPlaces) + integerPlaces) % integerPlaces;
  auto [whole, fraction] = roundedDigits(v / std::pow(10.0, power), decimals);
  if (whole.size() > std::size_t(std::max(1, integerPlaces))) {  // 9.99 rounded up to 10.0
    ++power;
    std::tie(whole, fraction) = roundedDigits(v / std::pow(10.0, power), decimals);
  }
  std::string e = std::to_string(std::abs(power));
  while (int(e.size()) < exponentZeros) e.insert(e.begin(), '0');
  return whole + (decimals > 0 ? "." + fraction : "") + "E" + (power < 0 ? "-" : exponentPlus ? "+" : "") + e;
}

// Optional decimals drop their trailing zeros (#) or show a blank (?).
void trimOptionalDecimals(std::string& fraction, const std::vector<Token>& t) {
  std::string places;
  bool afterPoint = false;
  for (const Token& token : t) {
    if (token.kind == Token::Point) afterPoint = true;
    if (afterPoint && token.kind == Token::Digit) places += token.text;
  }
  while (!fraction.empty() && fraction.back() == '0' && places.size() >= fraction.size() &&
         places[fraction.size() - 1] != '0') {
    const char place = places[fraction.size() - 1];
    fraction.pop_back();
    if (place == '?') {
      fraction += ' ';
      break;
    }
  }
}

std::string formatNumber(double value, const std::vector<Token>& t, bool withSign) {
  int percents = 0, integerZeros = 0, integerPlaces = 0, decimals = 0, exponentZeros = 0;
  bool point = false, exponent = false, thousands = false, exponentPlus = false;
  int scaleCommas = 0;
  std::size_t firstPlace = t.size(), lastPlace = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const Token& token = t[i];
    if (token.kind == Token::Percent) ++percents;
    if (token.kind == Token::Exponent) {
      exponent = true;
      exponentPlus = token.text[1] == '+';
    }
    if (token.kind == Token::Point && !exponent) point = true;
    if (token.kind == Token::Digit) {
      firstPlace = std::min(firstPlace, i);
      lastPlace = i;
      if (exponent)
        ++exponentZeros;
      else if (point)
        ++decimals;
      else {
        ++integerPlaces;
        if (token.text == "0") ++integerZeros;
      }
    }
    if (token.kind == Token::Comma) {
      const bool digitAfter = i + 1 < t.size() && t[i + 1].kind == Token::Digit;
      if (digitAfter && integerPlaces > 0 && !point)
        thousands = true;
      else if (integerPlaces > 0 || decimals > 0)
        ++scaleCommas;
    }
  }
  double v = value * std::pow(100.0, percents) / std::pow(1000.0, scaleCommas);
  std::string number;
  if (exponent) {
    number = scientificDigits(v, integerPlaces, decimals, exponentZeros, exponentPlus);
  } else {
    auto [whole, fraction] = roundedDigits(v, decimals);
    if (whole == "0" && integerZeros == 0) whole.clear();
    while (int(whole.size()) < integerZeros) whole.insert(whole.begin(), '0');
    if (thousands) whole = grouped(whole);
    trimOptionalDecimals(fraction, t);
    number = whole + (point ? "." + fraction : "");
  }
  const bool negative =
      withSign && !number.empty() && value < 0 && number.find_first_not_of("0.,E+- ") != std::string::npos;
  std::string out;
  for (std::size_t i = 0; i < firstPlace && i < t.size(); ++i)
    if (t[i].kind == Token::Literal || t[i].kind == Token::Percent) out += t[i].text;
  out += (negative ? "-" : "") + number;
  for (std::size_t i = lastPlace + 1; i < t.size(); ++i)
    if (t[i].kind == Token::Literal || t[i].kind == Token::Percent) out += t[i].text;
  if (firstPlace == t.size()) {  // literals alone
    out.clear();
    for (const Token& token : t)
      if (token.kind == Token::Literal) out += token.text;
  }
  return out;
}

// ---- dates and times ----

struct DateParts {
  int year = 0, month = 0, day = 0, weekday = 0;     // weekday 0 Sunday
  std::int64_t hours = 0, minutes = 0, seconds = 0;  // of the day; totals for [h] [m] [s]
  double totalDays = 0.0;
};

// Days from 1970-01-01 to a civil date and back (H. Hinnant's algorithms).
void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

DateParts dateParts(double serial, bool date1904) {
  DateParts p;
  p.totalDays = serial;
  const std::int64_t secondsTotal = std::llround(serial * 86400.0);
  std::int64_t days = secondsTotal / 86400;
  const std::int64_t secondOfDay = secondsTotal % 86400;
  p.hours = secondOfDay / 3600;
  p.minutes = secondOfDay / 60 % 60;
  p.seconds = secondOfDay % 60;
  if (!date1904 && days == 60) {  // the 29 February 1900 the 1900 system counts
    p.year = 1900;
    p.month = 2;
    p.day = 29;
    p.weekday = 3;
    return p;
  }
  // 1900 system: serial 1 is 1900-01-01, and every serial after the false
  // leap day is one day late; 1904 system: serial 0 is 1904-01-01.
  const std::int64_t unixDays = date1904 ? days - 24107 : days - (days > 60 ? 25569 : 25568);
  civilFromDays(unixDays, p.year, p.month, p.day);
  p.weekday = int(((unixDays % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  return p;
}

std::string twoDigits(std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
constexpr const char* kChineseWeekdays[] = {"日", "一", "二", "三", "四", "五", "六"};

// Whether the m-run at `i` means minutes: after an hour or before a second.
bool minutesAt(const std::vector<Token>& t, std::size_t i) {
  for (std::size_t j = i; j-- > 0;) {
    if (t[j].kind != Token::DateCode) continue;
    if (t[j].text[0] == 'h' || t[j].text.starts_with("[h")) return true;
    break;
  }
  for (std::size_t j = i + 1; j < t.size(); ++j) {
    if (t[j].kind != Token::DateCode) continue;
    return t[j].text[0] == 's' || t[j].text.starts_with("[s");
  }
  return false;
}

std::string dateCode(const std::vector<Token>& t, std::size_t i, const DateParts& p, bool twelveHour) {
  const std::string& c = t[i].text;
  const std::size_t n = c.size();
  if (c[0] == '[') {
    const char unit = c[1];
    const double total = p.totalDays * (unit == 'h' ? 24.0 : unit == 'm' ? 1440.0 : 86400.0);
    return std::to_string(std::int64_t(std::floor(total + 1e-9)));
  }
  switch (c[0]) {
    case 'y':
      return n <= 2 ? twoDigits(p.year % 100) : std::to_string(p.year);
    case 'm':
      if (n <= 2 && minutesAt(t, i)) return n == 1 ? std::to_string(p.minutes) : twoDigits(p.minutes);
      if (n == 1) return std::to_string(p.month);
      if (n == 2) return twoDigits(p.month);
      if (n == 3) return std::string(kMonths[p.month - 1]).substr(0, 3);
      if (n == 5) return std::string(kMonths[p.month - 1]).substr(0, 1);
      return kMonths[p.month - 1];
    case 'd':
      if (n == 1) return std::to_string(p.day);
      if (n == 2) return twoDigits(p.day);
      if (n == 3) return std::string(kWeekdays[p.weekday]).substr(0, 3);
      return kWeekdays[p.weekday];
    case 'a':
      return (n >= 4 ? std::string("星期") : std::string()) + kChineseWeekdays[p.weekday];
    case 'h': {
      std::int64_t h = p.hours;
      if (twelveHour) h = h % 12 == 0 ? 12 : h % 12;
      return n == 1 ? std::to_string(h) : twoDigits(h);
    }
    case 's':
      return n == 1 ? std::to_string(p.seconds) : twoDigits(p.seconds);
  }
  return {};
}

std::string formatDate(double serial, const std::vector<Token>& t, bool date1904) {
  if (serial < 0 || serial > 2958465.99999) return "#######";  // no date before 1900 or after 9999
  const DateParts p = dateParts(serial, date1904);
  bool twelveHour = false;
  for (const Token& token : t) twelveHour |= token.kind == Token::AmPm;
  std::string out;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const Token& token = t[i];
    if (token.kind == Token::DateCode)
      out += dateCode(t, i, p, twelveHour);
    else if (token.kind == Token::AmPm)
      out += token.text == "AM/PM" ? (p.hours < 12 ? "AM" : "PM") : (p.hours < 12 ? "上午" : "下午");
    else if (token.kind != Token::Text)
      out += token.text;
  }
  return out;
}

bool isGeneral(std::string_view code) {
  std::string l;
  for (char c : code) l += lower(c);
  return l.empty() || l == "general" || l == "@";
}

}  // namespace

// The built-in formats of a Chinese (PRC) spreadsheet program by id.
struct BuiltInFormat {
  int id;
  std::string_view code;
};
constexpr BuiltInFormat kBuiltInFormats[] = {
    {1, "0"},
    {2, "0.00"},
    {3, "#,##0"},
    {4, "#,##0.00"},
    {9, "0%"},
    {10, "0.00%"},
    {11, "0.00E+00"},
    {14, "yyyy/m/d"},
    {15, "d-mmm-yy"},
    {16, "d-mmm"},
    {17, "mmm-yy"},
    {18, "h:mm AM/PM"},
    {19, "h:mm:ss AM/PM"},
    {20, "h:mm"},
    {21, "h:mm:ss"},
    {22, "yyyy/m/d h:mm"},
    {27, "yyyy\"年\"m\"月\""},
    {28, "m\"月\"d\"日\""},
    {29, "m\"月\"d\"日\""},
    {30, "m-d-yy"},
    {31, "yyyy\"年\"m\"月\"d\"日\""},
    {32, "h\"时\"mm\"分\""},
    {33, "h\"时\"mm\"分\"ss\"秒\""},
    {34, "上午/下午h\"时\"mm\"分\""},
    {35, "上午/下午h\"时\"mm\"分\"ss\"秒\""},
    {36, "yyyy\"年\"m\"月\""},
    {37, "#,##0 ;(#,##0)"},
    {38, "#,##0 ;[Red](#,##0)"},
    {39, "#,##0.00;(#,##0.00)"},
    {40, "#,##0.00;[Red](#,##0.00)"},
    {45, "mm:ss"},
    {46, "[h]:mm:ss"},
    {47, "mm:ss.0"},
    {48, "##0.0E+0"},
    {49, "@"},
    {50, "yyyy\"年\"m\"月\""},
    {51, "m\"月\"d\"日\""},
    {52, "yyyy\"年\"m\"月\""},
    {53, "m\"月\"d\"日\""},
    {54, "m\"月\"d\"日\""},
    {55, "上午/下午h\"时\"mm\"分\""},
    {56, "上午/下午h\"时\"mm\"分\"ss\"秒\""},
    {57, "yyyy\"年\"m\"月\""},
    {58, "m\"月\"d\"日\""},
};

std::string_view builtInNumberFormat(int id) {
  for (const BuiltInFormat& format : kBuiltInFormats)
    if (format.id == id) return format.code;
  return "General";
}

std::string_view workbookNumberFormat(int id, const std::map<int, std::string>& own) {
  constexpr int kSystemShortDate = 14;
  const auto found = id == kSystemShortDate ? own.end() : own.find(id);
  return found != own.end() ? std::string_view(found->second) : builtInNumberFormat(id);
}

bool isDateFormat(std::string_view code) { return hasDateCodes(tokens(sections(code).front())); }

std::optional<std::string> formatCellNumber(double value, std::string_view code, bool date1904) {
  if (isGeneral(code) || !std::isfinite(value)) return std::nullopt;
  const std::vector<std::string_view> parts = sections(code);
  std::string_view section = parts[0];
  bool withSign = true;
  if (value < 0 && parts.size() >= 2) {
    section = parts[1];
    withSign = false;  // the negative section writes its own sign, if any
  } else if (value == 0 && parts.size() >= 3) {
    section = parts[2];
  }
  const std::vector<Token> t = tokens(section);
  if (hasDateCodes(t)) return formatDate(value, t, date1904);
  if (isGeneral(section)) return std::nullopt;
  return formatNumber(withSign ? value : std::fabs(value), t, withSign);
}

}  // namespace qb::data::db
