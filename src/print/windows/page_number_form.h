#pragma once
// The page-number window's rules without its widgets: the captions of the
// two margin boxes by position and alignment, the start number and the page
// range as they are stored.

#include <cstdint>
#include <string_view>

namespace qb::print {

// Captions (UTF-8) of the edge-margin box and of the offset box along the
// edge.
struct PageNumberCaptions {
  const char* edge;
  const char* offset;
};
PageNumberCaptions pageNumberCaptions(int position, int alignment);

// The alignment items' first and third texts for a position: 顶边 / 底边 on
// the left and right edges, else 左侧 / 右侧.
struct AlignmentEnds {
  const char* first;
  const char* third;
};
AlignmentEnds alignmentEnds(int position);

// The start number typed: its whole part, and 1 when that is not above 0
// (0.5 and -3 both start at 1).
std::int32_t storedStartNumber(std::string_view gbkText);

enum class PageRangeChoice { None, All, Odd, Even, Every };
// The page filter stored for the chosen range: 0, -1, -2, the whole part of
// the typed step, or `kept` when no range is chosen.
std::int32_t storedPageFilter(PageRangeChoice choice, std::string_view gbkStep, std::int32_t kept);

}  // namespace qb::print
