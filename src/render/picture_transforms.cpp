#include "render/picture_transforms.h"

#include <QTransform>

#include "render/bitmap_conversions.h"

namespace qb::render {

namespace gdi = platform::gdi;
using document::PictureColourEffect;

namespace {

std::optional<gdi::Dib> withColourEffect(gdi::Dib bitmap, int effect, int mode) {
  switch (static_cast<PictureColourEffect>(effect)) {
    case PictureColourEffect::Greyscale:
      return convertBitmapToGray(bitmap);
    case PictureColourEffect::BlackAndWhite:
      return convertBitmapToMonochrome(bitmap, mode);
    default:
      return bitmap;
  }
}

// Quarter turns clockwise on the page (rows go down): 90 is one, 180 two,
// -90 three.
int quarterTurnsOf(int rotation) {
  switch (rotation) {
    case 90:
      return 1;
    case 180:
      return 2;
    case -90:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

std::optional<gdi::Dib> transformedPicture(gdi::Dib bitmap, const document::PictureSettings& settings) {
  std::optional<gdi::Dib> effected =
      withColourEffect(std::move(bitmap), settings.colourEffect, settings.threshold);
  if (!effected) return std::nullopt;
  const bool leftRight = settings.mirrorHorizontal == 1, topBottom = settings.mirrorVertical == 1;
  const int turns = quarterTurnsOf(settings.rotation);
  if (!leftRight && !topBottom && turns == 0) return effected;
  QImage image = effected->toImage();
  if (leftRight || topBottom) image = image.mirrored(leftRight, topBottom);
  // Whole quarter turns move pixels without resampling.
  if (turns != 0) image = image.transformed(QTransform().rotate(90.0 * turns));
  return gdi::Dib::fromImage(image, {24, 0, 0});
}

}  // namespace qb::render
