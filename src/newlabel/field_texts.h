#pragma once
// How the new-label window reads numbers from its boxes and writes them
// back: the leading number of the text (full-width forms and leading
// blanks allowed, 0 when there is none), lengths with exactly two
// decimals, counts as whole numbers. Texts are GBK.

#include <cstdint>
#include <string>

namespace qb::newlabel {

double boxNumber(const std::string& text);
float boxLength(const std::string& text);
// The integer part of the box's number.
std::int32_t boxCount(const std::string& text);

// "12.00": two decimals, halves away from zero, no grouping.
std::string lengthText(double value);
// "3": the nearest whole number.
std::string countText(double value);

// The box text one millimetre up or down.
std::string steppedLength(const std::string& text, bool up);
// The count box one up (+1) or down (-1), at least "1".
std::string steppedCount(const std::string& text, int step);
// A count box holds at least one label: below 1 it becomes "1".
std::string atLeastOne(const std::string& text);

}  // namespace qb::newlabel
