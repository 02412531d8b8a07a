#pragma once
// The arithmetic of the serial counters embedded in serial settings and in
// the serial elements of combined data: any radix, any digit alphabet. Text
// before the digit run of the start text stays as a fixed prefix, leading
// zeros keep the printed width, and the arithmetic has no fixed width.
// Alphabets whose first digit is "0" count positionally; others count
// bijectively (A .. Z, AA ...).

#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/radix_counter.h"

namespace qb::data {

using BigInteger = boost::multiprecision::cpp_int;
using document::RadixCounter;

// The counter's values as the records hold them, and back.
BigInteger bigIntegerOf(const document::CounterValue& value);
document::CounterValue counterValueOf(const BigInteger& value);

// Seeds the counter from a start text. For the built-in radix codes (10, 16,
// 26, 32, 34, 36, 320) `alphabet` is overwritten with the code's alphabet;
// any other code reads it as the alphabet. Returns true when the counter is
// (or already was) initialised; false, leaving it uninitialised, when the
// start text does not end in a digit of the alphabet or the alphabet cannot
// count (a positional alphabet of one digit).
bool counterInit(RadixCounter& counter, std::string_view startText, int radixCode, std::string& alphabet);

// Back to the state before counterInit.
void counterReset(RadixCounter& counter);

// The start advanced by n steps of one (n may be negative), with prefix and
// padding; "-1" when the value falls below the alphabet's smallest value;
// the start text unchanged when the counter is not initialised.
std::string counterValueAt(const RadixCounter& counter, int64_t n);

// The same, also kept as the counter's last result.
std::string counterStep(RadixCounter& counter, int64_t n);

// The digit text of a value; "-1" for a negative value.
std::string counterToDigits(const RadixCounter& counter, const BigInteger& value);
// The value of a digit text (inverse of counterToDigits).
BigInteger counterFromDigits(const RadixCounter& counter, std::string_view digitText);

// The alphabet of a built-in radix code, or null for any other code.
const char* radixAlphabet(int radixCode);

// The characters of a GBK text (a byte of 127 or more starts a two-byte
// character; a lone lead byte at the end counts as none).
std::vector<std::string> splitCharacters(std::string_view gbk);

}  // namespace qb::data
