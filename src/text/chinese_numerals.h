#pragma once
// Numbers written in Chinese numerals and as Chinese money amounts, in the
// financial forms (零壹贰叁...) or the ordinary forms (零一二三...). Results
// are GBK texts.

#include <string>

namespace qb::text {

enum class NumeralForms { Financial, Ordinary };

// A number in numerals, with at most two decimals after "点"; "溢出" beyond
// 9999999999999.
std::string chineseNumerals(double value, NumeralForms forms);

// A money amount in 元, 角 and 分, ending in "整" when there are no 分;
// "溢出" from 10000000000000 on.
std::string chineseMoney(double value, NumeralForms forms);

}  // namespace qb::text
