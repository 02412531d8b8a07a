#pragma once
// Where a picture goes in its object's box: stretched over the whole box,
// or, with the aspect ratio kept, as large as the box allows and centred
// across the side it does not fill.

#include "platform/gdi/device/device_context.h"

namespace qb::render {

struct PictureBox {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // device units
};

// Left, top, width and height cut toward zero. `pictureWidth` and
// `pictureHeight` only count by their ratio.
platform::gdi::BlitRect placePicture(const PictureBox& box, double pictureWidth, double pictureHeight,
                                     bool keepAspectRatio);

}  // namespace qb::render
