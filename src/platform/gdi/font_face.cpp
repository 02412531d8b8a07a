#include "platform/gdi/font_face.h"

#include <QList>

#include "platform/gdi/font_postscript_name.h"

namespace qb::platform::gdi {

bool drawsFromAFont(const QRawFont& font) {
  // Every outline font maps its characters; Qt's stand-in has no tables.
  return font.isValid() && !font.fontTable("cmap").isEmpty();
}

FontFace fontFaceOf(const QRawFont& font, const Synthesis& synthesis) {
  const QByteArray head = font.fontTable("head");
  const QChar separator(0x1F);
  FontFace face;
  face.key = font.familyName() + separator + font.styleName() + separator + QString::number(font.weight()) +
             separator + QString::number(int(font.style())) + separator + QString::fromLatin1(head.toHex());
  face.postScriptName = fontPostScriptName(font);
  face.synthesis = synthesis;
  // A face made bold or italic is another face than the file's own.
  face.key +=
      separator + QString::number(int(face.synthesis.bold)) + QString::number(int(face.synthesis.italic));
  return face;
}

GlyphOutline glyphOutlineOf(const QRawFont& font, uint32_t glyph, const Synthesis& synthesis) {
  GlyphOutline outline;
  const QList<QPointF> advances = font.advancesForGlyphIndexes(QList<quint32>{glyph});
  outline.advance = advances.isEmpty() ? 0.0 : advances.front().x();
  outline.path = synthesisedOutline(font.pathForGlyph(glyph), synthesis, font.pixelSize());
  return outline;
}

}  // namespace qb::platform::gdi
