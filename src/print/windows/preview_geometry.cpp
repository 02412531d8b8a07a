#include "print/windows/preview_geometry.h"

#include <cmath>

#include "platform/numbers.h"
#include "platform/text.h"

namespace qb::print {
namespace {

std::int32_t hundredths(float tenths) { return platform::truncToInt(double(tenths) * 10.0); }

std::string sizeText(double width, double height) {
  return platform::formatFixed(width, 2) + platform::gbk(" mm × ") + platform::formatFixed(height, 2) +
         platform::gbk(" mm");
}

}  // namespace

PreviewExtent previewPageExtent(const PageLayout& layout) {
  const std::int32_t w = hundredths(layout.pageWidth), h = hundredths(layout.pageHeight);
  if (layout.orientation == 1 && !layout.labelPrinter) return {h, w};
  return {w, h};
}

SlotPosition previewSlotPosition(const PageLayout& layout, int row, int col) {
  const bool landscapeRoll = landscapeLabelPrinter(layout);
  // A landscape roll's layout holds its margins exchanged for the printer,
  // which runs the roll down the device page; the preview shows it across.
  const double mx = std::trunc(landscapeRoll ? layout.topMargin : layout.leftMargin);
  const double my = std::trunc(landscapeRoll ? layout.leftMargin : layout.topMargin);
  const double w = layout.labelWidth, h = layout.labelHeight;
  const double stepX = (landscapeRoll ? h : w) + layout.horizontalGap;
  const double footprint = landscapeRoll ? h : w;
  const double stepY = (landscapeRoll ? w : h) + layout.verticalGap;
  const double edge = previewPageExtent(layout).width;
  const double r = row, c = col;
  const double corrections = (r + 1.0) * layout.skewCorrectionX + c * (c + 1.0) / 2.0 * layout.gapCorrectionX;
  double x = (mx + c * stepX) * 100.0 + corrections;
  if (layout.mirror != 0) x = edge - (mx + footprint + c * stepX) * 100.0 + corrections;
  const double y = (my + r * stepY) * 100.0 + (c + 1.0) * layout.skewCorrectionY +
                   r * (r + 1.0) / 2.0 * layout.gapCorrectionY;
  return {static_cast<float>(x), static_cast<float>(y)};
}

std::string pageSizeText(const PageLayout& layout) {
  return sizeText(layout.pageWidth / 10.0, layout.pageHeight / 10.0);
}

std::string labelSizeText(const document::LabelPage& label) { return sizeText(label.width, label.height); }

}  // namespace qb::print
