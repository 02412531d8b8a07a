#include "platform/gdi/fonts/glyph_runs.h"

namespace qb::platform::gdi {
namespace {

// Whether a run in `font`'s `face` may go on after `run`: the same face at
// the same size and stretch draws the same glyphs.
bool continues(const TextGlyphRun& run, const DeviceFont& font, GlyphFace face) {
  if (run.font.get() == &font) return run.face == face;
  return run.fontFace() == font.faceOf(face) && run.pixelSize() == font.pixelSize() &&
         run.horizontalScale() == font.horizontalScale();
}

}  // namespace

void appendGlyphRuns(std::vector<TextGlyphRun>& runs, const std::shared_ptr<const DeviceFont>& font,
                     const QString& text, QPointF origin, int ascent, int extra) {
  font->lookUp(text);
  placeCharacters(*font, text, extra,
                  [&](const CharacterGlyph& glyph, qsizetype index, qsizetype length, int64_t x) {
                    if (runs.empty() || !continues(runs.back(), *font, glyph.face))
                      runs.push_back(TextGlyphRun{font, glyph.face, {}, {}, {}});
                    TextGlyphRun& run = runs.back();
                    run.glyphs.append(glyph.glyph);
                    run.positions.append(origin + QPointF(double(x), ascent));
                    run.characters.append(QStringView(text).mid(index, length));
                  });
}

std::vector<TextGlyphRun> glyphRunsOf(const std::shared_ptr<const DeviceFont>& font, const QString& text,
                                      QPointF origin, int ascent, int extra) {
  std::vector<TextGlyphRun> runs;
  appendGlyphRuns(runs, font, text, origin, ascent, extra);
  return runs;
}

}  // namespace qb::platform::gdi
