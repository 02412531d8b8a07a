#pragma once
// A text as the glyph runs that draw it: each character in the font that
// has it (the face's, else the Chinese fallback's), at the whole-pixel
// advance that font gives it, so that pages say the same text the canvas
// and page images show. The runs are what a page writer embeds: fonts,
// glyph ids, positions and the characters each glyph stands for.

#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <vector>

#include "platform/gdi/device_font.h"

namespace qb::platform::gdi {

struct TextGlyphRun {
  // At the face's own width; `horizontalScale` stretches each glyph about
  // its position.
  QRawFont font;
  QList<quint32> glyphs;
  // Of each glyph's origin on the baseline, in device pixels.
  QList<QPointF> positions;
  // What each glyph drew, one character (code point) per glyph, in order.
  QString characters;
  double horizontalScale = 1.0;
};

// The runs of `text` with the top left of its cell at `origin`: the
// baseline `ascent` below, `extra` pixels added after every character.
// Characters drawn by the same font follow each other in one run.
std::vector<TextGlyphRun> glyphRunsOf(const DeviceFont& font, const QString& text, QPointF origin, int ascent,
                                      int extra);

// Whether `next` may continue `run` (the same font and stretch).
bool continuesRun(const TextGlyphRun& run, const TextGlyphRun& next);
// Appends `next` to `run`, which it continues.
void appendRun(TextGlyphRun& run, const TextGlyphRun& next);

}  // namespace qb::platform::gdi
