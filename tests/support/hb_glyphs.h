#pragma once
// A printed PDF's glyphs (pdf_glyphs.h) against the glyphs hb-shape, an
// independent shaper, gives for the same text in the installed font file
// the PDF names: the same glyphs in order, where hb-shape's advances and
// offsets place them.

#include <QString>
#include <vector>

#include "support/pdf_glyphs.h"

namespace qb::test {

// The glyphs of one face next to each other between spaces, all drawn or
// all said only: one word of the text each.
std::vector<std::vector<const ShownGlyph*>> wordsOf(const std::vector<ShownGlyph>& glyphs);

// The word of `words` whose characters the glyphs say (in any order: a
// right-to-left word is shown from its end), or nullptr.
const QString* wordSaidBy(const std::vector<const ShownGlyph*>& shown, const QStringList& words);

// One word's glyphs against hb-shape's for the word in the installed file
// of the font the PDF names (colour glyphs, pictures said by invisible
// glyphs of the text's face: the colour font that has the word): the same
// glyphs, in order (a colour glyph: a picture at its place), each as high
// as hb-shape's offsets put it and a glyph's advance from the one before
// within a pixel at `dpi`; where a glyph of another grapheme than the one
// before starts, the line may add the spacing that spreads it over its
// width (the printer's glyphs spread to the width the screen measures, or
// over a fitted area), the same after every cluster.
void expectHarfBuzzGlyphs(const std::vector<const ShownGlyph*>& shown, const QString& word,
                          const std::vector<ShownPicture>& pictures, int dpi);

// Whether hb-shape can be run.
bool harfBuzzShaperRuns();

}  // namespace qb::test
