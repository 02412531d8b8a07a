#include "print/windows/page_number_form.h"

#include "print/windows/print_settings_layout.h"

namespace qb::print {

PageNumberCaptions pageNumberCaptions(int position, int alignment) {
  const bool alongSide = position == 2 || position == 3;
  const char* edges[] = {"底边距:", "顶边距:", "左边距:", "右边距:"};
  const char* edge = position >= 0 && position <= 3 ? edges[position] : edges[0];
  if (alongSide) return {edge, alignment == 2 ? "底边距:" : "顶边距:"};
  return {edge, alignment == 2 ? "右边距:" : "左边距:"};
}

AlignmentEnds alignmentEnds(int position) {
  if (position == 2 || position == 3) return {"顶边", "底边"};
  return {"左侧", "右侧"};
}

std::int32_t storedStartNumber(std::string_view gbkText) {
  const std::int32_t whole = boxCount(gbkText);
  return whole > 0 ? whole : 1;
}

std::int32_t storedPageFilter(PageRangeChoice choice, std::string_view gbkStep, std::int32_t kept) {
  switch (choice) {
    case PageRangeChoice::All:
      return 0;
    case PageRangeChoice::Odd:
      return -1;
    case PageRangeChoice::Even:
      return -2;
    case PageRangeChoice::Every:
      return boxCount(gbkStep);
    case PageRangeChoice::None:
      break;
  }
  return kept;
}

}  // namespace qb::print
