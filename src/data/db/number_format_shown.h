#pragma once
// A cell's value as its format shows it, held in pieces until it is joined,
// so that a section's Chinese numerals ([DBNum1] … [DBNum3]) can write each
// piece of digits by what it means: a number with its units (一百二十三), a
// digit at a time (the decimals, a year: 二〇二六), or a month or a day,
// whose ten to nineteen drop their leading one (十二月).
#include <string>
#include <string_view>
#include <vector>

namespace qb::data::db {

struct ShownPiece {
  enum class Role {
    Literal,     // as it is
    Number,      // ASCII digits (blanks for "?") read as one number
    Digits,      // ASCII digits read one at a time
    DayOrMonth,  // a Number of a month or a day
    Point,       // the decimal point
    Group,       // a thousands separator
  };
  Role role = Role::Literal;
  std::string text;  // UTF-8
};

class ShownText {
 public:
  // Adds a piece; one of the same role before it takes it in (the
  // placeholders of 000 write one number).
  void add(ShownPiece::Role role, std::string_view text);
  // Adds a piece that stands alone (a date's month beside its day).
  void addField(ShownPiece::Role role, std::string_view text);
  void literal(std::string_view text) { add(ShownPiece::Role::Literal, text); }
  void append(const ShownText& other);
  bool empty() const { return pieces_.empty(); }

  // The text (UTF-8): digits as they are (chineseNumerals 0), or in the
  // numerals of [DBNum1] (一百二十三．四), [DBNum2] (壹佰贰拾叁点肆) or
  // [DBNum3] (full-width digits, １２３．４).
  std::string join(int chineseNumerals) const;

 private:
  std::vector<ShownPiece> pieces_;
};

}  // namespace qb::data::db
