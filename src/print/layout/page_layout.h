#pragma once
// The page layout of one run: the values derived from the label settings,
// the number of label slots across and down a page, the page count, and the
// place of every slot on the page.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "document/label_page.h"
#include "document/label_settings.h"

namespace qb::print {

// Roll columns at or above this value are taken as an unset count.
inline constexpr std::int32_t kRollColumnsLimit = 1586898;

// The twenty layout values of a run. Page sizes are 0.1 mm; gaps, margins
// and the cut-line width mm; corrections, cut-line length and bleed 0.01 mm.
struct PageLayout {
  std::int32_t orientation = 0;
  std::int32_t labelCount = 0;
  float pageWidth = 0.0f;
  float pageHeight = 0.0f;
  float horizontalGap = 0.0f;
  float verticalGap = 0.0f;
  float topMargin = 0.0f;
  float leftMargin = 0.0f;
  std::int32_t startSlot = 1;
  std::int32_t arrangement = 0;
  std::int32_t mirror = 0;
  float skewCorrectionX = 0.0f;
  float skewCorrectionY = 0.0f;
  float gapCorrectionX = 0.0f;
  float gapCorrectionY = 0.0f;
  std::int32_t cutLineStyle = 0;
  float cutLineLength = 0.0f;
  float cutLineWidth = 0.0f;
  float bleed = 0.0f;
  std::int32_t cutLineColour = 0;
  // The label size, mm, and whether the printer is a label printer.
  float labelWidth = 0.0f;
  float labelHeight = 0.0f;
  bool labelPrinter = false;
};

// Derives the run's layout; may reset `rollColumns` of the settings to 1.
PageLayout deriveRunLayout(document::LabelSettings& settings, const document::LabelPage& page,
                           std::int32_t labelCount);

// Whether a label printer lays its roll across a landscape page.
bool landscapeLabelPrinter(const PageLayout& layout);

// The page count's results.
inline constexpr int kNoLabels = -1;       // label count below 1
inline constexpr int kNothingFits = 0;     // no slot fits across or down
inline constexpr int kNegativeTotal = -2;  // the quantity summed below zero
inline constexpr int kTooManyLabels = -3;  // more labels than one job may print (print_count_bounds.h)

struct PageCount {
  int pages = 0;  // at least 1, or one of the codes above
  std::int32_t labelsAcross = 0;
  std::int32_t labelsDown = 0;
  std::int64_t totalLabels = 0;  // with copies; written unless no labels or nothing fits
};

// The total labels when the quantity comes from a data-source field.
using QuantityFromSource = std::function<std::int64_t()>;

// Counts slots and pages; with auto fit on, writes the columns and rows (or
// the roll columns) back into the settings. A label whose width plus gap, or
// height plus gap, is not above zero fits nowhere.
PageCount computePageCount(const PageLayout& layout, document::LabelSettings& settings,
                           const QuantityFromSource& quantityFromSource = {});

// How far the slots of a sheet run past its paper, in mm across and down
// (0 where they fit). Columns and rows typed by hand, with auto fit off, can
// ask for more than the paper holds: what runs past it is not printed. A
// label printer's page is made to the labels and never overflows.
struct SheetOverflow {
  double neededWidth = 0.0;  // mm: margin, labels and gaps across
  double neededHeight = 0.0;
  double paperWidth = 0.0;  // mm, as the sheet lies (landscape turned)
  double paperHeight = 0.0;
  bool fits() const {
    return neededWidth <= paperWidth + kFitTolerance && neededHeight <= paperHeight + kFitTolerance;
  }
  static constexpr double kFitTolerance = 0.005;
};
SheetOverflow sheetOverflow(const PageLayout& layout, std::int32_t across, std::int32_t down);
// The notice of a sheet that does not fit (GBK, through `translate`), empty
// when it fits: "4 列 × 10 行标签需要 130.00 × 304.00 mm，纸张只有 210.00 ×
// 297.00 mm，超出纸张的标签打印不出来！".
std::string sheetOverflowText(const SheetOverflow& overflow, std::int32_t across, std::int32_t down,
                              const std::function<std::string(std::string_view)>& translate);

// The message for a page count that cannot be printed (GBK), empty for a
// good count.
std::string pageCountRefusal(int pages);

struct SlotPosition {
  float x = 0.0f;  // 0.01 mm, top-left corner of the label
  float y = 0.0f;
};

SlotPosition slotPosition(const PageLayout& layout, int row, int col);

// Moves to the next slot in fill order.
void advanceSlot(const PageLayout& layout, const PageCount& count, int& row, int& col);

}  // namespace qb::print
