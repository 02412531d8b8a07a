#pragma once
// What a picture goes through before it is drawn: its colour effect, then
// its mirroring, then its rotation. Held bytes are the picture as read, so
// a held picture goes through them as one read from its file does.

#include <optional>

#include "document/picture_settings.h"
#include "platform/gdi/pictures/dib.h"

namespace qb::render {

// The bitmap with the colour effect (1 grey, 2 black and white with the
// settings' mode; others none), the mirroring (left-right and top-bottom in
// one) and the rotation (90 a quarter turn clockwise, -90 one counter-
// clockwise, 180 a half turn; others none) of `settings`, in this order.
std::optional<platform::gdi::Dib> transformedPicture(platform::gdi::Dib bitmap,
                                                     const document::PictureSettings& settings);

}  // namespace qb::render
