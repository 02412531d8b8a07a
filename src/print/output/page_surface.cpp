#include "print/output/page_surface.h"

namespace qb::print {

void SheetSurface::draw(const PlanSources& sources, const PagePlan& plan, const render::DrawingRun& run) {
  // The document starts with its first sheet; every later page begins one.
  if (begun_ && !failed_ && nextSheet_ && !nextSheet_()) failed_ = true;
  begun_ = true;
  if (!failed_) drawPagePlan(dc_, sources, plan, run);
}

std::function<bool()> SheetSurface::finish() {
  return [ok = !failed_] { return ok; };
}

}  // namespace qb::print
