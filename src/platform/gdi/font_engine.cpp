/*
 * Measures and draws text one character at a time from a device font's stored glyphs. Measuring
 * and drawing step by the same advance plus extra, so drawn text ends where its measured width
 * says.
 */
#include "platform/gdi/font_engine.h"

#include <QImage>

#include "platform/gdi/geometry.h"
#include "platform/gdi/thread_fonts.h"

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
  // Returned by value: the shared device font may be released as soon as this statement ends.
  return resolveDeviceFont(request, mapping)->font();
}

int32_t deviceTextWidth(const DeviceFont& font, const QString& text, int32_t extraPerCharacter) {
  // Whole-pixel advances per character, as the platform lays text out, so
  // that a text measures the sum of its characters.
  font.lookUp(text);
  int64_t width = 0;
  forEachCharacter(
      text, [&](char32_t c, qsizetype, qsizetype) { width += font.glyphOf(c).advance + extraPerCharacter; });
  return saturate(width);
}

void drawDeviceGlyphs(QPainter& painter, const DeviceFont& font, const QString& text, int ascent,
                      int extraPerCharacter) {
  font.lookUp(text);
  const ThreadFonts& fonts = threadFontsOf(font);
  // Unset at first, so the first character sets the painter's font; after that it is set only
  // where the face changes.
  std::optional<GlyphFace> selected;
  int64_t x = 0;
  forEachCharacter(text, [&](char32_t c, qsizetype index, qsizetype length) {
    const CharacterGlyph& glyph = font.glyphOf(c);
    if (selected != glyph.face) {
      painter.setFont(fonts.fontOf(glyph.face));
      selected = glyph.face;
    }
    // With advances 7 and 8 and an extra of 1, characters land at 0 and 8, and x ends at 17, the
    // width deviceTextWidth adds up.
    painter.drawText(QPointF(double(x), ascent), text.mid(index, length));
    x += glyph.advance + extraPerCharacter;
  });
}

}  // namespace qb::platform::gdi
