#pragma once
// Numbers written in Chinese numerals and as Chinese money amounts, in the
// financial forms (零壹贰叁...) or the ordinary forms (零一二三...). Results
// are GBK texts.

#include <cstdint>
#include <string>
#include <string_view>

namespace qb::text {

// Financial 零壹贰叁, Ordinary 零一二三, and the ordinary forms with 〇 for
// zero (一千〇一), as spreadsheets write their lower-case numerals.
enum class NumeralForms { Financial, Ordinary, OrdinaryCircleZero };

// A number in numerals, with at most two decimals after "点"; "溢出" beyond
// 9999999999999.
std::string chineseNumerals(double value, NumeralForms forms);

// A whole number in numerals with their units (一百二十三, 壹佰贰拾叁), without
// a sign; "溢出" beyond 9999999999999.
std::string chineseWholeNumerals(std::int64_t n, NumeralForms forms);

// Each ASCII digit of `digits` as its numeral (二〇二六); other characters
// are kept.
std::string chineseDigits(std::string_view digits, NumeralForms forms);

// A money amount in 元, 角 and 分, ending in "整" when there are no 分;
// "溢出" from 10000000000000 on.
std::string chineseMoney(double value, NumeralForms forms);

}  // namespace qb::text
