#pragma once
// Crop marks around a block of imposed cells on the design page: short
// straight lines, ordinary objects of the label once made, solid on the
// cells' edges and dotted at the middle of the gaps. The geometry is the
// print engine's trim marks (cut_lines.h) laid over the imposed block.

#include <cstdint>
#include <vector>

#include "document/label_object.h"

namespace qb::print {

enum class CropMarkStyle {
  None,
  // The bleed laid around every cell: two marks at each corner of the
  // block grown by it, marks at every column's and row's own edges set off
  // from the block by it, dotted marks at the gaps that hold both cells'
  // bleeds.
  Inside,
  // Marks on the cells' edges set off from the block by the bleed, dotted
  // marks only at gaps wider than the bleed.
  Outside,
};

struct CropMarkSettings {
  CropMarkStyle style = CropMarkStyle::None;
  float length = 5.0f;     // mm
  float lineWidth = 0.1f;  // mm
  float bleed = 3.0f;      // mm
};

// The block the marks surround; all in 0.01 mm.
struct ImposedBlock {
  std::int32_t columns = 0;
  std::int32_t rows = 0;
  std::int32_t horizontalGap = 0;
  std::int32_t verticalGap = 0;
  float left = 0.0f;
  float top = 0.0f;
  std::int32_t cellWidth = 0;
  std::int32_t cellHeight = 0;
};

// Appends one line object per mark to `objects`, after everything in it:
// no name, no alias, printable, pen 1 (solid) or 3 (dotted), black, the
// settings' width. Nothing for CropMarkStyle::None. Values are used as they
// stand: a block of no column or row still gets its corner marks.
void addCropMarks(std::vector<document::LayerEntry>& objects, const ImposedBlock& block,
                  const CropMarkSettings& settings);

}  // namespace qb::print
