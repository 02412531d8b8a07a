#pragma once
// Which characters a device font's faces have: what the shaping step asks
// when it sets a whole word in one face, and whether a face sets an emoji
// sequence as the one picture it holds for it.

#include <QString>
#include <QStringView>

#include "platform/gdi/fonts/font_face.h"
#include "platform/gdi/fonts/glyph_table.h"

namespace qb::platform::gdi {

class DeviceFont;

// Joiners and selectors, which no font draws as glyphs of their own.
bool drawnByNoFont(char32_t c);

// Whether `face` of `font` has a glyph for every character of `text`'s code
// units [start, end) (joiners and selectors aside).
bool faceHasAll(const DeviceFont& font, GlyphFace face, const QString& text, qsizetype start, qsizetype end);

// Whether `c` is one of the five skin-tone modifiers (U+1F3FB to U+1F3FF).
bool isSkinToneModifier(char32_t c);

// Whether `text` is an emoji sequence: code points joined by a zero-width
// joiner, with a skin tone, an emoji presentation selector, a keycap or
// tags, or a pair of regional indicators (a flag).
bool isEmojiSequence(QStringView text);

// Whether HarfBuzz shapes all of `text` into one glyph of `face` (the
// sequence as the face holds it whole).
bool faceSetsWhole(const FontFace& face, QStringView text);

}  // namespace qb::platform::gdi
