#pragma once
// Glyph runs drawn through a QPainter (page images, the canvas, a printer's
// painter), as the page writer draws them: outlines made bold or italic
// where the face lacks them, a stretched font scaled about each glyph's
// position, and a colour face's glyphs as the pictures the face holds.

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include "platform/gdi/fonts/glyph_runs.h"

namespace qb::platform::gdi {

// `run`'s positions from `origin`, in the painter's pen colour (a colour
// face's glyphs in their own colours, on `pictures` when given: a device
// that sets the outlines in one ink keeps the pictures apart).
void paintGlyphRun(QPainter& painter, QPointF origin, const TextGlyphRun& run, QPainter* pictures = nullptr);

// The picture a colour face draws `glyph` with, and where it stands from
// the glyph's origin on the baseline at the run's size (device pixels, y
// down); a null picture when the face has none for it.
struct GlyphPicture {
  QImage image;
  QRectF box;
};
GlyphPicture glyphPictureOf(const TextGlyphRun& run, uint32_t glyph);

}  // namespace qb::platform::gdi
