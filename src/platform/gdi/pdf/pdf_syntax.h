#pragma once
// The few pieces of PDF syntax the page writer emits: numbers (short, in
// the C locale whatever the user's locale), names, text strings in
// UTF-16BE, appended to a byte string.

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace qb::platform::gdi::pdf {

// A number with at most three decimals, trailing zeros and a negative
// zero left out, then a space.
void number(std::string& out, double value);
void integer(std::string& out, int64_t value);
// "N 0 R".
void reference(std::string& out, int object);
// A text string as <FEFF...>.
void textString(std::string& out, const QString& text);
// A hex string of big-endian 16-bit units.
void hex16(std::string& out, uint16_t unit);
inline void op(std::string& out, std::string_view name) {
  out += name;
  out += '\n';
}

}  // namespace qb::platform::gdi::pdf
