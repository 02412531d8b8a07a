#pragma once
// The average character width of a font as the platform whose faces labels
// name reports it. A label stores a text's width as that average, and the
// text is drawn stretched by the stored width over the average of the font
// that draws it; an average the platform would not give moves every
// width-locked or stored-width text by the difference.

#include <QFont>
#include <cstdint>

namespace qb::platform::gdi {

// Who draws a face a label names.
enum class FaceDrawing : uint8_t {
  AsItself,   // the installed family is the face itself
  ByStandIn,  // another family stands in for it (an alias, or the default face)
};

// Whether `font` draws ideographs: a Chinese font, whose average is its
// half-width cell.
bool drawsIdeographs(const QFont& font);

// In the font's pixels, as stretched. A Chinese font's is half an
// ideograph's advance, as the Chinese faces labels name give it (their
// one-byte characters are half-width) and as the width lock shares a box
// out (one share a one-byte character, two a hanzi). A stand-in's is the
// average of the lower-case letters and the space weighted by how often
// English text has them, from its own advances: the platform's faces
// (Arial, Times New Roman, Courier New) store that average whatever their
// table's version, and a metric-compatible stand-in, having their advances,
// has their average, where its own file holds the average of all its
// glyphs (Liberation Sans: 0.58 em, Arial 0.44). A face drawn as itself
// has what its file stores, as the platform reads it; the weighted average
// when the file stores none.
double averageCharWidthOf(const QFont& font, FaceDrawing drawing);

}  // namespace qb::platform::gdi
