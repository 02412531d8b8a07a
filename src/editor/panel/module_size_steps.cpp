#include "editor/panel/module_size_steps.h"

#include <cmath>

#include "editor/panel/panel_text.h"
#include "platform/numbers.h"
#include "print/run/driver_resolution.h"
#include "render/barcode/output_units.h"
#include "render/design_context.h"

namespace qb::editor {
namespace {

constexpr double kTolerance = 1e-7;
constexpr double kSmallestMils = 2.0;

bool showsObject(const render::DesignContext& design) {
  const document::LabelDocument& doc = design.document();
  return doc.currentObject >= 1 && doc.currentObject <= int(doc.objectList.size());
}

bool pixelDriver(const render::DesignContext& design) {
  return design.document().labelSettings.pixelDriver != 0;
}

double dotMils(const render::DesignContext& design) {
  return print::getPrinterDotSizeInMils(design.resolution());
}

int stepOf(int direction) { return direction == -1 ? -1 : 1; }

}  // namespace

std::optional<QString> steppedModuleWidth(const render::DesignContext& design, double shown, int direction) {
  if (!showsObject(design)) return std::nullopt;
  const int s = stepOf(direction);
  if (!pixelDriver(design))
    return shown + s > kSmallestMils + kTolerance ? intText(int(std::floor(shown)) + s) : QStringLiteral("2");
  const double dot = dotMils(design);
  const int n = int(platform::roundHalfAway(shown / dot, 0)) + s;
  const bool whole = shown + dot > 0.1 + kTolerance && n != 0;
  return QString::fromStdString(
      platform::formatG(double(float(platform::roundHalfAway(whole ? n * dot : dot, 3))), 6));
}

std::optional<QString> steppedModuleSize(const render::DesignContext& design, double shown, int direction) {
  if (!showsObject(design)) return std::nullopt;
  const int s = stepOf(direction);
  if (pixelDriver(design)) {
    const double dot = dotMils(design);
    const long long n = llround(platform::roundHalfAway(shown / dot, 0)) + s;
    return fixedText((shown + dot > 0.1 + kTolerance && n != 0) ? double(n) * dot : dot, 2);
  }
  return shown + s > kSmallestMils + kTolerance ? intText(platform::truncToInt(shown) + s)
                                                : QStringLiteral("2");
}

std::optional<QString> moduleEntered(const render::DesignContext& design, double typed) {
  if (!showsObject(design) || design.document().labelSettings.pixelDriver != 1) return std::nullopt;
  return fixedText(render::snapModuleWidthToPrinterDots(design.resolution(), float(typed)), 2);
}

}  // namespace qb::editor
