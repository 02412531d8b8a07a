#include "barcode/linear/ean_upc.h"

#include <array>

#include "barcode/linear/data_bytes.h"
#include "barcode/linear/pattern_tables.h"
#include "platform/numbers.h"

namespace qb::barcode {

namespace {

constexpr const char* kGuard = "505";
constexpr const char* kCentreGuard = "05050";
constexpr const char* kUpcEEndGuard = "050505";
constexpr const char* kAddOnStart = "506";
constexpr const char* kAddOnDelineator = "05";

// The value of the character at 1-based position, 0 when missing or not a digit.
size_t digitAt(std::string_view text, size_t position) {
  return position <= text.size() ? static_cast<size_t>(digitValue(text[position - 1])) : 0;
}

const char* patternInSet(char set, size_t digit) {
  return (set == 'A' ? kEanSetA : set == 'B' ? kEanSetB : kEanSetC)[digit];
}

// Characters first…last, the k-th in the set named by letter k of `sets`
// (or all in one set when `sets` has one letter).
void appendDigits(std::string& pattern, std::string_view text, size_t first, size_t last,
                  std::string_view sets) {
  for (size_t p = first; p <= last; ++p) {
    char set = sets.size() == 1 ? sets[0] : sets[p - first];
    pattern += patternInSet(set, digitAt(text, p));
  }
}

ElementString encodeTwoHalves(LinearEncoderState& state, size_t leftFirst, size_t half,
                              std::string_view leftSets) {
  const std::string& text = state.workingText;
  state.pattern = kGuard;
  appendDigits(state.pattern, text, leftFirst, leftFirst + half - 1, leftSets);
  state.pattern += kCentreGuard;
  appendDigits(state.pattern, text, leftFirst + half, leftFirst + 2 * half - 1, "C");
  state.pattern += kGuard;
  return state.pattern;
}

}  // namespace

ElementString encodeEan8(LinearEncoderState& state) { return encodeTwoHalves(state, 1, 4, "A"); }

ElementString encodeEan13(LinearEncoderState& state) {
  return encodeTwoHalves(state, 2, 6, kEan13Parity[digitAt(state.workingText, 1)]);
}

ElementString encodeUpcA(LinearEncoderState& state) { return encodeTwoHalves(state, 1, 6, "A"); }

ElementString encodeUpcE(LinearEncoderState& state, int numberSystem) {
  const std::string& text = state.workingText;
  size_t check = text.empty() ? 0 : static_cast<size_t>(digitValue(text.back()));
  const char* parity = (numberSystem == 1 ? kUpcEParity1 : kUpcEParity0)[check];
  state.pattern = kGuard;
  appendDigits(state.pattern, text, 1, 6, parity);
  state.pattern += kUpcEEndGuard;
  return state.pattern;
}

ElementString encodeAddOn2(LinearEncoderState& state) {
  static const char* const kParity[] = {"AA", "AB", "BA", "BB"};
  const std::string& text = state.workingText;
  int value = platform::truncToInt(platform::leadingNumber(text));
  const char* parity = kParity[(value % 4 + 4) % 4];
  state.pattern = kAddOnStart;
  state.pattern += patternInSet(parity[0], digitAt(text, 1));
  state.pattern += kAddOnDelineator;
  state.pattern += patternInSet(parity[1], digitAt(text, 2));
  return state.pattern;
}

std::string appendAddOn5CheckDigit(std::string_view text) {
  std::string_view body = text.empty() ? text : text.substr(0, text.size() - 1);
  int sum = 0;
  for (size_t i = 0; i < body.size(); ++i) {
    int weight = i % 2 == 0 ? 3 : 9;  // from the right end: 3, 9, 3, …
    sum += weight * digitValue(body[body.size() - 1 - i]);
  }
  return std::string(body) + static_cast<char>('0' + sum % 10);
}

ElementString encodeAddOn5(LinearEncoderState& state) {
  static const char* const kParity[] = {"BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA",
                                        "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB"};
  const std::string& text = state.workingText;
  std::string withCheck = appendAddOn5CheckDigit(text + "0");
  const char* parity = kParity[static_cast<size_t>(digitValue(withCheck.back()))];
  state.pattern = kAddOnStart;
  for (size_t p = 1; p <= 5; ++p) {
    if (p > 1) state.pattern += kAddOnDelineator;
    state.pattern += patternInSet(parity[p - 1], digitAt(text, p));
  }
  return state.pattern;
}

}  // namespace qb::barcode
