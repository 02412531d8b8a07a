#pragma once
// A device that writes a text layer of its own (the PDF page writer) takes
// glyph runs with the characters each glyph drew and their stretch, which
// what a painter hands its paint engine says neither: straight from the
// drawing, without a font engine of the drawing thread's; or announced
// right before a painter draws the run itself (with the lines of an
// underlined font).

#include <QColor>
#include <QPointF>
#include <QTransform>

#include "platform/gdi/fonts/glyph_runs.h"

namespace qb::platform::gdi {

class GlyphRunSink {
 public:
  virtual ~GlyphRunSink() = default;
  // `run`'s positions are from `origin`, in the painter's coordinates.
  // Drawn at once in `ink`, `toDevice` taking the painter's coordinates to
  // the device's, inside the clip the painter set last (a painter hands its
  // engine a clip as it sets it).
  virtual void drawGlyphRun(QPointF origin, const TextGlyphRun& run, const QColor& ink,
                            const QTransform& toDevice) = 0;
  // Drawn by the painter's next glyph run, in its pen, transform and clip.
  virtual void expectGlyphRun(QPointF origin, const TextGlyphRun& run) = 0;
};

}  // namespace qb::platform::gdi
