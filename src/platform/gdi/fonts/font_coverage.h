#pragma once
// Which characters a device font's faces have: what the shaping step asks
// when it sets a whole word in one face.

#include <QString>

#include "platform/gdi/fonts/glyph_table.h"

namespace qb::platform::gdi {

class DeviceFont;

// Joiners and selectors, which no font draws as glyphs of their own.
bool drawnByNoFont(char32_t c);

// Whether `face` of `font` has a glyph for every character of `text`'s code
// units [start, end) (joiners and selectors aside).
bool faceHasAll(const DeviceFont& font, GlyphFace face, const QString& text, qsizetype start, qsizetype end);

}  // namespace qb::platform::gdi
