#include "print/crop_marks.h"

#include "print/cut_lines.h"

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
  CutGrid grid;
  grid.across = block.columns;
  grid.down = block.rows;
  grid.gapX = block.horizontalGap;
  grid.gapY = block.verticalGap;
  grid.x0 = block.left;
  grid.y0 = block.top;
  grid.width = block.cellWidth;
  grid.height = block.cellHeight;
  const int style = settings.style == CropMarkStyle::Inside ? kInsideCutStyle : kOutsideCutStyle;
  document::LayerEntry mark;
  mark.object.objectType = document::typeCode(document::ObjectType::Line);
  mark.object.line->width = settings.lineWidth;
  for (const CutSegment& segment :
       buildCutLines(grid, style, hundredths(settings.length), hundredths(settings.bleed))) {
    mark.object.points = {document::DocPoint{segment.points[0].x, segment.points[0].y},
                          document::DocPoint{segment.points[1].x, segment.points[1].y}};
    mark.object.line->penStyle = segment.penStyle;
    objects.push_back(mark);
  }
}

}  // namespace qb::print
