#pragma once
// The page list typed in the page-range window ("1,3,5-12").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::print {

// Expands a page-range text (GBK) into its comma-separated page numbers;
// nullopt when a dash has no number on one of its sides ("3-", "1--3"),
// or when a dash would spell out more than `limit` pages.
std::optional<std::string> expandPageRange(std::string_view text, int limit = 1000000);

// The sorted page list of a range text (duplicates kept), or nullopt when
// the text is empty, does not start with 1..9, or names a page below 1 or
// above `pageCount`.
std::optional<std::vector<int>> parsePageRange(std::string_view text, int pageCount);

// Shown when a range is refused (GBK).
std::string pageRangeRefusal();

}  // namespace qb::print
