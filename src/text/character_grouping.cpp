#include "text/character_grouping.h"

#include <vector>

#include "platform/numbers.h"
#include "text/half_width.h"

namespace qb::text {

namespace {

// The group sizes: an empty element stands for a separator alone; nothing
// follows a trailing comma.
std::vector<std::string> ruleElements(std::string_view rule) {
  std::string half = toHalfWidth(rule);
  std::string compact;
  for (char c : half)
    if (c != ' ') compact += c;
  std::vector<std::string> elements;
  if (compact.empty()) return elements;
  size_t start = 0;
  for (size_t comma; (comma = compact.find(',', start)) != std::string::npos; start = comma + 1)
    elements.push_back(compact.substr(start, comma - start));
  if (start < compact.size()) elements.push_back(compact.substr(start));
  return elements;
}

// Takes up to n characters (a byte of 0x80 or more starts a two-byte one)
// off the front of `remaining`.
std::string takeCharacters(std::string_view& remaining, int n) {
  size_t end = 0;
  for (int taken = 0; taken < n && end < remaining.size(); ++taken) end += characterWidthAt(remaining, end);
  std::string group(remaining.substr(0, end));
  remaining.remove_prefix(end);
  return group;
}

}  // namespace

std::string applyCharacterGrouping(std::string_view text, std::string_view rule, std::string& separator) {
  if (separator.empty()) separator = " ";
  std::vector<std::string> elements = ruleElements(rule);
  std::string_view remaining = text;
  std::string result;
  for (size_t i = 0; i < elements.size(); ++i) {
    if (elements[i].empty()) {
      result += separator;
      continue;
    }
    int n = platform::truncToInt(platform::leadingNumber(elements[i]));
    if (n > 0) result += takeCharacters(remaining, n);
    if (i + 1 < elements.size()) result += separator;
  }
  if (result.empty()) return std::string(text);
  if (!remaining.empty()) result += separator + std::string(remaining);
  return result;
}

}  // namespace qb::text
