#pragma once
// One face of an installed font (a font file's face at one weight and
// style), the same whichever device font, size or thread draws with it:
// what a page writer calls it by, and what it embeds of it.

#include <QByteArray>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <string>

#include "platform/gdi/fonts/font_synthesis.h"

namespace qb::platform::gdi {

struct FontFace {
  // Family, style, weight and the file's head table: equal for every copy
  // and size of one face, and only for it.
  QString key;
  // The face of the font file alone: equal for a face drawn at its own
  // weight and slant and for the same face made bold or slanted.
  QString fileKey;
  // As the font file names the face; empty when it gives none.
  std::string postScriptName;
  // What the font file's face is by itself, whatever was asked of it.
  bool bold = false;
  bool italic = false;
  // The face's outlines are TrueType's (glyf), not CFF's.
  bool trueTypeOutlines = false;
  // The face draws its glyphs as colour pictures (CBDT, sbix) and has no
  // outlines: every output draws those pictures.
  bool colourPictures = false;
  // The bold and italic the file lacks, which every output makes of its
  // outlines (font_synthesis.h).
  Synthesis synthesis;
};

// Whether `font` draws from a font file: Qt hands out a font without one
// (every glyph an empty box, no family) when no font is installed at all.
bool drawsFromAFont(const QRawFont& font);

// The face `font` draws in, made bold and italic as `synthesis` says;
// `font` draws from a font file.
FontFace fontFaceOf(const QRawFont& font, const Synthesis& synthesis = {});

// A glyph's advance in the pixels of `font`'s size.
double glyphAdvanceOf(const QRawFont& font, uint32_t glyph);

// An OpenType table tag ("glyf") as the number the font file stores.
constexpr uint32_t fontTableTag(const char (&name)[5]) {
  return (uint32_t(uint8_t(name[0])) << 24) | (uint32_t(uint8_t(name[1])) << 16) |
         (uint32_t(uint8_t(name[2])) << 8) | uint32_t(uint8_t(name[3]));
}
// The table `tag` of `font`'s face; empty when the face has none.
QByteArray fontTableOf(const QRawFont& font, uint32_t tag);

}  // namespace qb::platform::gdi
