// Text of the vector device: the characters as glyph runs, each in the font
// that has it and at the whole-pixel advance the raster device gives it, so
// that a reader finds the words and the layout matches the page images.

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>

#include "platform/gdi/fonts/font_engine.h"
#include "platform/gdi/fonts/glyph_painting.h"
#include "platform/gdi/fonts/glyph_run_sink.h"
#include "platform/gdi/fonts/glyph_runs.h"
#include "platform/gdi/fonts/text_shaping.h"
#include "platform/gdi/vector/vector_dc.h"
#include "platform/text.h"
#include "platform/text_clusters.h"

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

void VectorDc::paintRun(QPointF origin, const TextGlyphRun& glyphs) {
  // A device with a text layer of its own takes the run as it is, with
  // the characters each glyph drew and the stretch: no font engine of this
  // thread's is needed.
  if (auto* sink = dynamic_cast<GlyphRunSink*>(painter_.paintEngine())) {
    sink->drawGlyphRun(origin, glyphs, painter_.pen().color(), painter_.deviceTransform());
    return;
  }
  paintGlyphRun(painter_, origin, glyphs);
}

bool VectorDc::drawGlyphRun(QPointF origin, const std::shared_ptr<const DeviceFont>& font,
                            const QString& text, int ascent, int extra) {
  if (!sayableAsGlyphs(*font, text)) return false;
  for (const TextGlyphRun& run : glyphRunsOf(font, text, QPointF(0, 0), ascent, extra)) paintRun(origin, run);
  return true;
}

bool VectorDc::holdGlyphs(QPointF origin, const std::shared_ptr<const DeviceFont>& font, const QString& text,
                          int ascent, int extra, const QColor& ink) {
  if (!pendingRuns_.empty() && ink != pendingInk_) flushGlyphs();
  if (!sayableAsGlyphs(*font, text)) return false;
  const Rect page = pageExtent();
  appendGlyphRuns(pendingRuns_, font, text, origin, ascent, extra,
                  ShownSpan{double(page.left), double(page.right)});
  pendingInk_ = ink;
  return true;
}

void VectorDc::flushGlyphs() {
  if (pendingRuns_.empty()) return;
  painter_.setPen(pendingInk_);
  for (const TextGlyphRun& run : pendingRuns_) paintRun(QPointF(0, 0), run);
  pendingRuns_.clear();
}

QTransform VectorDc::beginTurnedText(Point origin, const std::optional<Rect>& clip) {
  QTransform turn;
  turn.translate(origin.x, origin.y);
  turn.rotate(-double(state().font.escapement) / 10.0);  // counter-clockwise as seen
  painter_.save();
  if (clip) {
    const Rect c = toDevice(*clip);
    painter_.setClipRect(QRect(c.left, c.top, c.width(), c.height()),
                         painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  }
  return turn;
}

bool VectorDc::shapedClustersOut(const QString& text, const TextOutOptions& options) {
  const std::shared_ptr<const DeviceFont>& font = selectedDeviceFont();
  const std::shared_ptr<const ShapedText> shaped = shapeText(*font, text);
  const int ascent = font->metrics().ascent;
  applyClip();
  const bool upright = state().font.escapement % 3600 == 0 && !options.clip;
  for (size_t i = 0; i < shaped->clusters.size() && i < options.clusterOrigins.size(); ++i) {
    const ShapedCluster& cluster = shaped->clusters[i];
    const QColor ink = toQColor(i < options.clusterColours.size() ? options.clusterColours[i] : textColor());
    const Point origin = lpToDp(options.clusterOrigins[i]);
    if (upright) {
      // Upright clusters join the runs held back, as characters written
      // one at a time do.
      flushRects();
      if (!pendingRuns_.empty() && ink != pendingInk_) flushGlyphs();
      for (TextGlyphRun& run :
           clusterGlyphRuns(font, text, *shaped, cluster, QPointF(origin.x, origin.y + ascent)))
        if (run.fontFace()) pendingRuns_.push_back(std::move(run));
      pendingInk_ = ink;
      continue;
    }
    flushFills();
    painter_.setTransform(beginTurnedText(origin, options.clip));
    painter_.setPen(ink);
    for (const TextGlyphRun& run : clusterGlyphRuns(font, text, *shaped, cluster, QPointF(0, ascent)))
      if (run.fontFace()) paintRun(QPointF(0, 0), run);
    painter_.restore();
  }
  return true;
}

bool VectorDc::textOut(Point p, std::string_view gbk, const TextOutOptions& options) {
  if (gbk.empty()) return true;
  if (!options.clusterOrigins.empty()) {
    const QString text = drawingText(gbk);
    if (!needsShaping(text)) return textOutByClusters(gbk, options);
    keep([p, text = std::string(gbk), options](DeviceContext& dc) { return dc.textOut(p, text, options); });
    return shapedClustersOut(text, options);
  }
  const QString text = drawingText(gbk);
  // Held by this context until its font or mapping changes.
  const std::shared_ptr<const DeviceFont>& font = selectedDeviceFont();
  const TextMetrics& metrics = font->metrics();
  const int32_t extra = mapping().lengthXToDevice(state().characterExtra);
  const int32_t width = deviceTextWidth(*font, text, extra);
  const Point origin = lpToDp(p);
  const bool upright = state().font.escapement % 3600 == 0 && !options.clip;
  // Upright text whose cell lies off the page, a cell's height around it
  // counted (what a glyph draws beyond its cell), shows nothing: the lines
  // of a paragraph of a hundred thousand lines below the page cost nothing.
  const int64_t reach = metrics.height, x = origin.x, y = origin.y;
  const Rect page = pageExtent();
  if (upright && (y + metrics.height + reach <= page.top || y - reach >= page.bottom ||
                  x + width + reach <= page.left || x - reach >= page.right))
    return true;
  keep([p, text = std::string(gbk), options](DeviceContext& dc) { return dc.textOut(p, text, options); });

  applyClip();
  const QColor bk = toQColor(bkColor()), ink = toQColor(textColor());
  const bool opaque = bkMode() == BkMode::Opaque;
  const bool decorated = state().font.underline != 0 || state().font.strikeOut != 0;
  // Upright text without a box, a clip or lines of its own joins the text
  // before it: characters written one by one make one run on the page.
  // Lines are drawn once for the whole text, from the face's metrics.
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
    if (drawGlyphRun(QPointF(origin.x, origin.y), font, text, metrics.ascent, extra)) {
      if (decorated) {
        painter_.save();
        painter_.translate(origin.x, origin.y);
        drawTextLines(painter_, *font, width, ink);
        painter_.restore();
      }
      return true;
    }
  }
  const QTransform turn = beginTurnedText(origin, options.clip);
  // The background box first, whatever the raster operation.
  if (opaque) {
    QPainterPath cell;
    cell.addPolygon(turn.map(QPolygonF(QRectF(0, 0, width, metrics.height))));
    painter_.fillPath(cell, bk);
  }
  painter_.setTransform(turn);
  painter_.setPen(ink);
  if (drawGlyphRun(QPointF(0, 0), font, text, metrics.ascent, extra))
    drawTextLines(painter_, *font, width, ink);
  else
    drawDeviceGlyphs(painter_, font, text, metrics.ascent, extra, width);
  painter_.restore();
  return true;
}

}  // namespace qb::platform::gdi
