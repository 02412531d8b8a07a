#pragma once
// The preview's page geometry: the canvas a page is drawn on, the place of
// a label slot on it, and the size texts of the preview's status bar. The
// page itself is drawn by PreviewPages (preview_pages.h).

#include <cstdint>
#include <string>

#include "document/label_page.h"
#include "print/layout/page_layout.h"

namespace qb::print {

// The page as the preview lays it out, in 0.01 mm: a landscape sheet is
// shown turned, a landscape roll across as on the paper.
struct PreviewExtent {
  std::int32_t width = 0;
  std::int32_t height = 0;
};
PreviewExtent previewPageExtent(const PageLayout& layout);

// The top-left corner of the slot in `row` and `col` (from 0) on the preview
// canvas, 0.01 mm. The preview takes the margins as whole millimetres.
SlotPosition previewSlotPosition(const PageLayout& layout, int row, int col);

// "210.00 mm × 297.00 mm" of the page as stored, and of the label (GBK).
std::string pageSizeText(const PageLayout& layout);
std::string labelSizeText(const document::LabelPage& label);

}  // namespace qb::print
