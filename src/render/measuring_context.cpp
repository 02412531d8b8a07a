#include "render/measuring_context.h"

namespace qb::render {

using namespace platform::gdi;

MeasuringContext::MeasuringContext(DeviceContext* given) {
  if (!given) {
    screen_ = std::make_unique<RasterDc>(referenceScreenDc());
    given = screen_.get();
  }
  dc_ = given;
  savedMode_ = dc_->setMapMode(MapMode::HiMetric);
  savedFont_ = dc_->font();
}

MeasuringContext::~MeasuringContext() {
  dc_->selectFont(savedFont_);
  dc_->setMapMode(savedMode_);
}

}  // namespace qb::render
