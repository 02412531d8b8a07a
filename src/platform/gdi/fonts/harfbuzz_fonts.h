#pragma once
// HarfBuzz's font of each face the process draws in, made once and shared
// by every thread (a HarfBuzz font is read-only once made): the installed
// font file's face when fontconfig lists it, else the face's tables as the
// font thread reads them. Its scale is the face's units per em.

#include <hb.h>

#include "platform/gdi/fonts/font_face.h"

namespace qb::platform::gdi {

// nullptr when the face's file gives HarfBuzz nothing to shape with.
hb_font_t* harfBuzzFontOf(const FontFace& face);
// The face's units per em (1000 when it says none).
unsigned unitsPerEmOf(hb_font_t* font);

}  // namespace qb::platform::gdi
