#pragma once
// The body of the picture decoders' fuzz programs, one program a format:
// the bytes decoded as a label draws them (into a small box at a printer's
// resolution, then through the bitmap the renderers draw from) and at their
// own size as an import takes them. Nothing crashes, reaches undefined
// behaviour, hangs, or holds more than the bounds against the file's size
// allow, whatever the header claims.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/gdi/pictures/dib.h"
#include "platform/gdi/pictures/picture.h"
#include "windowless_application.h"

namespace qb::fuzz {

inline int decodePictureInput(const uint8_t* data, size_t size, platform::gdi::PictureFormat format) {
  namespace gdi = platform::gdi;
  const std::span<const uint8_t> bytes(data, size);
  // Another format's bytes belong to that format's program.
  if (gdi::sniffPictureFormat(bytes) != format) return 0;
  // Qt's readers (GIF) come as plugins of the application.
  needGuiApplication();
  const gdi::Picture boxed = gdi::loadPicture(bytes, {240, 180});
  if (!boxed.isEmpty()) {
    if (boxed.image.width() > boxed.ownSize.width() || boxed.image.height() > boxed.ownSize.height())
      __builtin_trap();
    (void)gdi::Dib::fromImage(boxed.image, {24, 0, 0});
  }
  const gdi::Picture whole = gdi::loadPicture(bytes);
  if (!whole.isEmpty() && whole.image.size() != whole.ownSize) __builtin_trap();
  return 0;
}

}  // namespace qb::fuzz
