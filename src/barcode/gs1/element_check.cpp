#include "barcode/gs1/element_check.h"

#include <algorithm>

#include "barcode/gs1/ai_formats.h"
#include "barcode/gs1/ai_table.h"
#include "barcode/gs1/element_strings.h"
#include "barcode/linear/check_digits.h"
#include "barcode/text_split.h"

namespace qb::barcode {

namespace {

constexpr size_t kShortestAi = 2, kLongestAi = 4;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the AI at the front: the first of its 2, 3 and 4
// characters that the table knows, as the human-readable text finds it; 0
// for none.
size_t knownAiLength(std::string_view text) {
  for (size_t n = kShortestAi; n <= kLongestAi && n <= text.size(); ++n) {
    int variable = 0, row = 0;
    if (lookupGs1AiLength(text.substr(0, n), variable, row) >= 0) return n;
  }
  return 0;
}

// What a reader takes as the AI of an unknown front: as many characters as
// the table's AIs with the same first two characters have, else two.
std::string unknownAiAt(std::string_view text) {
  size_t n = kShortestAi;
  if (text.size() >= kShortestAi) {
    const std::string_view prefix = text.substr(0, kShortestAi);
    for (const Gs1AiRow& row : gs1AiTable())
      if (std::string_view(row.code).substr(0, kShortestAi) == prefix) {
        n = row.code.size();
        break;
      }
  }
  return std::string(text.substr(0, std::min(n, text.size())));
}

struct LengthRange {
  size_t low = 0, high = 0;
};

LengthRange lengthRange(const std::string& spec) {
  const size_t dash = spec.find('-');
  if (dash == std::string::npos) {
    const size_t n = static_cast<size_t>(std::stoi(spec));
    return {n, n};
  }
  return {static_cast<size_t>(std::stoi(spec.substr(0, dash))),
          static_cast<size_t>(std::stoi(spec.substr(dash + 1)))};
}

int twoDigits(std::string_view text, size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); }

// YYMMDD at the front: a month of the year, a day of that month (of a leap
// year every fourth YY, as GS1's century rule makes them all).
bool validDate(std::string_view text, bool dayZero) {
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int year = twoDigits(text, 0), month = twoDigits(text, 2), day = twoDigits(text, 4);
  if (month < 1 || month > 12) return false;
  const int last = month == 2 && year % 4 != 0 ? 28 : kDays[month - 1];
  return (day >= 1 || (dayZero && day == 0)) && day <= last;
}

bool validDateTime(std::string_view text) {
  return validDate(text, false) && twoDigits(text, 6) <= 23 && twoDigits(text, 8) <= 59;
}

Gs1Fault fault(Gs1FaultKind kind, std::string_view ai, std::string_view field, std::string expected = {}) {
  return {kind, std::string(ai), std::string(field), std::move(expected)};
}

}  // namespace

std::optional<Gs1Fault> checkGs1Field(std::string_view ai, std::string_view field) {
  int variable = 0, row = 0;
  if (lookupGs1AiLength(ai, variable, row) < 0) return fault(Gs1FaultKind::UnknownAi, ai, field);
  const std::string& spec = gs1AiTable()[static_cast<size_t>(row - 1)].length;
  const LengthRange range = lengthRange(spec);
  if (field.size() < range.low || field.size() > range.high)
    return fault(Gs1FaultKind::Length, ai, field, spec);
  const Gs1AiFormat format = gs1AiFormat(ai);
  for (size_t i = 0; i < field.size(); ++i) {
    const bool digitAsked = i < static_cast<size_t>(format.leadingDigits);
    if (digitAsked ? !isDigit(field[i]) : !isGs1Character(field[i]))
      return fault(Gs1FaultKind::Characters, ai, field);
  }
  const bool dateFits = (format.date == Gs1DateForm::Day00 && validDate(field, true)) ||
                        (format.date == Gs1DateForm::DateTime && validDateTime(field));
  if (format.date != Gs1DateForm::None && !dateFits) return fault(Gs1FaultKind::Date, ai, field);
  const auto checked = static_cast<size_t>(format.checkedDigits);
  if (checked > 0 && field.size() >= checked) {
    const std::string digit = computeMod10CheckDigit(field.substr(0, checked - 1));
    if (digit != field.substr(checked - 1, 1)) return fault(Gs1FaultKind::CheckDigit, ai, field, digit);
  }
  return std::nullopt;
}

