#include "platform/gdi/fonts/glyph_runs.h"

#include <cmath>

#include "platform/gdi/fonts/text_shaping.h"

namespace qb::platform::gdi {
namespace {

// Whether a run in `font`'s `face` may go on after `run`: the same face at
// the same size and stretch draws the same glyphs.
bool continues(const TextGlyphRun& run, const DeviceFont& font, GlyphFace face, bool nominal) {
  if (run.nominal != nominal) return false;
  if (run.font.get() == &font) return run.face == face;
  return run.fontFace() == font.faceOf(face) && run.pixelSize() == font.pixelSize() &&
         run.horizontalScale() == font.horizontalScaleOf(face);
}

TextGlyphRun& runFor(std::vector<TextGlyphRun>& runs, const std::shared_ptr<const DeviceFont>& font,
                     GlyphFace face, bool nominal) {
  if (runs.empty() || !continues(runs.back(), *font, face, nominal)) {
    runs.push_back(TextGlyphRun{font, face, {}, {}, {}, {}, nominal});
  }
  return runs.back();
}

// The glyphs of `cluster`, its origin on the baseline at `at`.
// What each glyph of a cluster says. A character each in a cluster of a
// letter of the simple scripts and its marks, as many glyphs as
// characters, each mark's origin over its letter: a reader joins each mark
// to the letter it stands at (a mark on a space stands alone). Else the cluster's characters its first
// glyph and nothing the others (a vowel sign drawn before its consonant, a
// stack, a right-to-left cluster, a mark whose origin the font puts past
// its letter), so that a reader finds them in the text's order wherever
// the font puts each glyph.
QStringList saidByGlyphs(const QString& text, const ShapedText& shaped, const ShapedCluster& cluster) {
  const QString part = text.mid(cluster.start, cluster.length);
  QStringList characters;
  for (qsizetype i = 0; i < part.size(); ++i) {
    const qsizetype length = part[i].isHighSurrogate() && i + 1 < part.size() ? 2 : 1;
    characters.append(part.mid(i, length));
    i += length - 1;
  }
  bool apart = cluster.letterWithMarks && characters.size() == qsizetype(cluster.count);
  // A mark on a space stands for itself: the space parts the words.
  if (apart && characters.front().trimmed().isEmpty()) return characters;
  const double left = shaped.glyphs[cluster.first].x, right = left + cluster.advance;
  for (uint32_t i = 1; apart && i < cluster.count; ++i) {
    const double x = shaped.glyphs[cluster.first + i].x;
    apart = x >= left && x <= right;
  }
  if (apart) return characters;
  QStringList said(qsizetype(cluster.count), QString());
  if (!said.isEmpty()) said[0] = part;
  return said;
}

void appendCluster(std::vector<TextGlyphRun>& runs, const std::shared_ptr<const DeviceFont>& font,
                   const QString& text, const ShapedText& shaped, const ShapedCluster& cluster, QPointF at) {
  const QStringList said = saidByGlyphs(text, shaped, cluster);
  for (uint32_t i = 0; i < cluster.count; ++i) {
    const ShapedGlyph& glyph = shaped.glyphs[cluster.first + i];
    TextGlyphRun& run = runFor(runs, font, glyph.face, cluster.nominal);
    run.glyphs.append(glyph.glyph);
    run.positions.append(at + QPointF(glyph.x, glyph.y));
    run.said.append(said[i]);
    run.characters.append(said[i]);
  }
}

// Whether a cluster from `x` of `advance` pixels is on `shown`, its width
// again on either side counted (what its glyphs draw beyond it).
bool isShown(const ShownSpan& shown, double x, double advance) {
  const double reach = std::abs(advance);
  return x + 2 * reach >= shown.left && x - reach <= shown.right;
}

void appendShapedRuns(std::vector<TextGlyphRun>& runs, const std::shared_ptr<const DeviceFont>& font,
                      const QString& text, QPointF origin, int ascent, int extra, const ShownSpan& shown) {
  const std::shared_ptr<const ShapedText> shaped = shapeText(*font, text);
  placeClusters(*shaped, extra, [&](const ShapedCluster& cluster, int64_t x) {
    if (isShown(shown, origin.x() + double(x), cluster.advance))
      appendCluster(runs, font, text, *shaped, cluster, origin + QPointF(double(x), ascent));
  });
}

}  // namespace

void appendGlyphRuns(std::vector<TextGlyphRun>& runs, const std::shared_ptr<const DeviceFont>& font,
                     const QString& text, QPointF origin, int ascent, int extra, const ShownSpan& shown) {
  if (needsShaping(text)) {
    appendShapedRuns(runs, font, text, origin, ascent, extra, shown);
    return;
  }
  font->lookUp(text);
  placeCharacters(*font, text, extra,
                  [&](const CharacterGlyph& glyph, qsizetype index, qsizetype length, int64_t x) {
                    if (!isShown(shown, origin.x() + double(x), glyph.advance)) return;
                    TextGlyphRun& run = runFor(runs, font, glyph.face, true);
                    run.glyphs.append(glyph.glyph);
                    run.positions.append(origin + QPointF(double(x), ascent));
                    const QString said = text.mid(index, length);
                    run.characters.append(said);
                    run.said.append(said);
                  });
}

std::vector<TextGlyphRun> clusterGlyphRuns(const std::shared_ptr<const DeviceFont>& font, const QString& text,
                                           const ShapedText& shaped, const ShapedCluster& cluster,
                                           QPointF origin) {
  std::vector<TextGlyphRun> runs;
  appendCluster(runs, font, text, shaped, cluster, origin);
  return runs;
}

std::vector<TextGlyphRun> glyphRunsOf(const std::shared_ptr<const DeviceFont>& font, const QString& text,
                                      QPointF origin, int ascent, int extra) {
  std::vector<TextGlyphRun> runs;
  appendGlyphRuns(runs, font, text, origin, ascent, extra);
  return runs;
}

}  // namespace qb::platform::gdi
