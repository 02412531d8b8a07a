#include "data/db/number_format_shown.h"

#include <algorithm>
#include <cstdint>

#include "platform/text.h"
#include "text/chinese_numerals.h"

namespace qb::data::db {

namespace {

using Role = ShownPiece::Role;

constexpr int kFinancial = 2, kFullWidth = 3;   // [DBNum2] [DBNum3]; [DBNum1] writes the lower-case forms
constexpr std::size_t kMostNumeralDigits = 13;  // what the numerals' units reach

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string fullWidthDigits(std::string_view digits) {
  std::string out;
  for (char c : digits) {
    if (isDigit(c))
      out += "\xEF\xBC" + std::string(1, char(0x90 + (c - '0')));  // U+FF10 … U+FF19
    else
      out += c;
  }
  return out;
}

// The digits of a piece in the numerals of `style`; blanks and other
// characters around them stay.
std::string numerals(const ShownPiece& piece, int style) {
  const std::string& t = piece.text;
  const std::size_t first = t.find_first_of("0123456789");
  if (first == std::string::npos) return t;
  const std::size_t last = t.find_last_of("0123456789");
  std::string digits = t.substr(first, last - first + 1);
  std::erase(digits, ',');  // a grouped number reads as one
  if (style == kFullWidth) return t.substr(0, first) + fullWidthDigits(digits) + t.substr(last + 1);
  const text::NumeralForms forms =
      style == kFinancial ? text::NumeralForms::Financial : text::NumeralForms::OrdinaryCircleZero;
  std::string gbk;
  if (piece.role == Role::Digits || !std::all_of(digits.begin(), digits.end(), isDigit)) {
    gbk = text::chineseDigits(digits, forms);
  } else {
    const std::size_t significant = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    const std::string value = digits.substr(significant);
    gbk = value.size() > kMostNumeralDigits ? text::chineseDigits(value, forms)
                                            : text::chineseWholeNumerals(std::stoll(value), forms);
    constexpr std::size_t kGbkCharacter = 2;
    if (piece.role == Role::DayOrMonth && value.size() == 2 && value[0] == '1') gbk.erase(0, kGbkCharacter);
  }
  return t.substr(0, first) + platform::gbkToUtf8(gbk) + t.substr(last + 1);
}

std::string pieceText(const ShownPiece& piece, int style) {
  switch (piece.role) {
    case Role::Literal:
      return piece.text;
    case Role::Point:
      return style == kFinancial ? "点" : "．";
    case Role::Group:
      return {};  // numerals carry their own units
    case Role::Number:
    case Role::Digits:
    case Role::DayOrMonth:
      return numerals(piece, style);
  }
  return piece.text;
}

}  // namespace

void ShownText::add(ShownPiece::Role role, std::string_view text) {
  if (text.empty()) return;
  const bool joins = role != Role::Point && role != Role::Group;
  if (joins && !pieces_.empty() && pieces_.back().role == role)
    pieces_.back().text += text;
  else
    pieces_.push_back({role, std::string(text)});
}

void ShownText::addField(ShownPiece::Role role, std::string_view text) {
  if (!text.empty()) pieces_.push_back({role, std::string(text)});
}

void ShownText::append(const ShownText& other) {
  for (const ShownPiece& piece : other.pieces_) add(piece.role, piece.text);
}

std::string ShownText::join(int chineseNumerals) const {
  std::string out;
  for (const ShownPiece& piece : pieces_)
    out += chineseNumerals == 0 ? piece.text : pieceText(piece, chineseNumerals);
  return out;
}

}  // namespace qb::data::db
