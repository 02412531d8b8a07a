#include "platform/gdi/font_face.h"

#include <QList>

#include "platform/gdi/font_postscript_name.h"

namespace qb::platform::gdi {

FontFace fontFaceOf(const QRawFont& font) {
  const QByteArray head = font.fontTable("head");
  const QChar separator(0x1F);
  FontFace face;
  face.key = font.familyName() + separator + font.styleName() + separator + QString::number(font.weight()) +
             separator + QString::number(int(font.style())) + separator + QString::fromLatin1(head.toHex());
  face.postScriptName = fontPostScriptName(font);
  return face;
}

GlyphOutline glyphOutlineOf(const QRawFont& font, uint32_t glyph) {
  GlyphOutline outline;
  const QList<QPointF> advances = font.advancesForGlyphIndexes(QList<quint32>{glyph});
  outline.advance = advances.isEmpty() ? 0.0 : advances.front().x();
  outline.path = font.pathForGlyph(glyph);
  return outline;
}

}  // namespace qb::platform::gdi
