#include "data/db/number_format.h"

#include <cmath>

#include "data/db/number_format_code.h"
#include "data/db/number_format_dates.h"
#include "data/db/number_format_digits.h"

namespace qb::data::db {

namespace {

using Kind = FormatToken::Kind;

struct ChosenSection {
  const FormatSection* section = nullptr;
  bool withSign = true;  // false: the section writes its own sign, if any
};

constexpr std::size_t kSectionsBesideText = 3;  // positive, negative, zero; then the text section

// The text section: the fourth, or the last of fewer that holds "@".
const FormatSection* textSection(const std::vector<FormatSection>& sections) {
  const FormatSection& last = sections.back();
  return sections.size() > kSectionsBesideText || last.has(Kind::Text) ? &last : nullptr;
}

// The sections for numbers: all but the text section.
std::vector<const FormatSection*> numberSections(const std::vector<FormatSection>& sections) {
  std::vector<const FormatSection*> out;
  const FormatSection* text = textSection(sections);
  for (const FormatSection& s : sections)
    if (&s != text) out.push_back(&s);
  return out;
}

// Sections with conditions: the first whose condition holds, else the
// second when it has none, else the third (or the second), as the
// sections after a failed condition write what they are; a section made
// for negative numbers ([<0]) and those taken after a failed condition
// write their own sign. A lone section whose condition fails reads as
// General.
std::optional<ChosenSection> conditionalSection(const std::vector<const FormatSection*>& s, double v) {
  if (s[0]->condition->holds(v)) return ChosenSection{s[0], !s[0]->condition->negativeOnly()};
  if (s.size() == 1) return std::nullopt;
  const std::optional<FormatCondition>& second = s[1]->condition;
  if (second && second->holds(v)) return ChosenSection{s[1], !second->negativeOnly()};
  if (!second || s.size() == 2) return ChosenSection{s[1], false};
  return ChosenSection{s[2], false};
}

// Sections by sign: positive (and zero with fewer than three), negative
// (writing its own sign), zero.
std::optional<ChosenSection> chooseSection(const std::vector<FormatSection>& sections, double v) {
  const std::vector<const FormatSection*> s = numberSections(sections);
  if (s.empty()) return std::nullopt;
  if (s[0]->condition) return conditionalSection(s, v);
  if (v < 0 && s.size() >= 2) return ChosenSection{s[1], false};
  if (v == 0 && s.size() >= 3) return ChosenSection{s[2], true};
  return ChosenSection{s[0], true};
}

bool generalAlone(const FormatSection& s) {
  return s.chineseNumerals == 0 && s.tokens.size() == 1 && s.tokens[0].kind == Kind::General;
}

}  // namespace

std::optional<std::string> formatCellText(std::string_view text, std::string_view code) {
  const std::optional<std::vector<FormatSection>> sections = readFormatCode(code);
  const FormatSection* section = sections ? textSection(*sections) : nullptr;
  if (!section) return std::nullopt;
  std::string out;
  for (const FormatToken& token : section->tokens) {
    if (token.kind == Kind::Literal) out += token.text;
    if (token.kind == Kind::Text) out += text;
  }
  return out;
}

bool isDateFormat(std::string_view code) {
  const std::optional<std::vector<FormatSection>> sections = readFormatCode(code);
  return sections && sections->front().has(Kind::Date);
}

std::optional<std::string> formatCellNumber(double value, std::string_view code, bool date1904) {
  if (!std::isfinite(value) || code.empty()) return std::nullopt;
  const std::optional<std::vector<FormatSection>> sections = readFormatCode(code);
  if (!sections) return std::nullopt;  // a code that does not read shows the value as General does
  const std::optional<ChosenSection> chosen = chooseSection(*sections, value);
  if (!chosen) return std::nullopt;
  const FormatSection& section = *chosen->section;
  if (section.has(Kind::Date))
    return formatDateSection(value, section, date1904).join(section.chineseNumerals);
  if (chosen->withSign && generalAlone(section)) return std::nullopt;
  return formatNumberSection(value, section, chosen->withSign).join(section.chineseNumerals);
}

}  // namespace qb::data::db
