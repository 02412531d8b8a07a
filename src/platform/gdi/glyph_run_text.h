#pragma once
// A run of glyphs of one font together with the characters each glyph
// drew, so that a writer of text layers can say what was drawn (a glyph a
// CJK font shares between a hanzi and a radical stands for the one the
// text holds).

#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QStringList>

namespace qb::platform::gdi {

struct GlyphRunText {
  QRawFont font;
  QList<quint32> glyphs;
  // Pen positions on the baseline, one per glyph, in the painter's
  // coordinates from the run's origin.
  QList<QPointF> positions;
  // One per glyph: the characters it drew (empty for a glyph that draws
  // none of its own, such as the second glyph of a cluster).
  QStringList characters;
  // Stretched fonts: the glyphs' outlines and advances are widened by this.
  double horizontalScale = 1.0;
};

// Takes, from the device a painter draws on, the run that the painter's
// next glyph run draws; devices without a text layer of their own have no
// such sink.
class GlyphRunSink {
 public:
  virtual ~GlyphRunSink() = default;
  virtual void expectGlyphRun(QPointF origin, GlyphRunText run) = 0;
};

}  // namespace qb::platform::gdi
