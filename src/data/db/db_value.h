#pragma once
// One value of a result row as a backend delivers it, and its conversions
// to the texts and numbers the program uses.

#include <cstdint>
#include <string>

namespace qb::data::db {

enum class DbType {
  Null,
  Integer,  // text holds the decimal digits as the engine gave them
  Decimal,  // text holds the exact decimal as the engine gave it
  Single,   // number holds the value of a single-precision column; text, when the
            // engine writes its own, that text
  Double,
  Boolean,  // number 0 or 1
  Text,     // GBK
  Other,    // dates, bytes: text holds the engine's own text form
};

struct DbValue {
  DbType type = DbType::Null;
  std::string text;
  double number = 0.0;
  bool numericColumn = false;  // the column's type is a number, whatever this value holds

  static DbValue null(bool numericColumn = false) { return {DbType::Null, {}, 0.0, numericColumn}; }
  static DbValue integer(std::string digits) { return {DbType::Integer, std::move(digits), 0.0, true}; }
  static DbValue decimal(std::string digits) { return {DbType::Decimal, std::move(digits), 0.0, true}; }
  static DbValue real(double value, DbType type = DbType::Double) { return {type, {}, value, true}; }
  // A floating value with the text its engine writes for it (what the
  // engine's own client shows): the text is the field's.
  static DbValue engineReal(double value, std::string text, DbType type = DbType::Double) {
    return {type, std::move(text), value, true};
  }
  static DbValue ofText(std::string gbk) { return {DbType::Text, std::move(gbk), 0.0, false}; }
};

// The value as a field text: a text unchanged; Null empty; whole numbers
// with every digit (a 14- or 18-digit code never becomes an exponent);
// decimals as the engine wrote them; a floating value as its engine wrote
// it, else single-precision values with six significant digits and doubles
// with thirteen; booleans "真" / "假".
std::string fieldText(const DbValue& value);

// The value as a floating number: a text or Null that is no number gives 0.
double fieldDouble(const DbValue& value);

// The whole part of the value, toward zero, kept to the low 32 bits of its
// 64-bit form; a text gives its leading integer, Null 0.
std::int32_t fieldWholeNumber(const DbValue& value);

}  // namespace qb::data::db
