#pragma once
// A context switched to the 0.01 mm map mode for one measurement: the
// given one, or a memory context of the reference screen. The map mode and
// the font that the context had are put back when the scope ends.

#include <memory>
#include <string_view>

#include "platform/gdi/raster_dc.h"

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
  platform::gdi::MapMode savedMode_{};
  platform::gdi::FontRequest savedFont_;
};

}  // namespace qb::render
