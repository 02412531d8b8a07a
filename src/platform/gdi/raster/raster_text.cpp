// Text output of the raster device: glyphs drawn by Qt without
// antialiasing into a private mask, then set in the text colour.

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <cmath>

#include "platform/gdi/fonts/font_engine.h"
#include "platform/gdi/fonts/glyph_painting.h"
#include "platform/gdi/fonts/glyph_runs.h"
#include "platform/gdi/fonts/text_shaping.h"
#include "platform/gdi/geometry/raster_mask.h"
#include "platform/gdi/pictures/dib_spans.h"
#include "platform/gdi/raster/raster_dc.h"
#include "platform/text.h"
#include "platform/text_clusters.h"

namespace qb::platform::gdi {

namespace {

constexpr int kReferenceDotsPerMeter = 3780;
// A glyph's pixel is set when it is at least half covered.
constexpr int kCovered = 128;

// The cell rectangle turned by the escapement about the reference point.
std::vector<QPointF> turnedCell(const QTransform& turn, double width, double height) {
  return {turn.map(QPointF(0, 0)), turn.map(QPointF(width, 0)), turn.map(QPointF(width, height)),
          turn.map(QPointF(0, height))};
}

}  // namespace

bool RasterDc::textOut(Point p, std::string_view gbk, const TextOutOptions& options) {
  if (gbk.empty()) return true;
  const QString text = drawingText(gbk);
  if (!options.clusterOrigins.empty())
    return needsShaping(text) ? shapedClustersOut(text, options) : textOutByClusters(gbk, options);
  const std::shared_ptr<const DeviceFont>& font = selectedDeviceFont();
  const TextMetrics& metrics = font->metrics();
  const int32_t extra = mapping().lengthXToDevice(state().characterExtra);
  const int32_t width = deviceTextWidth(*font, text, extra);
  return drawTextCell(lpToDp(p), width, needsShaping(text) ? metrics.height / 2 : 2, options.clip,
                      textColor(), [&](QPainter& painter, QPainter& pictures) {
                        drawDeviceGlyphs(painter, font, text, metrics.ascent, extra, width, &pictures);
                      });
}

bool RasterDc::shapedClustersOut(const QString& text, const TextOutOptions& options) {
  const std::shared_ptr<const DeviceFont>& font = selectedDeviceFont();
  const std::shared_ptr<const ShapedText> shaped = shapeText(*font, text);
  const int ascent = font->metrics().ascent;
  for (size_t i = 0; i < shaped->clusters.size() && i < options.clusterOrigins.size(); ++i) {
    const ShapedCluster& cluster = shaped->clusters[i];
    const Rgb ink = i < options.clusterColours.size() ? options.clusterColours[i] : textColor();
    const std::vector<TextGlyphRun> runs = clusterGlyphRuns(font, text, *shaped, cluster, QPointF(0, ascent));
    drawTextCell(lpToDp(options.clusterOrigins[i]), cluster.advance, font->metrics().height / 2, options.clip,
                 ink, [&](QPainter& painter, QPainter& pictures) {
                   for (const TextGlyphRun& run : runs) paintGlyphRun(painter, QPointF(0, 0), run, &pictures);
                 });
  }
  return true;
}

bool RasterDc::drawTextCell(Point origin, int32_t width, int32_t reach, const std::optional<Rect>& clipRect,
                            Rgb inkColour, const std::function<void(QPainter&, QPainter&)>& paintGlyphs) {
  const TextMetrics& metrics = selectedDeviceFont()->metrics();
  QTransform turn;
  turn.translate(origin.x, origin.y);
  turn.rotate(-double(state().font.escapement) / 10.0);  // counter-clockwise as seen
  const std::vector<QPointF> cell = turnedCell(turn, width, metrics.height);

  Rect clip = deviceClip(deviceExtent());
  if (clipRect) clip = intersected(clip, toDevice(*clipRect));
  // Shaped glyphs may reach out of their cell (marks over a tall letter,
  // a stacked Tibetan syllable).
  Rect area = intersected(clip, raster::boundsOf(cell, std::max(reach, 2)));
  if (area.isEmpty()) return true;

  // Background box first, copied whatever the raster operation.
  if (bkMode() == BkMode::Opaque) {
    raster::CoverageMask box(area);
    raster::fillRings(box, {cell}, raster::kBrush);
    const SpanOp bk = copySpan(dib_.valueOf(bkColor()));
    forEachDrawableSpan(area, [&](int32_t y, int32_t x0, int32_t x1) {
      const uint8_t* cells = box.row(y);
      forEachRun(
          x0, x1, [&](int32_t x) { return cells[x - area.left] != raster::kNone; },
          [&](int32_t from, int32_t to) { applySpan(dib_, y, from, to, bk); });
    });
  }

  const auto layer = [&] {
    QImage image(area.width(), area.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDotsPerMeterX(kReferenceDotsPerMeter);  // the reference screen, as the measures
    image.setDotsPerMeterY(kReferenceDotsPerMeter);
    return image;
  };
  QImage glyphs = layer(), pictures = layer();
  {
    QPainter painter(&glyphs), picturePainter(&pictures);
    for (QPainter* p : {&painter, &picturePainter}) {
      p->setRenderHint(QPainter::Antialiasing, false);
      p->setRenderHint(QPainter::TextAntialiasing, false);
      p->setPen(Qt::black);
      p->setTransform(turn * QTransform::fromTranslate(-area.left, -area.top));
    }
    // Pictures are scaled smoothly, as a picture object is.
    picturePainter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    paintGlyphs(painter, picturePainter);
  }
  const SpanOp ink = copySpan(dib_.valueOf(inkColour));
  forEachDrawableSpan(area, [&](int32_t y, int32_t x0, int32_t x1) {
    const auto* line = reinterpret_cast<const QRgb*>(glyphs.constScanLine(y - area.top));
    forEachRun(
        x0, x1, [&](int32_t x) { return qAlpha(line[x - area.left]) >= kCovered; },
        [&](int32_t from, int32_t to) { applySpan(dib_, y, from, to, ink); });
  });
  setPicturePixels(area, pictures);
  return true;
}

void RasterDc::setPicturePixels(const Rect& area, const QImage& pictures) {
  forEachDrawableSpan(area, [&](int32_t y, int32_t x0, int32_t x1) {
    const auto* line = reinterpret_cast<const QRgb*>(pictures.constScanLine(y - area.top));
    for (int32_t x = x0; x < x1;) {
      const QRgb pixel = line[x - area.left];
      if (qAlpha(pixel) < kCovered) {
        ++x;
        continue;
      }
      // A run of one colour at a time: the bitmap's value of the colour.
      const QRgb colour = qUnpremultiply(pixel) | 0xFF000000u;
      int32_t to = x + 1;
      while (to < x1 && qAlpha(line[to - area.left]) >= kCovered &&
             (qUnpremultiply(line[to - area.left]) | 0xFF000000u) == colour)
        ++to;
      applySpan(dib_, y, x, to, copySpan(dib_.valueOf(rgb(qRed(colour), qGreen(colour), qBlue(colour)))));
      x = to;
    }
  });
}

}  // namespace qb::platform::gdi
