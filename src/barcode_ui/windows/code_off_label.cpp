#include "barcode_ui/windows/code_off_label.h"

#include "barcode_ui/linear/linear_entry_checks.h"
#include "platform/numbers.h"

namespace qb::barcode_ui {

namespace {

constexpr double kUnitsPerMm = 100.0;
// Half a hundredth of a millimetre: a box that ends on the edge is on it.
constexpr double kEdgeTolerance = 0.5;

std::string millimetres(double units) { return platform::formatFixed(units / kUnitsPerMm, 2); }

}  // namespace

bool runsOffLabel(const document::LabelObject& object, const document::LabelPage& page) {
  const double width = page.width * kUnitsPerMm, height = page.height * kUnitsPerMm;
  const auto& p = object.points;
  return p[0].x < -kEdgeTolerance || p[0].y < -kEdgeTolerance || p[1].x > width + kEdgeTolerance ||
         p[1].y > height + kEdgeTolerance;
}

std::optional<std::string> offLabelWarning(const document::LabelObject& before,
                                           const document::LabelObject& after,
                                           const document::LabelPage& page) {
  if (!runsOffLabel(after, page) || runsOffLabel(before, page)) return std::nullopt;
  const auto& p = after.points;
  const std::string by = messagePiece(" × ");
  return messagePiece("条码 ") + millimetres(p[1].x - p[0].x) + by + millimetres(p[1].y - p[0].y) +
         messagePiece(" mm 超出标签 ") + millimetres(page.width * kUnitsPerMm) + by +
         millimetres(page.height * kUnitsPerMm) + messagePiece(" mm，超出部分打印不出来！");
}

}  // namespace qb::barcode_ui
