#include "platform/gdi/fonts/font_face.h"

#include <QList>
#include <memory>

#include "platform/gdi/fonts/font_postscript_name.h"
#include "platform/gdi/fonts/hb_handles.h"

namespace qb::platform::gdi {
namespace {

// Weights from this one on are bold (OpenType's semibold and heavier).
constexpr float kBoldWeight = 600;
// The maxp table's version of a face with TrueType outlines (a CFF face's
// is 0.5).
const char kTrueTypeMaxpVersion[] = {0, 1, 0, 0};

hb_blob_t* tableOfRawFont(hb_face_t*, hb_tag_t tag, void* font) {
  return hb::blobOf(fontTableOf(*static_cast<const QRawFont*>(font), tag));
}

// The file's own weight and slant, from its OS/2 and head tables as
// HarfBuzz reads them.
void readStyle(const QRawFont& font, FontFace& face) {
  hb::Face hbFace(hb_face_create_for_tables(tableOfRawFont, const_cast<QRawFont*>(&font), nullptr));
  hb::Font hbFont(hb_font_create(hbFace.get()));
  face.bold = hb_style_get_value(hbFont.get(), HB_STYLE_TAG_WEIGHT) >= kBoldWeight;
  face.italic = hb_style_get_value(hbFont.get(), HB_STYLE_TAG_ITALIC) != 0 ||
                hb_style_get_value(hbFont.get(), HB_STYLE_TAG_SLANT_ANGLE) != 0;
}

}  // namespace

QByteArray fontTableOf(const QRawFont& font, uint32_t tag) {
  const char name[4] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag)};
  return font.fontTable(name);
}

bool drawsFromAFont(const QRawFont& font) {
  // Every outline font maps its characters; Qt's stand-in has no tables.
  return font.isValid() && !font.fontTable("cmap").isEmpty();
}

FontFace fontFaceOf(const QRawFont& font, const Synthesis& synthesis) {
  const QByteArray head = font.fontTable("head");
  const QChar separator(0x1F);
  FontFace face;
  face.postScriptName = fontPostScriptName(font);
  face.fileKey = QString::fromStdString(face.postScriptName) + separator + QString::fromLatin1(head.toHex());
  face.key = font.familyName() + separator + font.styleName() + separator + QString::number(font.weight()) +
             separator + QString::number(int(font.style())) + separator + face.fileKey;
  readStyle(font, face);
  face.trueTypeOutlines = font.fontTable("maxp").startsWith(QByteArray(kTrueTypeMaxpVersion, 4));
  face.colourPictures = (!font.fontTable("CBDT").isEmpty() || !font.fontTable("sbix").isEmpty()) &&
                        font.fontTable("glyf").isEmpty() && font.fontTable("CFF ").isEmpty();
  face.synthesis = synthesis;
  // A face made bold or italic is another face than the file's own.
  face.key += QChar(0x1F) + QString::number(int(synthesis.bold)) + QString::number(int(synthesis.italic));
  return face;
}

double glyphAdvanceOf(const QRawFont& font, uint32_t glyph) {
  const QList<QPointF> advances = font.advancesForGlyphIndexes(QList<quint32>{glyph});
  return advances.isEmpty() ? 0.0 : advances.front().x();
}

}  // namespace qb::platform::gdi
