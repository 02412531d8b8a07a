#pragma once
// One face of an installed font (a font file's face at one weight and
// style), the same whichever device font, size or thread draws with it:
// what a page writer calls it by, and the glyph outlines it embeds.

#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <string>

#include "platform/gdi/font_synthesis.h"

namespace qb::platform::gdi {

struct FontFace {
  // Family, style, weight and the file's head table: equal for every copy
  // and size of one face, and only for it.
  QString key;
  // As the font file names the face; empty when it gives none.
  std::string postScriptName;
  // The bold and italic the file lacks, which its outlines are made into.
  Synthesis synthesis;
};

// Whether `font` draws from a font file: Qt hands out a font without one
// (every glyph an empty box, no family) when no font is installed at all.
bool drawsFromAFont(const QRawFont& font);

// The face `font` draws in, made bold and italic as `synthesis` says;
// `font` draws from a font file.
FontFace fontFaceOf(const QRawFont& font, const Synthesis& synthesis = {});

// A glyph's advance and outline (y down, as the font engine gives it) in
// the pixels of `font`'s size, made bold and slanted as `synthesis` says.
struct GlyphOutline {
  double advance = 0;
  QPainterPath path;
};
GlyphOutline glyphOutlineOf(const QRawFont& font, uint32_t glyph, const Synthesis& synthesis = {});

}  // namespace qb::platform::gdi
