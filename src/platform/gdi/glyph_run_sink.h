#pragma once
// A device that writes a text layer of its own (the PDF page writer) takes,
// right before a painter draws a glyph run on it, the run with the
// characters each glyph drew and its stretch: what the painter hands its
// paint engine says neither.

#include <QPointF>

#include "platform/gdi/glyph_runs.h"

namespace qb::platform::gdi {

class GlyphRunSink {
 public:
  virtual ~GlyphRunSink() = default;
  // `run`'s positions are from `origin`, in the painter's coordinates.
  virtual void expectGlyphRun(QPointF origin, const TextGlyphRun& run) = 0;
};

}  // namespace qb::platform::gdi
