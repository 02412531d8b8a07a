#pragma once
// Bold and italic a font file does not have, made from its outlines: the
// stems thickened and the glyphs slanted in the text's own direction, the
// advances left as the face gives them, so that every output (canvas, page
// images, the PDF's glyphs) draws the same shapes at the same places. Qt's
// font engines are told not to make them themselves, as they slant in the
// device's axes (a rotated text leans sideways) and leave fixed-pitch faces
// regular.

#include <QPainterPath>
#include <QRawFont>

namespace qb::platform::gdi {

// What a face's font file lacks of the style asked for.
struct Synthesis {
  bool bold = false;
  bool italic = false;
  friend bool operator==(const Synthesis&, const Synthesis&) = default;
};

// The slant of a made italic: x grows by this much of the height above
// the baseline (FreeType's oblique shear, as the PDF's text matrix slants).
inline constexpr double kSyntheticSlant = 0x0366A / 65536.0;
// A made bold thickens each stem by this much of the em (its outline
// stroked half of it on either side, as the PDF strokes its glyphs).
inline constexpr double kSyntheticBoldStroke = 1.0 / 24.0;

// Before the program makes its application object.
void leaveSyntheticStylesToTheLayout();

// What `font`, asked for at `weight` and `italic`, must make of its file's
// glyphs: bold asked of a file that is not bold, italic of one that is
// neither italic nor oblique.
Synthesis synthesisOf(const QRawFont& font, int weight, bool italic);

// A glyph's outline (y down, the origin on the baseline) at an em of `em`
// units, made bold and slanted as `synthesis` says.
QPainterPath synthesisedOutline(const QPainterPath& outline, const Synthesis& synthesis, double em);

}  // namespace qb::platform::gdi
