#pragma once
// A context switched to the 0.01 mm map mode for one measurement: the
// given one, or a memory context of the reference screen. The whole state
// the context had (its mapping with extents and origins, its font) is put
// back when the scope ends, so a page mapped in printer units keeps it.

#include <memory>
#include <string_view>

#include "platform/gdi/raster/raster_dc.h"

namespace qb::render {

class MeasuringContext {
 public:
  explicit MeasuringContext(platform::gdi::DeviceContext* given = nullptr);
  ~MeasuringContext();
  MeasuringContext(const MeasuringContext&) = delete;
  MeasuringContext& operator=(const MeasuringContext&) = delete;

  platform::gdi::DeviceContext& dc() { return *dc_; }
  void select(const platform::gdi::FontRequest& font) { dc_->selectFont(font); }
  int32_t extentWidth(std::string_view text) const { return dc_->textExtent(text).cx; }

 private:
  std::unique_ptr<platform::gdi::RasterDc> screen_;
  platform::gdi::DeviceContext* dc_ = nullptr;
  int savedState_ = 0;
};

}  // namespace qb::render
