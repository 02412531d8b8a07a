#include "barcode/gs1/gs1_human_readable.h"

#include <algorithm>

#include "barcode/gs1/gs1_dictionary.h"
#include "barcode/text_split.h"

namespace qb::barcode {

namespace {

// Appends the elements found at the front of the text, one after another:
// a field of fixed length ends after its length, one of variable length
// runs to the end of the text (the next separator).
void appendGs1Elements(std::string_view text, std::string& out) {
  while (true) {
    const size_t digits = gs1AiDigitsOfPrefix(text);
    const Gs1AiEntry* entry =
        digits > 0 && text.size() >= digits ? findGs1Ai(text.substr(0, digits)) : nullptr;
    if (!entry) {
      out.append(text);
      return;
    }
    const std::string_view rest = text.substr(digits);
    out += "(";
    out.append(text.substr(0, digits));
    out += ")";
    const Gs1LengthRange range = gs1FieldLength(*entry);
    const size_t length = range.high;
    if (range.low != range.high || rest.size() <= length) {
      out.append(rest);
      return;
    }
    out.append(rest.substr(0, length));
    text = rest.substr(length);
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
