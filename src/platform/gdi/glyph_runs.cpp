/*
 * Splits a text into glyph runs, one for each stretch of characters that share a face, and lets
 * callers join runs that match in font and stretch.
 */
#include "platform/gdi/glyph_runs.h"

#include <optional>

namespace qb::platform::gdi {

std::vector<TextGlyphRun> glyphRunsOf(const DeviceFont& font, const QString& text, QPointF origin, int ascent,
                                      int extra) {
  std::vector<TextGlyphRun> runs;
  std::optional<GlyphFace> face;
  int64_t x = 0;
  forEachCharacter(text, [&](char32_t c, qsizetype index, qsizetype length) {
    const CharacterGlyph& glyph = font.glyphOf(c);
    // The empty optional equals no face, so the first character opens a run and runs.back() below
    // has an element.
    if (face != glyph.face) {
      runs.push_back(TextGlyphRun{font.rawFontOf(glyph.face), {}, {}, {}, font.horizontalScale()});
      face = glyph.face;
    }
    TextGlyphRun& run = runs.back();
    run.glyphs.append(glyph.glyph);
    // All runs share one pen: positions count from the text's origin, not the run's.
    run.positions.append(origin + QPointF(double(x), ascent));
    run.characters.append(text.mid(index, length));
    x += glyph.advance + extra;
  });
  return runs;
}

bool continuesRun(const TextGlyphRun& run, const TextGlyphRun& next) {
  return run.font == next.font && run.horizontalScale == next.horizontalScale;
}

void appendRun(TextGlyphRun& run, const TextGlyphRun& next) {
  run.glyphs.append(next.glyphs);
  run.positions.append(next.positions);
  run.characters.append(next.characters);
}

}  // namespace qb::platform::gdi
