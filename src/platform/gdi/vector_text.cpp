// Text of the vector device: the characters as glyph runs, each in the font
// that has it and at the whole-pixel advance the raster device gives it, so
// that a reader finds the words and the layout matches the page images.

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include "platform/gdi/font_engine.h"
#include "platform/gdi/glyph_run_sink.h"
#include "platform/gdi/glyph_runs.h"
#include "platform/gdi/vector_dc.h"
#include "platform/text.h"

namespace qb::platform::gdi {

namespace {

// Whether each character of `text` has a font installed to draw it, so
// that the text can be said as glyph runs.
bool sayableAsGlyphs(const DeviceFont& font, const QString& text) {
  font.lookUp(text);
  bool sayable = true;
  forEachCharacter(text, [&](char32_t c, qsizetype, qsizetype) {
    sayable = sayable && font.faceOf(font.glyphOf(c).face) != nullptr;
  });
  return sayable;
}

}  // namespace

void VectorDc::paintRun(QPointF origin, const TextGlyphRun& glyphs, bool decorated) {
  // A device with a text layer of its own takes the run as it is, with
  // the characters each glyph drew and the stretch: no font engine of this
  // thread's is needed.
  auto* sink = dynamic_cast<GlyphRunSink*>(painter_.paintEngine());
  if (sink && !decorated) {
    sink->drawGlyphRun(origin, glyphs, painter_.pen().color(), painter_.deviceTransform());
    return;
  }
  // Qt draws the lines of an underlined or struck-out font from the
  // metrics of the font engine that draws the glyphs.
  QGlyphRun run;
  run.setRawFont(glyphs.rawFont());
  run.setGlyphIndexes(glyphs.glyphs);
  run.setUnderline(glyphs.font->request().underline != 0);
  run.setStrikeOut(glyphs.font->request().strikeOut != 0);
  const double scale = glyphs.horizontalScale();
  if (sink) sink->expectGlyphRun(origin, glyphs);
  if (scale == 1.0 || sink) {
    run.setPositions(glyphs.positions);
    painter_.drawGlyphRun(origin, run);
    return;
  }
  // A stretched font: the glyphs at their own width, scaled about their
  // positions.
  QList<QPointF> positions;
  positions.reserve(glyphs.positions.size());
  for (const QPointF& p : glyphs.positions)
    positions.append(QPointF((origin.x() + p.x()) / scale, origin.y() + p.y()));
  run.setPositions(positions);
  const QTransform kept = painter_.transform();
  painter_.setTransform(QTransform::fromScale(scale, 1.0), true);
  painter_.drawGlyphRun(QPointF(0, 0), run);
  painter_.setTransform(kept);
}

bool VectorDc::drawGlyphRun(QPointF origin, const std::shared_ptr<const DeviceFont>& font,
                            const QString& text, int ascent, int extra) {
  if (!sayableAsGlyphs(*font, text)) return false;
  const FontRequest& request = font->request();
  const bool decorated = request.underline != 0 || request.strikeOut != 0;
  for (const TextGlyphRun& run : glyphRunsOf(font, text, QPointF(0, 0), ascent, extra))
    paintRun(origin, run, decorated);
  return true;
}

bool VectorDc::holdGlyphs(QPointF origin, const std::shared_ptr<const DeviceFont>& font, const QString& text,
                          int ascent, int extra, const QColor& ink) {
  if (!pendingRuns_.empty() && ink != pendingInk_) flushGlyphs();
  if (!sayableAsGlyphs(*font, text)) return false;
  appendGlyphRuns(pendingRuns_, font, text, origin, ascent, extra);
  pendingInk_ = ink;
  return true;
}

void VectorDc::flushGlyphs() {
  if (pendingRuns_.empty()) return;
  painter_.setPen(pendingInk_);
  for (const TextGlyphRun& run : pendingRuns_) paintRun(QPointF(0, 0), run, false);
  pendingRuns_.clear();
}

bool VectorDc::textOut(Point p, std::string_view gbk, const TextOutOptions& options) {
  if (gbk.empty()) return true;
  keep([p, text = std::string(gbk), options](DeviceContext& dc) { return dc.textOut(p, text, options); });
  const QString text = toQString(gbk);
  // Held by this context until its font or mapping changes.
  const std::shared_ptr<const DeviceFont>& font = selectedDeviceFont();
  const TextMetrics& metrics = font->metrics();
  const int32_t extra = mapping().lengthXToDevice(state().characterExtra);
  const int32_t width = deviceTextWidth(*font, text, extra);
  const Point origin = lpToDp(p);

  applyClip();
  const QColor bk = toQColor(bkColor()), ink = toQColor(textColor());
  const bool opaque = bkMode() == BkMode::Opaque;
  const bool upright = state().font.escapement % 3600 == 0 && !options.clip;
  const bool decorated = state().font.underline != 0 || state().font.strikeOut != 0;
  // Upright text without a box, a clip or lines of its own joins the text
  // before it: characters written one by one make one run on the page.
  if (upright && !opaque && !decorated) {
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
  QTransform turn;
  turn.translate(origin.x, origin.y);
  turn.rotate(-double(state().font.escapement) / 10.0);  // counter-clockwise as seen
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
    drawDeviceGlyphs(painter_, *font, text, metrics.ascent, extra);
  painter_.restore();
  return true;
}

}  // namespace qb::platform::gdi
