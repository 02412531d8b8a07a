#include "render/picture_placement.h"

#include "platform/numbers.h"

namespace qb::render {

platform::gdi::BlitRect placePicture(const PictureBox& box, double pictureWidth, double pictureHeight,
                                     bool keepAspectRatio) {
  const double w = box.x2 - box.x1, h = box.y2 - box.y1;
  double left = box.x1, top = box.y1, width = w, height = h;
  if (keepAspectRatio && pictureWidth > 0 && pictureHeight > 0) {
    double scale = h / pictureHeight;
    if (pictureWidth * scale - w > 1e-7) {
      // Too wide at the box's full height: full width, centred down.
      scale = w / pictureWidth;
      top = box.y1 + (h - pictureHeight * scale) / 2;
      height = pictureHeight * scale;
    } else {
      left = box.x1 + (w - pictureWidth * scale) / 2;
      width = pictureWidth * scale;
    }
  }
  using platform::truncToInt;
  return {truncToInt(left), truncToInt(top), truncToInt(width), truncToInt(height)};
}

}  // namespace qb::render
