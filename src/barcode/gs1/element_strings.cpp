#include "barcode/gs1/element_strings.h"

#include <algorithm>
#include <vector>

#include "barcode/gs1/ai_table.h"
#include "barcode/gs1/gs1_dictionary.h"
#include "barcode/text_split.h"
#include "platform/numbers.h"

namespace qb::barcode {

namespace {

std::string_view takeFront(std::string_view& rest, size_t count) {
  std::string_view front = rest.substr(0, std::min(count, rest.size()));
  rest.remove_prefix(front.size());
  return front;
}

}  // namespace

size_t gs1LayoutNumber(std::string_view text) {
  double value = platform::leadingNumber(text);
  return value > 0 ? static_cast<size_t>(platform::truncToInt(value)) : 0;
}

int lookupGs1AiLength(std::string_view ai, int& variable, int& row) {
  const auto& table = gs1AiTable();
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].code != ai) continue;
    row = static_cast<int>(i) + 1;
    const std::string& spec = table[i].length;
    size_t dash = spec.find('-');
    if (spec.empty()) return -1;
    variable = dash == std::string::npos ? 0 : 1;
    return static_cast<int>(gs1LayoutNumber(dash == std::string::npos ? spec : spec.substr(dash + 1)));
  }
  return -1;
}

bool gs1AiNeedsSeparator(std::string_view ai) {
  const Gs1AiEntry* entry = findGs1Ai(ai);
  return !entry || !entry->predefined;
}

std::string cutGs1Segments(std::string& data, std::string_view layout, const Gs1CutOptions& options) {
  std::string result;
  std::string_view rest = data;
  std::vector<std::string_view> elements = splitText(layout, ',');
  for (size_t e = 0; e < elements.size(); ++e) {
    bool isLast = e + 1 == elements.size();
    std::vector<std::string_view> parts = splitText(elements[e], '-');
    std::string_view head = takeFront(rest, gs1LayoutNumber(parts[0]));
    if (parts.size() == 1) {
      result += head;
      continue;
    }
    std::string_view field = takeFront(rest, isLast ? rest.size() : gs1LayoutNumber(parts[1]));
    if (options.forEncoder) {
      result.append(head).append(field);
      if (!isLast && gs1AiNeedsSeparator(head)) result += options.separator;
    } else if (options.parentheses) {
      result.append("(").append(head).append(")").append(field);
    } else {
      result.append(head).append(field);
    }
  }
  std::string left(rest);
  data = left;
  return result.empty() ? left : result;
}

std::string formatGs1ElementString(std::string_view data, std::string_view layout, bool forEncoder) {
  std::string rest(data);
  Gs1CutOptions options;
  options.forEncoder = forEncoder;
  return cutGs1Segments(rest, layout, options);
}

std::string breakBeforeGs1Ai(std::string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(' && i > 0) result += "\r\n";
    result += text[i];
  }
  return result;
}

int aiHasCheckDigit(std::string_view ai) {
  const Gs1AiEntry* entry = findGs1Ai(ai);
  return entry && gs1EntryEndsWithCheckDigit(*entry) ? 1 : 0;
}

int lastSegmentHasCheckDigit(std::string_view data, std::string_view layout) {
  size_t total = 0, before = 0;
  for (std::string_view element : splitText(layout, ',')) {
    std::vector<std::string_view> parts = splitText(element, '-');
    size_t a = gs1LayoutNumber(parts[0]);
    size_t b = parts.size() > 1 ? gs1LayoutNumber(parts[1]) : 0;
    total += a + b;
    if (total != data.size()) {
      before = total;
      continue;
    }
    if (parts.size() == 1) return 0;
    return aiHasCheckDigit(data.substr(std::min(before, data.size()), a));
  }
  return 0;
}

}  // namespace qb::barcode
