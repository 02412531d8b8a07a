#include "print/layout/cut_lines.h"

#include <cmath>

namespace qb::print {
namespace {

constexpr double kTolerance = 1e-7;

class SegmentList {
 public:
  explicit SegmentList(std::vector<CutSegment>& out) : out_(out) {}
  void add(double x1, double y1, double x2, double y2) {
    CutSegment segment;
    segment.points[0] = {static_cast<float>(x1), static_cast<float>(y1)};
    segment.points[1] = {static_cast<float>(x2), static_cast<float>(y2)};
    segment.penStyle = pen_;
    out_.push_back(segment);
  }
  void setPen(int pen) { pen_ = pen; }

 private:
  std::vector<CutSegment>& out_;
  int pen_ = kPenSolid;
};

// The edges of the grid and of its columns and rows (1-based).
struct GridEdges {
  const CutGrid& g;
  double right() const { return g.x0 + g.width * g.across + g.gapX * (g.across - 1.0); }
  double bottom() const { return g.y0 + g.height * g.down + g.gapY * (g.down - 1.0); }
  double colLeft(int i) const { return g.x0 + (g.width + g.gapX) * (i - 1.0); }
  double colRight(int i) const { return g.x0 + g.width * i + g.gapX * (i - 1.0); }
  double rowTop(int j) const { return g.y0 + (g.height + g.gapY) * (j - 1.0); }
  double rowBottom(int j) const { return g.y0 + g.height * j + g.gapY * (j - 1.0); }
  double gapMiddleX(int k) const { return g.x0 + (g.width + g.gapX) * k - g.gapX / 2.0; }
  double gapMiddleY(int k) const { return g.y0 + (g.height + g.gapY) * k - g.gapY / 2.0; }
};

void styleOne(const CutGrid& g, double L, double B, SegmentList& s) {
  GridEdges e{g};
  double x0 = g.x0, y0 = g.y0, xr = e.right(), yb = e.bottom();
  s.add(x0, y0 - L, x0, y0);
  s.add(x0 - L, y0, x0, y0);
  s.add(x0, yb, x0, yb + L);
  s.add(x0 - L, yb, x0, yb);
  s.add(xr, y0 - L, xr, y0);
  s.add(xr, y0, xr + L, y0);
  s.add(xr, yb, xr, yb + L);
  s.add(xr, yb, xr + L, yb);
  for (int i = 1; i <= g.across; ++i) {
    double left = e.colLeft(i) + B, right = e.colRight(i) - B;
    s.add(left, y0 - L, left, y0);
    s.add(right, y0 - L, right, y0);
    s.add(left, yb, left, yb + L);
    s.add(right, yb, right, yb + L);
  }
  for (int j = 1; j <= g.down; ++j) {
    double top = e.rowTop(j) + B, bottom = e.rowBottom(j) - B;
    s.add(x0 - L, top, x0, top);
    s.add(x0 - L, bottom, x0, bottom);
    s.add(xr, top, xr + L, top);
    s.add(xr, bottom, xr + L, bottom);
  }
  s.setPen(kPenDotted);
  if (g.gapX >= 0) {
    for (int k = 1; k < g.across; ++k) {
      double x = e.gapMiddleX(k);
      s.add(x, y0 - L, x, y0);
      s.add(x, yb, x, yb + L);
    }
  }
  if (g.gapY >= 0) {
    for (int k = 1; k < g.down; ++k) {
      double y = e.gapMiddleY(k);
      s.add(x0 - L, y, x0, y);
      s.add(xr, y, xr + L, y);
    }
  }
}

void styleTwo(const CutGrid& g, double L, double B, SegmentList& s) {
  GridEdges e{g};
  double x0 = g.x0, y0 = g.y0, xr = e.right(), yb = e.bottom();
  for (int j = 1; j <= g.down; ++j) {
    double top = e.rowTop(j), bottom = e.rowBottom(j);
    s.add(x0 - B - L, top, x0 - B, top);
    s.add(x0 - B - L, bottom, x0 - B, bottom);
    s.add(xr + B, top, xr + L + B, top);
    s.add(xr + B, bottom, xr + L + B, bottom);
  }
  for (int i = 1; i <= g.across; ++i) {
    double left = e.colLeft(i), right = e.colRight(i);
    s.add(left, y0 - B - L, left, y0 - B);
    s.add(right, y0 - B - L, right, y0 - B);
    s.add(left, yb + B, left, yb + B + L);
    s.add(right, yb + B, right, yb + B + L);
  }
  s.setPen(kPenDotted);
  if (g.gapX - B > kTolerance) {
    for (int k = 1; k < g.across; ++k) {
      double x = e.gapMiddleX(k);
      s.add(x, y0 - L - B, x, y0 - B);
      s.add(x, yb + B, x, yb + L + B);
    }
  }
  if (g.gapY - B > kTolerance) {
    for (int k = 1; k < g.down; ++k) {
      double y = e.gapMiddleY(k);
      s.add(x0 - L - B, y, x0 - B, y);
      s.add(xr + B, y, xr + L + B, y);
    }
  }
}

}  // namespace

std::vector<CutSegment> buildCutLines(const CutGrid& grid, int style, double length, double bleed) {
  std::vector<CutSegment> segments;
  SegmentList list(segments);
  if (style == 3) styleOne(grid, length, bleed, list);
  if (style == 4) styleTwo(grid, length, bleed, list);
  return segments;
}

CutGrid cutGridOf(const PageLayout& layout, const PageCount& count) {
  CutGrid grid;
  grid.across = count.labelsAcross;
  grid.down = count.labelsDown;
  grid.gapX = static_cast<int>(std::trunc(layout.horizontalGap * 100.0));
  grid.gapY = static_cast<int>(std::trunc(layout.verticalGap * 100.0));
  grid.width = layout.labelWidth * 100.0;
  grid.height = layout.labelHeight * 100.0;
  grid.y0 = layout.topMargin * 100.0;
  grid.x0 = layout.leftMargin * 100.0;
  if (layout.mirror != 0) {
    double page = layout.orientation == 1 ? layout.pageHeight : layout.pageWidth;
    grid.x0 = page * 10.0 -
              (static_cast<double>(layout.leftMargin) + static_cast<double>(layout.labelWidth) * grid.across +
               static_cast<double>(layout.horizontalGap) * (grid.across - 1)) *
                  100.0;
  }
  return grid;
}

std::vector<CutSegment> computeCutLines(const PageLayout& layout, const PageCount& count) {
  return buildCutLines(cutGridOf(layout, count), layout.cutLineStyle, layout.cutLineLength, layout.bleed);
}

}  // namespace qb::print
