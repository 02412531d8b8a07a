#include "print/windows/page_range.h"

#include <algorithm>

#include "platform/gbk_chars.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qb::print {
namespace {

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    pieces.emplace_back(text.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

std::string withoutSpaces(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

}  // namespace

std::optional<std::string> expandPageRange(std::string_view text, int limit) {
  std::string flat = platform::toHalfWidth(withoutSpaces(text));
  std::replace(flat.begin(), flat.end(), '/', ',');
  std::replace(flat.begin(), flat.end(), '.', ',');
  if (flat.find('-') == std::string::npos) return flat;
  std::vector<std::string> pieces = split(flat, '-');
  std::string result = pieces[0];
  for (size_t n = 0; n + 1 < pieces.size(); ++n) {
    std::vector<std::string> before = split(pieces[n], ',');
    std::vector<std::string> after = split(pieces[n + 1], ',');
    if (before.back().empty() || after.front().empty()) return std::nullopt;
    long long last = platform::leadingInteger(before.back());
    long long first = platform::leadingInteger(after.front());
    // A run beyond any page is refused later anyway; do not spell it out.
    if (first - last - 1 > limit) return std::nullopt;
    for (long long page = last + 1; page < first; ++page) result += "," + std::to_string(page);
    result += "," + pieces[n + 1];
  }
  return result;
}

std::optional<std::vector<int>> parsePageRange(std::string_view text, int pageCount) {
  std::string flat = withoutSpaces(text);
  if (flat.empty() || flat[0] < '1' || flat[0] > '9') return std::nullopt;
  std::optional<std::string> expanded = expandPageRange(flat, pageCount);
  if (!expanded) return std::nullopt;
  std::vector<int> pages;
  for (const std::string& piece : split(*expanded, ',')) {
    int page = platform::leadingInteger(piece);
    if (page < 1 || page > pageCount) return std::nullopt;
    pages.push_back(page);
  }
  std::sort(pages.begin(), pages.end());
  return pages;
}

std::string pageRangeRefusal() { return platform::gbk("页码范围无效！"); }

}  // namespace qb::print
