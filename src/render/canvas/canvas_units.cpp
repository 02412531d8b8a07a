#include "render/canvas/canvas_units.h"

namespace qb::render {

namespace gdi = platform::gdi;

// 0.01 mm per logical unit on both axes, with the y axis pointing down like
// the pixels.
const gdi::Mapping& canvasMapping() {
  static const gdi::Mapping mapping = [] {
    gdi::DeviceCaps caps = gdi::referenceScreen();
    gdi::Mapping m(caps);
    m.setMode(gdi::MapMode::Anisotropic);
    m.setWindowExt({caps.horzSizeMm * 100, caps.vertSizeMm * 100});
    m.setViewportExt({caps.horzRes, caps.vertRes});
    return m;
  }();
  return mapping;
}

double canvasPixelsPerUnit() { return canvasMapping().scaleX(); }

std::int32_t convertCanvasUnits(std::int32_t value, CanvasConversion code) {
  const gdi::Mapping& m = canvasMapping();
  switch (code) {
    case CanvasConversion::LogicalToPixelsX:
      return m.lengthXToDevice(value);
    case CanvasConversion::LogicalToPixelsY:
      return m.lengthYToDevice(value);
    case CanvasConversion::PixelsToLogicalX:
      return m.lengthXToLogical(value);
    case CanvasConversion::PixelsToLogicalY:
      return m.lengthYToLogical(value);
  }
  return 0;
}

}  // namespace qb::render
