#pragma once
// One face of an installed font (a font file's face at one weight and
// style), the same whichever device font, size or thread draws with it:
// what a page writer calls it by, and the glyph outlines it embeds.

#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <string>

namespace qb::platform::gdi {

struct FontFace {
  // Family, style, weight and the file's head table: equal for every copy
  // and size of one face, and only for it.
  QString key;
  // As the font file names the face; empty when it gives none.
  std::string postScriptName;
};

// The face `font` draws in.
FontFace fontFaceOf(const QRawFont& font);

// A glyph's advance and outline (y down, as the font engine gives it) in
// the pixels of `font`'s size.
struct GlyphOutline {
  double advance = 0;
  QPainterPath path;
};
GlyphOutline glyphOutlineOf(const QRawFont& font, uint32_t glyph);

}  // namespace qb::platform::gdi
