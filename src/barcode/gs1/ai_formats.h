#pragma once
// What GS1 asks of an AI's data beyond the length the AI table gives it:
// digits where its format is numeric, a date at its front, a mod-10 check
// digit ending its leading digits. Everything else of a field is taken from
// GS1's character set 82.

#include <string_view>

namespace qb::barcode {

enum class Gs1DateForm {
  None,
  Day00,     // YYMMDD, the day 00 when only the month is known
  DateTime,  // YYMMDDHHMM
};

struct Gs1AiFormat {
  int leadingDigits = 0;  // characters at the front that must be digits; kAllGs1Digits for all
  Gs1DateForm date = Gs1DateForm::None;
  int checkedDigits = 0;  // the first n digits end with their GS1 mod-10 check digit; 0 none
};

inline constexpr int kAllGs1Digits = 1 << 20;

// The format of a known AI ("01", "3103", …); an AI without a row of its own
// takes any character of set 82.
Gs1AiFormat gs1AiFormat(std::string_view ai);

// Whether the byte belongs to GS1's AI encodable character set 82.
bool isGs1Character(char c);

}  // namespace qb::barcode
