#pragma once
// The trim marks around the grid of labels of a page (cut line styles 1
// and 2); registration marks and frames are drawn label by label instead.

#include <array>
#include <vector>

#include "print/layout/page_layout.h"

namespace qb::print {

inline constexpr int kPenSolid = 1;
inline constexpr int kPenDotted = 3;

struct CutPoint {
  float x = 0.0f;  // 0.01 mm from the page's top-left corner
  float y = 0.0f;
  bool operator==(const CutPoint&) const = default;
};

struct CutSegment {
  std::array<CutPoint, 2> points{};
  int penStyle = kPenSolid;
  bool operator==(const CutSegment&) const = default;
};

struct CutGrid {
  int across = 0;  // labels across and down
  int down = 0;
  int gapX = 0;  // 0.01 mm, truncated
  int gapY = 0;
  double x0 = 0.0;  // top-left corner of the first slot, 0.01 mm
  double y0 = 0.0;
  double width = 0.0;  // label size, 0.01 mm
  double height = 0.0;
};

// The segments of `style` (only styles 3 and 4 have any) with mark length
// and bleed in 0.01 mm.
std::vector<CutSegment> buildCutLines(const CutGrid& grid, int style, double length, double bleed);

// The grid of a run and its segments.
CutGrid cutGridOf(const PageLayout& layout, const PageCount& count);
std::vector<CutSegment> computeCutLines(const PageLayout& layout, const PageCount& count);

}  // namespace qb::print
