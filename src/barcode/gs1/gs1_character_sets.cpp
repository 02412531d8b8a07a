#include "barcode/gs1/gs1_character_sets.h"

namespace qb::barcode {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }

bool isCset39(char c) { return isDigit(c) || isUpper(c) || c == '#' || c == '-' || c == '/'; }
bool isBase64Url(char c) { return isDigit(c) || isUpper(c) || isLower(c) || c == '-' || c == '_'; }

constexpr size_t kMostPadding = 2;
// GS1's syntax tests count base64url data whole in threes, padding included.
constexpr size_t kCset64Whole = 3;
constexpr char kCset64Pad = '=';

size_t cset64Padding(std::string_view text) {
  const size_t end = text.find_last_not_of(kCset64Pad);
  return end == std::string_view::npos ? text.size() : text.size() - end - 1;
}

// base64url characters, then at most two "=" of padding.
bool isCset64Text(std::string_view text) {
  const size_t padding = cset64Padding(text);
  if (padding > kMostPadding || (padding == text.size() && !text.empty())) return false;
  for (char c : text.substr(0, text.size() - padding))
    if (!isBase64Url(c)) return false;
  return true;
}

template <typename Test>
bool every(std::string_view text, Test test) {
  for (char c : text)
    if (!test(c)) return false;
  return true;
}

}  // namespace

bool isGs1Character(char c) {
  if (isDigit(c) || isUpper(c) || isLower(c)) return true;
  static constexpr std::string_view kPunctuation = "!\"%&'()*+,-./:;<=>?_";
  return kPunctuation.find(c) != std::string_view::npos;
}

bool inGs1Charset(Gs1Charset charset, std::string_view text) {
  switch (charset) {
    case Gs1Charset::Numeric:
      return every(text, isDigit);
    case Gs1Charset::Cset82:
      return every(text, isGs1Character);
    case Gs1Charset::Cset39:
      return every(text, isCset39);
    case Gs1Charset::Cset64:
      return isCset64Text(text);
  }
  return false;
}

bool gs1Cset64PaddingFits(std::string_view text) {
  const size_t padding = cset64Padding(text);
  return padding == 0 || (padding <= kMostPadding && text.size() % kCset64Whole == 0);
}

}  // namespace qb::barcode