Gs1Parse parseGs1ElementString(std::string_view text, std::string_view separators) {
  Gs1Parse parse;
  size_t i = 0;
  while (i < text.size()) {
    if (separators.find(text[i]) != std::string_view::npos) {
      ++i;
      continue;
    }
    const std::string_view rest = text.substr(i);
    const size_t end = std::min(rest.find_first_of(separators), rest.size());
    const size_t aiLength = knownAiLength(rest.substr(0, end));
    if (aiLength == 0) {
      const std::string ai = unknownAiAt(rest.substr(0, end));
      parse.fault = fault(Gs1FaultKind::UnknownAi, ai, rest.substr(ai.size(), end - ai.size()));
      return parse;
    }
    Gs1Element element{std::string(rest.substr(0, aiLength)), {}};
    int variable = 0, row = 0;
    const auto longest = static_cast<size_t>(lookupGs1AiLength(element.ai, variable, row));
    // A field of fixed length ends after its length, unless a separator or
    // the end comes first; one of variable length runs to them.
    const size_t available = end - aiLength;
    element.field = std::string(rest.substr(aiLength, variable ? available : std::min(available, longest)));
    i += aiLength + element.field.size();
    parse.fault = checkGs1Field(element.ai, element.field);
    parse.elements.push_back(std::move(element));
    if (parse.fault) return parse;
  }
  return parse;
}

Gs1Parse gs1LayoutElements(std::string_view data, std::string_view layout, std::string_view separators) {
  if (layout.empty()) return parseGs1ElementString(data, separators);
  Gs1Parse parse;
  std::string_view rest = data;
  auto take = [&rest](size_t count) {
    const std::string_view front = rest.substr(0, std::min(count, rest.size()));
    rest.remove_prefix(front.size());
    return front;
  };
  const std::vector<std::string_view> elements = splitText(layout, ',');
  for (size_t e = 0; e < elements.size(); ++e) {
    const std::vector<std::string_view> numbers = splitText(elements[e], '-');
    const std::string_view head = take(gs1LayoutNumber(numbers[0]));
    if (numbers.size() == 1) {
      Gs1Parse plain = parseGs1ElementString(head, separators);
      parse.elements.insert(parse.elements.end(), plain.elements.begin(), plain.elements.end());
      parse.fault = plain.fault;
    } else {
      const bool isLast = e + 1 == elements.size();
      const std::string_view field = take(isLast ? rest.size() : gs1LayoutNumber(numbers[1]));
      parse.elements.push_back({std::string(head), std::string(field)});
      parse.fault = checkGs1Field(head, field);
    }
    if (parse.fault) return parse;
  }
  return parse;
}

std::string joinGs1Elements(const std::vector<Gs1Element>& elements, char separator) {
  std::string text;
  for (size_t i = 0; i < elements.size(); ++i) {
    text += elements[i].ai;
    text += elements[i].field;
    if (i + 1 < elements.size() && gs1AiNeedsSeparator(elements[i].ai)) text += separator;
  }
  return text;
}

Gs1EncoderText gs1EncoderText(std::string_view data, std::string_view layout) {
  Gs1EncoderText result;
  const Gs1Parse parse = gs1LayoutElements(data, layout, kGs1EncoderSeparators);
  if (parse.fault) {
    result.text = formatGs1ElementString(data, layout, true);
    result.fault = parse.fault;
    return result;
  }
  result.text = joinGs1Elements(parse.elements, kGs1EncoderSeparator);
  return result;
}

}  // namespace qb::barcode
