#include "platform/gdi/fonts/font_engine.h"

#include <QImage>

#include "platform/gdi/fonts/glyph_painting.h"
#include "platform/gdi/fonts/text_shaping.h"
#include "platform/gdi/fonts/thread_fonts.h"
#include "platform/gdi/geometry/geometry.h"
#include "platform/text.h"

namespace qb::platform::gdi {

QPaintDevice* referenceDevice() {
  static QImage device = [] {
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(3780);  // 96 dpi
    image.setDotsPerMeterY(3780);
    return image;
  }();
  return &device;
}

QFont deviceFont(const FontRequest& request, const Mapping& mapping) {
  return resolveDeviceFont(request, mapping)->font();
}

int32_t deviceTextWidth(const DeviceFont& font, const QString& text, int32_t extraPerCharacter) {
  if (needsShaping(text)) {
    const std::shared_ptr<const ShapedText> shaped = shapeText(font, text);
    return saturate(placeClusters(*shaped, extraPerCharacter, [](const ShapedCluster&, int64_t) {}));
  }
  // Whole-pixel advances per character, as the platform lays text out, so
  // that a text measures the sum of its characters.
  font.lookUp(text);
  return saturate(placeCharacters(font, text, extraPerCharacter,
                                  [](const CharacterGlyph&, qsizetype, qsizetype, int64_t) {}));
}

int32_t deviceTextWidth(const DeviceFont& font, std::string_view gbk, int32_t extraPerCharacter) {
  // ASCII is its own code points: measured from the bytes, without a
  // decoded copy (labels measure digits and letters one at a time).
  int64_t width = 0;
  for (const char byte : gbk) {
    const auto c = static_cast<unsigned char>(byte);
    if (c >= 0x80) return deviceTextWidth(font, drawingText(gbk), extraPerCharacter);
    const CharacterGlyph* known = font.knownGlyphOf(c);
    if (known == nullptr) return deviceTextWidth(font, toQString(gbk), extraPerCharacter);
    width += known->advance + extraPerCharacter;
  }
  return saturate(width);
}

namespace {

// One glyph of a face made bold or italic, its origin at `at`, stretched as
// the font asks, filled in the pen's colour.
void drawSynthesisedGlyph(QPainter& painter, double horizontalScale, const QRawFont& raw, uint32_t glyph,
                          const Synthesis& synthesis, QPointF at) {
  const QPainterPath outline = synthesisedOutline(raw.pathForGlyph(glyph), synthesis, raw.pixelSize());
  QTransform place = QTransform::fromScale(horizontalScale, 1.0);
  place *= QTransform::fromTranslate(at.x(), at.y());
  painter.fillPath(place.map(outline), painter.pen().color());
}

}  // namespace

void drawTextLines(QPainter& painter, const DeviceFont& font, int width, const QColor& ink) {
  const FontRequest& request = font.request();
  const DeviceFont::Lines& lines = font.lines();
  if (request.underline != 0) painter.fillRect(QRect(0, lines.underlineTop, width, lines.thickness), ink);
  if (request.strikeOut != 0) painter.fillRect(QRect(0, lines.strikeOutTop, width, lines.thickness), ink);
}

void drawDeviceGlyphs(QPainter& painter, const std::shared_ptr<const DeviceFont>& shared, const QString& text,
                      int ascent, int extraPerCharacter, int width, QPainter* pictures) {
  const DeviceFont& font = *shared;
  if (needsShaping(text)) {
    // Shaped: the glyph runs every output draws.
    for (const TextGlyphRun& run : glyphRunsOf(shared, text, QPointF(0, 0), ascent, extraPerCharacter))
      paintGlyphRun(painter, QPointF(0, 0), run, pictures);
    drawTextLines(painter, font, width, painter.pen().color());
    return;
  }
  font.lookUp(text);
  const ThreadFonts& fonts = threadFontsOf(font);
  std::optional<GlyphFace> selected;
  placeCharacters(font, text, extraPerCharacter,
                  [&](const CharacterGlyph& glyph, qsizetype index, qsizetype length, int64_t x) {
                    const std::shared_ptr<const FontFace>& face = font.faceOf(glyph.face);
                    if (face && (face->synthesis.bold || face->synthesis.italic)) {
                      // Made bold or italic: the outline the page writers take, here.
                      drawSynthesisedGlyph(painter, font.horizontalScaleOf(glyph.face),
                                           fonts.rawFontOf(glyph.face), glyph.glyph, face->synthesis,
                                           QPointF(double(x), ascent));
                    } else {
                      if (selected != glyph.face) {
                        painter.setFont(fonts.fontOf(glyph.face));
                        selected = glyph.face;
                      }
                      painter.drawText(QPointF(double(x), ascent), text.mid(index, length));
                    }
                  });
  drawTextLines(painter, font, width, painter.pen().color());
}

}  // namespace qb::platform::gdi
