#include "render/measuring_context.h"

namespace qb::render {

using namespace platform::gdi;

MeasuringContext::MeasuringContext(DeviceContext* given) {
  if (!given) {
    screen_ = std::make_unique<RasterDc>(referenceScreenDc());
    given = screen_.get();
  }
  dc_ = given;
  savedState_ = dc_->saveDc();
  dc_->setMapMode(MapMode::HiMetric);
}

MeasuringContext::~MeasuringContext() { dc_->restoreDc(savedState_); }

}  // namespace qb::render
