#pragma once
// A surface one thread draws a job's pages on: the output's own page,
// drawn on by the job's thread, or a worker's. Each page is drawn from its
// plan; finishing it gives what hands the page to the output, which the
// job's thread does in page order.

#include <functional>

#include "platform/gdi/device/device_context.h"
#include "print/layout/page_plan.h"
#include "render/drawing_run.h"

namespace qb::print {

class PageSurface {
 public:
  virtual ~PageSurface() = default;
  virtual void draw(const PlanSources& sources, const PagePlan& plan, const render::DrawingRun& run) = 0;
  // Ends the page drawn, on the thread that drew it. The job's thread calls
  // what it returns, in page order: false when the output refused the page
  // (its error says why).
  virtual std::function<bool()> finish() = 0;
};

// Pages drawn one after the other on one printer context: the job's own
// page, each page after the first begun by `nextSheet` (false: the printer
// failed).
class SheetSurface final : public PageSurface {
 public:
  SheetSurface(platform::gdi::DeviceContext& dc, std::function<bool()> nextSheet)
      : dc_(dc), nextSheet_(std::move(nextSheet)) {}
  void draw(const PlanSources& sources, const PagePlan& plan, const render::DrawingRun& run) override;
  std::function<bool()> finish() override;

 private:
  platform::gdi::DeviceContext& dc_;
  std::function<bool()> nextSheet_;
  bool begun_ = false;
  bool failed_ = false;
};

}  // namespace qb::print
