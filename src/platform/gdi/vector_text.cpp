// Text of the vector device: the characters as text in the mapped font,
// each at the whole-pixel advance the raster device gives it, so that a
// reader finds the words and the layout matches the page images.

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTransform>

#include "platform/gdi/font_engine.h"
#include "platform/gdi/vector_dc.h"
#include "platform/text.h"

namespace qb::platform::gdi {

const QRawFont& VectorDc::rawFontOf(const QFont& font) {
  if (!rawFontValid_ || font != rawFontKey_) {
    rawFont_ = QRawFont::fromFont(font);
    rawFontKey_ = font;
    rawFontValid_ = true;
  }
  return rawFont_;
}

// One run of glyphs at the advances of the characters, so that the page
// holds the text as one piece; false when the font cannot say it so (a
// stretched font, characters that are not one glyph each).
bool VectorDc::drawGlyphRun(QPointF origin, const QFont& font, const QString& text, int ascent, int extra) {
  if (font.stretch() != QFont::AnyStretch && font.stretch() != QFont::Unstretched) return false;
  const QRawFont& raw = rawFontOf(font);
  if (!raw.isValid()) return false;
  const QList<quint32> glyphs = raw.glyphIndexesForString(text);
  if (glyphs.size() != text.size()) return false;
  QFontMetrics fm(font, referenceDevice());
  QList<QPointF> positions;
  positions.reserve(text.size());
  int x = 0;
  for (QChar c : text) {
    positions.append(QPointF(x, ascent));
    x += fm.horizontalAdvance(c) + extra;
  }
  QGlyphRun run;
  run.setRawFont(raw);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  run.setUnderline(font.underline());
  run.setStrikeOut(font.strikeOut());
  painter_.drawGlyphRun(origin, run);
  return true;
}

bool VectorDc::textOut(Point p, std::string_view gbk, const TextOutOptions& options) {
  if (gbk.empty()) return true;
  keep([p, text = std::string(gbk), options](DeviceContext& dc) { return dc.textOut(p, text, options); });
  const QString text = toQString(gbk);
  const QFont font = deviceFont(state().font, mapping());
  const TextMetrics metrics = deviceMetrics(font, state().font);
  const int32_t extra = mapping().lengthXToDevice(state().characterExtra);
  const int32_t width = deviceTextWidth(font, text, extra);
  const Point origin = lpToDp(p);

  QTransform turn;
  turn.translate(origin.x, origin.y);
  turn.rotate(-double(state().font.escapement) / 10.0);  // counter-clockwise as seen

  applyClip();
  flushFills();
  const QColor bk = toQColor(bkColor()), ink = toQColor(textColor());
  const bool opaque = bkMode() == BkMode::Opaque;
  // Upright text without a clip of its own needs no state of its own: the
  // page stays one stream of glyphs.
  if (state().font.escapement % 3600 == 0 && !options.clip) {
    if (opaque) painter_.fillRect(QRectF(origin.x, origin.y, width, metrics.height), bk);
    painter_.setPen(ink);
    if (drawGlyphRun(QPointF(origin.x, origin.y), font, text, metrics.ascent, extra)) return true;
  }
  painter_.save();
  if (options.clip) {
    const Rect c = toDevice(*options.clip);
    painter_.setClipRect(QRect(c.left, c.top, c.width(), c.height()),
                         painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  }
  // The background box first, whatever the raster operation.
  if (opaque) {
    QPainterPath cell;
    cell.addPolygon(turn.map(QPolygonF(QRectF(0, 0, width, metrics.height))));
    painter_.fillPath(cell, bk);
  }
  painter_.setTransform(turn);
  painter_.setPen(ink);
  if (!drawGlyphRun(QPointF(0, 0), font, text, metrics.ascent, extra))
    drawDeviceGlyphs(painter_, font, text, metrics.ascent, extra);
  painter_.restore();
  return true;
}

}  // namespace qb::platform::gdi
