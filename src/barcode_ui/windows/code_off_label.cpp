#include "barcode_ui/windows/code_off_label.h"

#include "render/symbol_refusal.h"

namespace qb::barcode_ui {

namespace {

// Half a hundredth of a millimetre: a box that ends on the edge is on it.
constexpr float kEdgeTolerance = 0.5f;

}  // namespace

bool runsOffLabel(const document::LabelObject& object, const document::LabelPage& page) {
  const auto& p = object.points;
  return render::boxRunsOffLabel({p[0].x, p[0].y, p[1].x, p[1].y}, page, kEdgeTolerance);
}

std::optional<std::string> offLabelWarning(const document::LabelObject& before,
                                           const document::LabelObject& after,
                                           const document::LabelPage& page) {
  if (!runsOffLabel(after, page) || runsOffLabel(before, page)) return std::nullopt;
  const auto& p = after.points;
  return render::offLabelCodeMessage(p[1].x - p[0].x, p[1].y - p[0].y, page);
}

}  // namespace qb::barcode_ui
