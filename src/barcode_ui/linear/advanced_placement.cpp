#include "barcode_ui/linear/advanced_placement.h"

#include <cmath>

#include "barcode_ui/linear/current_barcode.h"
#include "editor/panel/panel_text.h"
#include "platform/numbers.h"

namespace qb::barcode_ui {
namespace {

constexpr double kMilIn100thMm = 2.54;
constexpr double kTolerance = 0.0000001;

}  // namespace

CorrectionUnit correctionUnit(const document::LabelDocument& doc, const document::BarcodeSettings& b) {
  const double module = double(b.options.moduleWidth) * kMilIn100thMm;
  if (doc.labelSettings.pixelDriver != 0) {
    // One printer dot in whole 0.01 mm at the label's design resolution.
    const int dpi = doc.labelSettings.designDpi;
    const int dot = dpi > 0 ? platform::truncToInt(platform::roundHalfAway(2540.0 / dpi, 0)) : 0;
    return {true, dot > 0 ? platform::truncToInt(module / dot) : 0};
  }
  return {false, platform::truncToInt(module - 1)};
}

QString shownAreaWidth(const document::LabelObject& o) {
  const document::BarcodeSettings& b = o.barcode();
  if (std::fabs(b.areaWidth) > kTolerance) return editor::fixedText(b.areaWidth / 100.0, 2);
  const double extent =
      horizontal(b.rotation) ? o.points[1].x - o.points[0].x : o.points[1].y - o.points[0].y;
  return editor::fixedText(std::fabs(extent) / 100.0, 2);
}

void storePlacement(document::BarcodeSettings& b, const Placement& p) {
  b.barAdjustment = p.correction;
  b.widthLock = p.widthLock;
  b.areaWidth = p.areaWidth;
  b.lockedAlignment = p.alignment;
}

}  // namespace qb::barcode_ui
