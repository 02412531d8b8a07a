#pragma once
// Splitting a text at every occurrence of one byte, as the GS1 layouts
// (",", "-") and the GS1-128 field list (GS) are split.

#include <string_view>
#include <vector>

namespace qb::barcode {

// The pieces between separators; an empty text gives one empty piece.
inline std::vector<std::string_view> splitText(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t end; (end = text.find(separator, start)) != std::string_view::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace qb::barcode
