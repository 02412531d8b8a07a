// Clipping of the raster device: the bitmap's extent, the clip rectangle
// and the clip region together decide which pixels a drawing may change.

#include "platform/gdi/raster/raster_dc.h"

namespace qb::platform::gdi {

bool RasterDc::drawable(int32_t x, int32_t y) const {
  const Rect clip = deviceClip(deviceExtent());
  if (x < clip.left || y < clip.top || x >= clip.right || y >= clip.bottom) return false;
  const ClipRegion* region = clipRegion();
  return !region || region->contains(x, y);
}

}  // namespace qb::platform::gdi
