#pragma once
// The scratch bitmap of the page-image codes: a symbol drawn at its natural
// size on a bitmap of its own and stretched into its box on the page, so
// that the printed code keeps the box that was designed. The scratch starts
// as a stretched copy of what the page shows under the box, so that a code
// without a background shows the label under its gaps.

#include <cstdint>
#include <functional>

#include "render/raster_surface.h"

namespace qb::render {

struct ScratchPlacement {
  // The box on the page, in page pixels.
  int32_t x = 0, y = 0, width = 0, height = 0;
  // The size of the scratch bitmap: the symbol's natural size in pixels.
  int32_t naturalWidth = 0, naturalHeight = 0;
};

// The depth code the page surface was made with (0 for grey), 24 without one.
int surfaceDepthOf(const RasterSurface& surface);

// Makes the scratch bitmap (white, the page's depth, the output resolution),
// copies the page under the box into it, lets `draw` draw the symbol from
// (0, 0), then copies the scratch onto the page stretched into the box and
// releases it. False, and nothing drawn, when the natural size is empty or
// the bitmap cannot be made.
bool drawThroughScratch(RasterSurface& page, const ScratchPlacement& placement,
                        const std::function<void(RasterSurface& scratch)>& draw);

}  // namespace qb::render
