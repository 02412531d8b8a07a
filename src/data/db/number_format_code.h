#pragma once
// A spreadsheet number-format code read into its parts (ECMA-376
// §18.8.31, the codes an Excel 97-2003 FORMAT record holds too): up to four
// sections split at ";", each with its bracketed tags (a condition, a
// colour, a locale or currency, Chinese numerals, elapsed time units) and
// its tokens (digit placeholders, separators, exponent, fraction bar,
// General, "@", date and time codes, literals).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::data::db {

struct FormatToken {
  enum class Kind {
    Literal,   // text shown as it is (quoted, escaped, "_x" as a blank, a currency)
    Digit,     // 0 # ?
    Point,     // .
    Comma,     // , (thousands separator or a scaling by 1000)
    Percent,   // %
    Exponent,  // E+ E- e+ e-
    Slash,     // / (a fraction bar in a number section)
    Text,      // @
    General,   // General, G/通用格式, …
    Date,      // y m d h s, aaa (Chinese weekday), e (year), [h] [m] [s]
    AmPm,      // AM/PM am/pm A/P a/p 上午/下午
  };
  Kind kind = Kind::Literal;
  std::string text;  // as written (UTF-8); a Literal's characters
  char unit = 0;     // Date: y m d h s a e (lower case)
  int count = 0;     // Date: how many letters
  bool elapsed = false;
};

struct FormatCondition {
  enum class Op { Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };
  Op op = Op::Less;
  double bound = 0.0;
  bool holds(double value) const;
  // [<0] and [<=0]: a section for negative numbers, which writes its own
  // sign as the second section of a plain code does.
  bool negativeOnly() const;
};

// The locale of a section's [$-…] tag; Chinese locales name months and
// weekdays in Chinese, every other one (and none) in English.
enum class FormatLocale { Unset, English, Chinese };

struct FormatSection {
  std::vector<FormatToken> tokens;
  std::optional<FormatCondition> condition;
  int chineseNumerals = 0;  // [DBNum1] … [DBNum3]
  FormatLocale locale = FormatLocale::Unset;
  bool has(FormatToken::Kind kind) const;
};

// The sections of `code` (UTF-8), nothing when the code does not read: an
// unknown or unclosed bracket, an unclosed quote, a calendar other than the
// Gregorian one, era codes, more than four sections, or date codes beside
// digit placeholders.
std::optional<std::vector<FormatSection>> readFormatCode(std::string_view code);

}  // namespace qb::data::db
