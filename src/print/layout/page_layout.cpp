/*
 * Turns the label settings into page measures, counts the slots and pages of a run, and finds the
 * place of each slot. deriveRunLayout has to come first, since the counting and placing functions
 * read the PageLayout it fills. computePageCount then gives the slots across and down that bound
 * the steps of advanceSlot, whose row and column are the indexes slotPosition takes. The settings
 * are shared state: deriveRunLayout may reset the roll columns, and an auto-fit count writes its
 * result back into them.
 */
#include "print/layout/page_layout.h"

#include <cmath>

#include "platform/text.h"
#include "print/layout/imposition_boxes.h"
#include "print/layout/print_count_bounds.h"

namespace qb::print {
namespace {

constexpr double kTolerance = 1e-7;

// Slots of size `label` + `gap` in `extent` after `margin`, all 0.01 mm.
// A step that is not above zero, or a label larger than the room, gives 0.
std::int32_t slotsThatFit(double extent, double margin, double label, double gap) {
  double step = label + gap;
  if (step <= kTolerance) return 0;
  // n labels need n * label + (n - 1) * gap, so one extra gap is added to the room before dividing
  // by the whole step. An extent of 21000, margin 500, label 4000 and gap 200 give 20700 / 4200 =
  // 4.9, so 4 labels.
  double fit = std::trunc((extent - margin + gap) / step);
  if (fit <= 0.0) return 0;
  // A very small step can give a quotient beyond 32 bits, where the cast would be undefined.
  return fit > 1e9 ? 1000000000 : static_cast<std::int32_t>(fit);
}

}  // namespace

bool landscapeLabelPrinter(const PageLayout& layout) {
  return layout.labelPrinter && layout.orientation == 1;
}

PageLayout deriveRunLayout(document::LabelSettings& settings, const document::LabelPage& page,
                           std::int32_t labelCount) {
  std::int32_t columns = settings.rollColumns == 0 ? 1 : settings.rollColumns;
  // With printerKind 0 the page is one sheet, so a leftover roll column count must not multiply
  // the paper width below.
  if (settings.printerKind == 0 || settings.rollColumns >= kRollColumnsLimit) {
    settings.rollColumns = 1;
    columns = 1;
  }
  PageLayout layout;
  layout.labelPrinter = settings.printerKind == 1;
  layout.labelWidth = page.width;
  layout.labelHeight = page.height;
  layout.orientation = settings.orientation;
  double c = columns;
  double gap = settings.horizontalGap;
  // A turned roll lines its columns up along the label height, so the top and left margins trade
  // places too. Labels of 40 x 30 mm in 3 columns with 2 mm gaps give (90 + 4) * 10 = 940 by 400;
  // upright they give 1240 by 300.
  if (layout.labelPrinter && settings.orientation == 1) {
    layout.pageWidth = static_cast<float>((page.height * c + gap * (c - 1)) * 10.0);
    layout.pageHeight = static_cast<float>(page.width * 10.0);
    layout.topMargin = settings.leftMargin;
    layout.leftMargin = settings.topMargin;
  } else {
    double baseWidth = layout.labelPrinter ? page.width : settings.paperWidth;
    double baseHeight = layout.labelPrinter ? page.height : settings.paperHeight;
    layout.pageWidth = static_cast<float>((baseWidth * c + gap * (c - 1)) * 10.0);
    layout.pageHeight = static_cast<float>(baseHeight * 10.0);
    layout.topMargin = settings.topMargin;
    layout.leftMargin = settings.leftMargin;
  }
  // Only 0 becomes 1; a negative count passes through, and computePageCount answers it with
  // kNoLabels.
  layout.labelCount = labelCount == 0 ? 1 : labelCount;
  layout.horizontalGap = settings.horizontalGap;
  layout.verticalGap = settings.verticalGap;
  layout.startSlot = settings.startPosition == 0 ? 1 : settings.startPosition;
  layout.arrangement = settings.arrangement;
  layout.mirror = settings.mirror;
  layout.skewCorrectionX = settings.skewCorrectionX * 100.0f;
  layout.skewCorrectionY = settings.skewCorrectionY * 100.0f;
  layout.gapCorrectionX = settings.gapCorrectionX * 100.0f;
  layout.gapCorrectionY = settings.gapCorrectionY * 100.0f;
  layout.cutLineStyle = settings.cutLineStyle;
  layout.cutLineLength = settings.cutLineLength * 100.0f;
  layout.cutLineWidth = settings.cutLineWidth;
  layout.bleed = settings.bleed * 100.0f;
  layout.cutLineColour = settings.cutLineColour;
  return layout;
}

PageCount computePageCount(const PageLayout& layout, document::LabelSettings& settings,
                           const QuantityFromSource& quantityFromSource) {
  PageCount count;
  if (layout.labelCount < 1) {
    count.pages = kNoLabels;
    return count;
  }
  // deriveRunLayout sizes a roll page from labels and gaps alone, so taking a margin off here
  // could lose a slot.
  double marginLeft = layout.labelPrinter ? 0.0 : layout.leftMargin;
  double marginTop = layout.labelPrinter ? 0.0 : layout.topMargin;
  if (settings.autoFit == 1) {
    bool landscape = layout.orientation == 1;
    double across = landscape ? layout.pageHeight : layout.pageWidth;
    double down = landscape ? layout.pageWidth : layout.pageHeight;
    double gapX = layout.horizontalGap * 100.0;
    double gapY = layout.verticalGap * 100.0;
    count.labelsAcross = slotsThatFit(across * 10.0, marginLeft * 100.0, layout.labelWidth * 100.0, gapX);
    count.labelsDown = slotsThatFit(down * 10.0, marginTop * 100.0, layout.labelHeight * 100.0, gapY);
    if (layout.labelPrinter) {
      // The page marks read their number of areas from this setting, so it has to follow the
      // counted columns.
      settings.rollColumns = count.labelsAcross;
      count.labelsDown = 1;
    } else {
      settings.columns = count.labelsAcross;
      settings.rows = count.labelsDown;
    }
  } else if (layout.labelPrinter) {
    count.labelsAcross = settings.rollColumns;
    count.labelsDown = 1;
  } else {
    count.labelsAcross = settings.columns;
    count.labelsDown = settings.rows;
  }
  // Typed counts of 0 or less hold no slot either.
  if (count.labelsAcross <= 0 || count.labelsDown <= 0) {
    count.pages = kNothingFits;
    return count;
  }
  if (settings.quantity.quantityFromField == 0) {
    count.totalLabels = static_cast<std::int64_t>(layout.labelCount) *
                        static_cast<std::int64_t>(settings.quantity.copiesPerLabel);
  } else {
    count.totalLabels = quantityFromSource ? quantityFromSource() : 0;
  }
  if (count.totalLabels < 0) {
    count.pages = kNegativeTotal;
    return count;
  }
  if (count.totalLabels > kMostLabelsPerJob) {
    count.pages = kTooManyLabels;
    return count;
  }
  std::int64_t perPage = std::int64_t{count.labelsAcross} * count.labelsDown;
  // Slots skipped before the start slot use up room on the first page: 10 labels from slot 4 with
  // 12 slots a page take 13 slots, so 2 pages.
  std::int64_t slotCount = count.totalLabels + layout.startSlot - 1;
  std::int64_t pages = slotCount / perPage + (slotCount % perPage != 0 ? 1 : 0);
  // The count stays at 1 or more because 0 is the code kNothingFits; the upper cap keeps the value
  // inside int.
  count.pages = static_cast<int>(pages < 1 ? 1 : (pages > 1000000000 ? 1000000000 : pages));
  return count;
}

SheetOverflow sheetOverflow(const PageLayout& layout, std::int32_t across, std::int32_t down) {
  SheetOverflow o;
  const bool landscape = layout.orientation == 1;
  o.paperWidth = (landscape ? layout.pageHeight : layout.pageWidth) / 10.0;
  o.paperHeight = (landscape ? layout.pageWidth : layout.pageHeight) / 10.0;
  if (layout.labelPrinter || across <= 0 || down <= 0) return o;
  // Gaps lie only between labels: a 5 mm margin, 4 labels of 40 mm and 2 mm gaps need 5 + 160 + 6
  // = 171 mm.
  o.neededWidth =
      layout.leftMargin + double(across) * layout.labelWidth + double(across - 1) * layout.horizontalGap;
  o.neededHeight =
      layout.topMargin + double(down) * layout.labelHeight + double(down - 1) * layout.verticalGap;
  return o;
}

std::string sheetOverflowText(const SheetOverflow& o, std::int32_t across, std::int32_t down,
                              const std::function<std::string(std::string_view)>& translate) {
  if (o.fits()) return {};
  const auto mm = [](double value) { return twoDecimalText(value); };
  // Each worded phrase goes through `translate` without the numbers, so the text to look up is the
  // same for every sheet size.
  return std::to_string(across) + translate(platform::gbk(" 列 × ")) + std::to_string(down) +
         translate(platform::gbk(" 行标签需要 ")) + mm(o.neededWidth) + platform::gbk(" × ") +
         mm(o.neededHeight) + translate(platform::gbk(" mm，纸张只有 ")) + mm(o.paperWidth) +
         platform::gbk(" × ") + mm(o.paperHeight) +
         translate(platform::gbk(" mm，超出纸张的标签打印不出来！"));
}

std::string pageCountRefusal(int pages) {
  if (pages < 0) return platform::gbk("打印数量无效！");
  if (pages == 0) return platform::gbk("纸张页面尺寸小于标签尺寸！");
  return {};
}

SlotPosition slotPosition(const PageLayout& layout, int row, int col) {
  double w = layout.labelWidth;
  double h = layout.labelHeight;
  double r = row;
  double c = col;
  // Gap corrections add up from slot to slot: columns 0 to 3 move by 0, 1, 3 and 6 corrections.
  double triCol = c * (c + 1.0) / 2.0;
  double triRow = r * (r + 1.0) / 2.0;
  double x = 0.0;
  double y = 0.0;
  if (landscapeLabelPrinter(layout)) {
    // On a turned roll the rows run along x and the columns along y, so the corrections change
    // axis with them. Skew uses the index plus one, which shifts even the first slot once.
    x = (-layout.leftMargin + r * (w + layout.verticalGap)) * 100.0 + (c + 1.0) * layout.skewCorrectionY +
        triRow * layout.gapCorrectionY;
    double along = (layout.topMargin + c * (h + layout.horizontalGap)) * 100.0;
    if (layout.mirror != 0) {
      double edge = std::trunc(layout.pageWidth * 10.0);
      along = edge - (layout.topMargin + h + c * (h + layout.horizontalGap)) * 100.0;
    }
    y = along + (r + 1.0) * layout.skewCorrectionX + triCol * layout.gapCorrectionX;
  } else {
    double across = (layout.leftMargin + c * (w + layout.horizontalGap)) * 100.0;
    if (layout.mirror != 0) {
      double page = layout.orientation == 1 ? layout.pageHeight : layout.pageWidth;
      // Mirroring measures back from the far edge to the label's left side. On a page 1240 wide
      // with 40 mm labels, 2 mm gaps and no margin, column 0 starts at 12400 - 4000 = 8400, where
      // column 2 lies unmirrored.
      double edge = std::trunc(page * 10.0);
      across = edge - (layout.leftMargin + w + c * (w + layout.horizontalGap)) * 100.0;
    }
    x = across + (r + 1.0) * layout.skewCorrectionX + triCol * layout.gapCorrectionX;
    y = (layout.topMargin + r * (h + layout.verticalGap)) * 100.0 + (c + 1.0) * layout.skewCorrectionY +
        triRow * layout.gapCorrectionY;
  }
  return {static_cast<float>(x), static_cast<float>(y)};
}

// Only the inner index wraps. After the last slot `col` equals labelsAcross for arrangement 1,
// otherwise `row` equals labelsDown, and starting the next page is left to the caller.
void advanceSlot(const PageLayout& layout, const PageCount& count, int& row, int& col) {
  if (layout.arrangement == 1) {
    if (row >= count.labelsDown - 1) {
      row = 0;
      ++col;
    } else {
      ++row;
    }
  } else if (col >= count.labelsAcross - 1) {
    col = 0;
    ++row;
  } else {
    ++col;
  }
}

}  // namespace qb::print
