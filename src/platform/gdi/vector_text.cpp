// Text of the vector device: the characters as text in the mapped font,
// each at the whole-pixel advance the raster device gives it, so that a
// reader finds the words and the layout matches the page images.

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include "platform/gdi/font_engine.h"
#include "platform/gdi/vector_dc.h"
#include "platform/text.h"

namespace qb::platform::gdi {
namespace {

// The characters of a text whose glyphs are one per code unit.
QStringList charactersOf(const QString& text) {
  QStringList out;
  out.reserve(text.size());
  for (QChar c : text) out.append(QString(c));
  return out;
}

}  // namespace

const QRawFont& VectorDc::rawFontOf(const QFont& font) {
  if (!rawFontValid_ || font != rawFontKey_) {
    rawFont_ = QRawFont::fromFont(font);
    rawFontKey_ = font;
    rawFontValid_ = true;
  }
  return rawFont_;
}

std::optional<QList<quint32>> VectorDc::glyphsOf(const QFont& font, const QString& text, QPointF origin,
                                                 int ascent, int extra, QList<QPointF>& positions) {
  if (font.stretch() != QFont::AnyStretch && font.stretch() != QFont::Unstretched) return std::nullopt;
  const QRawFont& raw = rawFontOf(font);
  if (!raw.isValid()) return std::nullopt;
  QList<quint32> glyphs = raw.glyphIndexesForString(text);
  if (glyphs.size() != text.size()) return std::nullopt;
  QFontMetrics fm(font, referenceDevice());
  int x = 0;
  for (QChar c : text) {
    positions.append(origin + QPointF(x, ascent));
    x += fm.horizontalAdvance(c) + extra;
  }
  return glyphs;
}

// One run of glyphs at the advances of the characters, so that the page
// holds the text as one piece; false when the font cannot say it so (a
// stretched font, characters that are not one glyph each).
bool VectorDc::drawGlyphRun(QPointF origin, const QFont& font, const QString& text, int ascent, int extra) {
  QList<QPointF> positions;
  const std::optional<QList<quint32>> glyphs = glyphsOf(font, text, QPointF(0, 0), ascent, extra, positions);
  if (!glyphs) return false;
  QGlyphRun run;
  run.setRawFont(rawFontOf(font));
  run.setGlyphIndexes(*glyphs);
  run.setPositions(positions);
  announceGlyphRun(origin, run.rawFont(), *glyphs, positions, charactersOf(text));
  run.setUnderline(font.underline());
  run.setStrikeOut(font.strikeOut());
  painter_.drawGlyphRun(origin, run);
  return true;
}

bool VectorDc::holdGlyphs(QPointF origin, const QFont& font, const QString& text, int ascent, int extra,
                          const QColor& ink) {
  if (!pendingGlyphs_.empty() && (font != pendingFont_ || ink != pendingInk_)) flushGlyphs();
  const qsizetype held = pendingPositions_.size();
  const std::optional<QList<quint32>> glyphs = glyphsOf(font, text, origin, ascent, extra, pendingPositions_);
  if (!glyphs) {
    pendingPositions_.resize(held);
    return false;
  }
  pendingGlyphs_.append(*glyphs);
  pendingCharacters_.append(charactersOf(text));
  pendingFont_ = font;
  pendingInk_ = ink;
  return true;
}

void VectorDc::flushGlyphs() {
  if (pendingGlyphs_.empty()) return;
  QGlyphRun run;
  run.setRawFont(rawFontOf(pendingFont_));
  run.setGlyphIndexes(pendingGlyphs_);
  run.setPositions(pendingPositions_);
  painter_.setPen(pendingInk_);
  announceGlyphRun(QPointF(0, 0), run.rawFont(), pendingGlyphs_, pendingPositions_, pendingCharacters_);
  painter_.drawGlyphRun(QPointF(0, 0), run);
  pendingGlyphs_.clear();
  pendingPositions_.clear();
  pendingCharacters_.clear();
}

void VectorDc::announceGlyphRun(QPointF origin, const QRawFont& font, const QList<quint32>& glyphs,
                                const QList<QPointF>& positions, const QStringList& characters) {
  auto* sink = dynamic_cast<GlyphRunSink*>(painter_.paintEngine());
  if (!sink) return;
  GlyphRunText run;
  run.font = font;
  run.glyphs = glyphs;
  run.positions = positions;
  run.characters = characters;
  sink->expectGlyphRun(origin, std::move(run));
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
  const QColor bk = toQColor(bkColor()), ink = toQColor(textColor());
  const bool opaque = bkMode() == BkMode::Opaque;
  const bool upright = state().font.escapement % 3600 == 0 && !options.clip;
  // Upright text without a box, a clip or lines of its own joins the text
  // before it: characters written one by one make one run on the page.
  if (upright && !opaque && !font.underline() && !font.strikeOut()) {
    flushRects();
    if (holdGlyphs(QPointF(origin.x, origin.y), font, text, metrics.ascent, extra, ink)) return true;
  }
  flushFills();
  // Upright text without a clip of its own needs no state of its own: the
  // page stays one stream of glyphs.
  if (upright) {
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
