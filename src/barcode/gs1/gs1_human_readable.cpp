#include "barcode/gs1/gs1_human_readable.h"

#include "barcode/gs1/gs1_dictionary.h"
#include "barcode/text_split.h"

namespace qb::barcode {

namespace {

// A piece of rejected data as shown: an AI the table knows with the data
// after it, or a run the table knows no AI at the front of.
struct ShownPiece {
  std::string_view ai;  // empty for a plain run
  std::string_view data;
};

// Appends the pieces found at the front of the text, one after another: a
// field of fixed length ends after its length, one of variable length runs
// to the end of the text (the next separator).
void appendGs1Pieces(std::string_view text, std::vector<ShownPiece>& pieces) {
  while (true) {
    const size_t digits = gs1AiDigitsOfPrefix(text);
    const Gs1AiEntry* entry =
        digits > 0 && text.size() >= digits ? findGs1Ai(text.substr(0, digits)) : nullptr;
    if (!entry) {
      if (!text.empty()) pieces.push_back({{}, text});
      return;
    }
    const std::string_view rest = text.substr(digits);
    const Gs1LengthRange range = gs1FieldLength(*entry);
    const size_t length = range.high;
    if (range.low != range.high || rest.size() <= length) {
      pieces.push_back({text.substr(0, digits), rest});
      return;
    }
    pieces.push_back({text.substr(0, digits), rest.substr(0, length)});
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
// knows at the front of a field, up to its longest data; an AI that ends
// the data without data of its own is no element and shows as data.
std::string showRejectedData(std::string_view carried, bool aiParentheses) {
  std::vector<ShownPiece> pieces;
  for (std::string_view field : splitText(carried, '\x1d')) appendGs1Pieces(field, pieces);
  std::string out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const ShownPiece& piece = pieces[i];
    const bool bare = piece.ai.empty() || (i + 1 == pieces.size() && piece.data.empty());
    if (aiParentheses && !bare) out += '(';
    out.append(piece.ai);
    if (aiParentheses && !bare) out += ')';
    out.append(piece.data);
  }
  return out;
}

}  // namespace

std::string gs1HumanReadable(const Gs1Parse& parse, std::string_view carried, bool aiParentheses) {
  return parse.fault ? showRejectedData(carried, aiParentheses)
                     : showGs1Elements(parse.elements, aiParentheses);
}

std::string formatGs1HumanReadable(std::string_view data, bool hideAiParentheses) {
  // The text shows what a reader gets from the bars: the elements of the
  // data as a reader takes it apart.
  const std::string text = withGsSeparators(data);
  return gs1HumanReadable(parseGs1ElementString(text, kGs1LinearSeparators), text, !hideAiParentheses);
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
