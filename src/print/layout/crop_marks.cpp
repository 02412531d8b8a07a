#include "print/layout/crop_marks.h"

#include <cmath>

#include "print/layout/cut_lines.h"

namespace qb::print {
namespace {

// The trim-mark styles of the print engine that draw the same marks.
constexpr int kInsideCutStyle = 3;
constexpr int kOutsideCutStyle = 4;

// A length in mm held in 0.01 mm: the product in double, kept as a float.
double hundredths(float millimetres) { return double(float(double(millimetres) * 100.0)); }

}  // namespace

void addCropMarks(std::vector<document::LayerEntry>& objects, const ImposedBlock& block,
                  const CropMarkSettings& settings) {
  if (settings.style == CropMarkStyle::None) return;
  const bool inside = settings.style == CropMarkStyle::Inside;
  const double bleed = hundredths(settings.bleed);
  // The print engine's inside style marks cells that hold their own bleed.
  // An imposed copy has none: its content (a code to its edge) fills the
  // cell, and marks moved in by the bleed would stand in it. So the bleed
  // is laid around each copy: the marks point at the copies' own edges and
  // stand off the block by the bleed, clear of the copies and their quiet
  // zones.
  const double around = inside ? bleed : 0.0;
  const auto gridGap = [around](std::int32_t gap) {
    return static_cast<int>(std::lround(gap - 2.0 * around));
  };
  CutGrid grid;
  grid.across = block.columns;
  grid.down = block.rows;
  grid.gapX = gridGap(block.horizontalGap);
  grid.gapY = gridGap(block.verticalGap);
  grid.x0 = block.left - around;
  grid.y0 = block.top - around;
  grid.width = block.cellWidth + 2.0 * around;
  grid.height = block.cellHeight + 2.0 * around;
  const int style = inside ? kInsideCutStyle : kOutsideCutStyle;
  document::LayerEntry mark;
  mark.object.setKind(document::ObjectType::Line);
  mark.object.line().width = settings.lineWidth;
  for (const CutSegment& segment : buildCutLines(grid, style, hundredths(settings.length), bleed)) {
    mark.object.points = {document::DocPoint{segment.points[0].x, segment.points[0].y},
                          document::DocPoint{segment.points[1].x, segment.points[1].y}};
    mark.object.line().penStyle = segment.penStyle;
    objects.push_back(mark);
  }
}

}  // namespace qb::print
