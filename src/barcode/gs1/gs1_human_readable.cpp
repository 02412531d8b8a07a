#include "barcode/gs1/gs1_human_readable.h"

#include <algorithm>

#include "barcode/gs1/element_strings.h"
#include "barcode/text_split.h"

namespace qb::barcode {

namespace {

// Appends the elements found at the front of the text, one after another.
void appendGs1Elements(std::string_view text, std::string& out) {
  while (true) {
    size_t aiLength = 0;
    int dataLength = -1;
    for (size_t candidate = 2; candidate <= 4 && candidate <= text.size(); ++candidate) {
      int variable = 0, row = 0;
      const int n = lookupGs1AiLength(text.substr(0, candidate), variable, row);
      if (n >= 0) {
        aiLength = candidate;
        dataLength = n;
        break;
      }
    }
    if (aiLength == 0) {
      out.append(text);
      return;
    }
    const std::string_view ai = text.substr(0, aiLength);
    const std::string_view rest = text.substr(aiLength);
    out += "(";
    out.append(ai);
    out += ")";
    if (rest.size() <= static_cast<size_t>(dataLength)) {
      out.append(rest);
      return;
    }
    out.append(rest.substr(0, static_cast<size_t>(dataLength)));
    text = rest.substr(static_cast<size_t>(dataLength));
  }
}

// Where the text holds a field separator: the GS byte, or the names that
// become it. Returns the separator's length, 0 for none.
size_t separatorAt(std::string_view text, size_t at) {
  if (text[at] == '\x1d') return 1;
  for (std::string_view name : {std::string_view("<FNC1>"), std::string_view("<GS>")})
    if (text.substr(at, name.size()) == name) return name.size();
  return 0;
}

// The data with every separator as the GS byte.
std::string withGsSeparators(std::string_view data) {
  std::string text;
  for (size_t i = 0; i < data.size(); ++i) {
    const size_t separator = separatorAt(data, i);
    if (separator == 0) {
      text += data[i];
      continue;
    }
    text += '\x1d';
    i += separator - 1;
  }
  return text;
}

// Data a reader rejects (the data check refuses it): every AI the table
// knows at the front of a field, up to its longest data.
std::string showRejectedData(std::string_view data) {
  std::string out;
  for (std::string_view field : splitText(data, '\x1d')) appendGs1Elements(field, out);
  if (!out.empty() && out.back() == ')') {
    out.pop_back();
    const size_t open = out.rfind('(');
    if (open != std::string::npos) out.erase(open, 1);
  }
  return out;
}

}  // namespace

std::string formatGs1HumanReadable(std::string_view data, bool hideAiParentheses) {
  // The text shows what a reader gets from the bars: the elements of the
  // data as a reader takes it apart.
  const std::string text = withGsSeparators(data);
  const Gs1Parse parse = parseGs1ElementString(text, kGs1LinearSeparators);
  std::string out = parse.fault ? showRejectedData(text) : showGs1Elements(parse.elements, true);
  if (hideAiParentheses) {
    out.erase(std::remove_if(out.begin(), out.end(), [](char c) { return c == '(' || c == ')'; }), out.end());
  }
  return out;
}

std::string showGs1Elements(const std::vector<Gs1Element>& elements, bool parentheses) {
  std::string text;
  for (const Gs1Element& element : elements) {
    if (parentheses) text += '(';
    text += element.ai;
    if (parentheses) text += ')';
    text += element.field;
  }
  return text;
}

}  // namespace qb::barcode
