#pragma once
// A text as the glyph runs that draw it: each character in the font that
// has it (the face's, else the Chinese fallback's), at the whole-pixel
// advance that font gives it, so that pages say the same text the canvas
// and page images show. The runs are what a page writer embeds: faces,
// glyph ids, positions and the characters each glyph stands for. A run
// holds no font engine: any thread may hand it on.

#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <limits>
#include <memory>
#include <vector>

#include "platform/gdi/fonts/device_font.h"

namespace qb::platform::gdi {

struct TextGlyphRun {
  // The device font, and which of its two fonts draws the run.
  std::shared_ptr<const DeviceFont> font;
  GlyphFace face = GlyphFace::Primary;
  QList<quint32> glyphs;
  // Of each glyph's origin on the baseline, in device pixels.
  QList<QPointF> positions;
  // What the run's glyphs drew, in order: one character (code point) per
  // glyph where every glyph is its character's (`nominal`).
  QString characters;
  // What each glyph says: a cluster's characters on its first glyph (the
  // leftmost), nothing on the others.
  QStringList said;
  // Every glyph is the one the face's character map gives its character.
  bool nominal = true;

  // The face drawn, at the em of `pixelSize` device pixels and the face's
  // own width: `horizontalScale` stretches each glyph about its position.
  const std::shared_ptr<const FontFace>& fontFace() const { return font->faceOf(face); }
  double pixelSize() const { return font->pixelSize(); }
  double horizontalScale() const { return font->horizontalScaleOf(face); }
  // The face's glyphs on the calling thread (a font engine of its own),
  // for drawing the run through Qt.
  QRawFont rawFont() const { return font->rawFontOf(face); }
};

// The device x a device shows, from `left` to `right`: a cluster that
// starts beyond it or ends before it is left out of the runs (a line far
// longer than its page costs the page what it shows).
struct ShownSpan {
  double left = -std::numeric_limits<double>::infinity();
  double right = std::numeric_limits<double>::infinity();
};

// Appends the runs of `text` with the top left of its cell at `origin`
// to `runs`: the baseline `ascent` below, `extra` pixels added after every
// cluster (text_shaping.h). Characters drawn by the same face at the same size and
// stretch follow each other in one run, also after a run `runs` ends with.
void appendGlyphRuns(std::vector<TextGlyphRun>& runs, const std::shared_ptr<const DeviceFont>& font,
                     const QString& text, QPointF origin, int ascent, int extra, const ShownSpan& shown = {});
struct ShapedText;
struct ShapedCluster;
// The runs of one cluster of `shaped` (`text` shaped in `font`), the
// cluster's origin on the baseline at `origin`.
std::vector<TextGlyphRun> clusterGlyphRuns(const std::shared_ptr<const DeviceFont>& font, const QString& text,
                                           const ShapedText& shaped, const ShapedCluster& cluster,
                                           QPointF origin);
// The runs of `text` alone.
std::vector<TextGlyphRun> glyphRunsOf(const std::shared_ptr<const DeviceFont>& font, const QString& text,
                                      QPointF origin, int ascent, int extra);

}  // namespace qb::platform::gdi
