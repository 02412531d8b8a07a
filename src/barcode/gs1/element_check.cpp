#include "barcode/gs1/element_check.h"

#include <algorithm>

#include "barcode/gs1/element_strings.h"
#include "barcode/gs1/gs1_character_sets.h"
#include "barcode/gs1/gs1_dictionary.h"
#include "barcode/text_split.h"

namespace qb::barcode {

namespace {

constexpr size_t kShortestAi = 2;

Gs1Fault fault(Gs1FaultKind kind, std::string_view ai, std::string_view field, std::string expected = {}) {
  return {
      kind, std::string(ai), std::string(field), std::move(expected), Gs1Linter::None, std::string(field)};
}

struct Part {
  const Gs1Component* component;
  std::string_view text;
};

// The field cut into the entry's components, each consuming its length; an
// optional one may be left out once the data has ended. False when the
// field is too short or too long for them.
bool cutComponents(const Gs1AiEntry& entry, std::string_view field, std::vector<Part>& parts) {
  size_t at = 0;
  for (size_t i = 0; i < entry.componentCount; ++i) {
    const Gs1Component& component = entry.components[i];
    const size_t left = field.size() - at;
    if (left == 0 && component.optional) break;
    if (left < component.low) return false;
    const size_t taken = std::min<size_t>(left, component.high);
    parts.push_back({&component, field.substr(at, taken)});
    at += taken;
  }
  return at == field.size();
}

Gs1FaultKind kindOf(Gs1Linter linter) {
  switch (linter) {
    case Gs1Linter::Csum:
    case Gs1Linter::Csumalpha:
      return Gs1FaultKind::CheckDigit;
    case Gs1Linter::Yymmd0:
    case Gs1Linter::Yymmdd:
    case Gs1Linter::Yyyymmdd:
      return Gs1FaultKind::Date;
    default:
      return Gs1FaultKind::Content;
  }
}

std::optional<Gs1Fault> lintParts(std::string_view ai, std::string_view field,
                                  const std::vector<Part>& parts) {
  for (const Part& part : parts) {
    // GS1 judges base64url's padding before its characters.
    if (part.component->charset == Gs1Charset::Cset64 && !gs1Cset64PaddingFits(part.text)) {
      Gs1Fault found = fault(Gs1FaultKind::Padding, ai, field);
      found.part = std::string(part.text);
      return found;
    }
    if (!inGs1Charset(part.component->charset, part.text)) return fault(Gs1FaultKind::Characters, ai, field);
  }
  for (const Part& part : parts)
    for (Gs1Linter linter : part.component->linters) {
      if (linter == Gs1Linter::None) break;
      const Gs1LintResult result = lintGs1Component(linter, part.text);
      if (result.ok) continue;
      Gs1Fault found = fault(kindOf(linter), ai, field, result.expected);
      found.linter = linter;
      found.part = std::string(part.text);
      return found;
    }
  return std::nullopt;
}

// What a reader takes as the AI of the front of `text` (up to the next
// separator): the digits its prefix gives AIs, else two characters.
std::string_view aiAt(std::string_view text) {
  const size_t digits = gs1AiDigitsOfPrefix(text);
  return text.substr(0, std::min(digits ? digits : kShortestAi, text.size()));
}

// Data left after a field of fixed length that is too short to be an AI at
// all: the field ran on past its length.
bool isOverrun(std::string_view rest) {
  const size_t digits = gs1AiDigitsOfPrefix(rest);
  return rest.size() < std::max(digits, kShortestAi);
}

// The first element whose AI came before with other data.
std::optional<Gs1Fault> repeatedAiFault(const std::vector<Gs1Element>& elements) {
  for (size_t i = 1; i < elements.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (elements[j].ai == elements[i].ai && elements[j].field != elements[i].field)
        return fault(Gs1FaultKind::RepeatedAi, elements[i].ai, elements[i].field, elements[j].field);
  return std::nullopt;
}

// The elements as a reader takes them apart, each field checked alone.
Gs1Parse parseElements(std::string_view text, std::string_view separators);

// A parse without a fault of its elements gets the fault of the whole.
void judgeWhole(Gs1Parse& parse) {
  if (!parse.fault) parse.fault = repeatedAiFault(parse.elements);
}

}  // namespace

std::optional<Gs1Fault> checkGs1Field(std::string_view ai, std::string_view field) {
  const Gs1AiEntry* entry = findGs1Ai(ai);
  if (!entry) return fault(Gs1FaultKind::UnknownAi, ai, field);
  std::vector<Part> parts;
  if (!cutComponents(*entry, field, parts))
    return fault(Gs1FaultKind::Length, ai, field, gs1FieldLengthText(*entry));
  return lintParts(ai, field, parts);
}

Gs1Parse parseGs1ElementString(std::string_view text, std::string_view separators) {
  Gs1Parse parse = parseElements(text, separators);
  judgeWhole(parse);
  return parse;
}

namespace {

Gs1Parse parseElements(std::string_view text, std::string_view separators) {
  Gs1Parse parse;
  size_t i = 0;
  bool runsOn = false;  // the last field ended by its fixed length, not by a separator
  while (i < text.size()) {
    if (separators.find(text[i]) != std::string_view::npos) {
      ++i;
      runsOn = false;
      continue;
    }
    const std::string_view rest =
        text.substr(i, std::min(text.find_first_of(separators, i), text.size()) - i);
    const std::string_view ai = aiAt(rest);
    const Gs1AiEntry* entry = findGs1Ai(ai);
    if (!entry) {
      if (runsOn && isOverrun(rest)) {
        const Gs1Element& last = parse.elements.back();
        parse.fault = fault(Gs1FaultKind::Length, last.ai, last.field + std::string(rest),
                            gs1FieldLengthText(*findGs1Ai(last.ai)));
      } else {
        parse.fault = fault(Gs1FaultKind::UnknownAi, ai, rest.substr(ai.size()));
      }
      return parse;
    }
    // A field of one length ends after it (a reader needs no separator
    // after one of predefined length, and the encoders put one after any
    // other); a field of variable length runs to the separator.
    const size_t available = rest.size() - ai.size();
    const Gs1LengthRange range = gs1FieldLength(*entry);
    const size_t length = range.low == range.high ? std::min(available, range.high) : available;
    Gs1Element element{std::string(ai), std::string(rest.substr(ai.size(), length))};
    i += ai.size() + length;
    runsOn = length < available;
    parse.fault = checkGs1Field(element.ai, element.field);
    parse.elements.push_back(std::move(element));
    if (parse.fault) return parse;
  }
  return parse;
}

}  // namespace

bool gs1LayoutDescribes(std::string_view data, std::string_view layout) {
  if (layout.empty()) return false;
  size_t total = 0;
  for (std::string_view element : splitText(layout, ','))
    for (std::string_view number : splitText(element, '-')) total += gs1LayoutNumber(number);
  return total == data.size();
}

Gs1Parse gs1LayoutElements(std::string_view data, std::string_view layout, std::string_view separators) {
  if (!gs1LayoutDescribes(data, layout)) return parseGs1ElementString(data, separators);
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
      Gs1Parse plain = parseElements(head, separators);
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
  judgeWhole(parse);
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
