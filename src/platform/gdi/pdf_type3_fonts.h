#pragma once
// The fonts of the page writer: each face drawn becomes Type 3 fonts whose
// glyphs are the face's own outlines, one code per glyph and the
// characters it drew, so that the ToUnicode map says exactly what the page
// shows. A glyph drawn for two different characters (a hanzi and the
// radical a CJK font draws with the same outline) gets a code for each.
// Written once, at the end of the document.

#include <QHash>
#include <QRawFont>
#include <QString>
#include <string>
#include <vector>

namespace qb::platform::gdi {

class PdfDocument;

class PdfType3Fonts {
 public:
  // Glyph space units per em of every font written.
  static constexpr int kUnitsPerEm = 1000;

  struct Slot {
    int font = -1;     // index into the fonts written
    uint8_t code = 0;  // the byte that shows the glyph
    double advance = 0;  // in glyph space units
  };

  // The code of `glyph` of `font` drawing `characters`, with a new font
  // object numbered by `document` when the face needs one.
  Slot slotFor(const QRawFont& font, quint32 glyph, const QString& characters, PdfDocument& document);
  // The resource name of font `index` ("/T3") and its object number.
  std::string resourceName(int index) const;
  int objectOf(int index) const { return fonts_[static_cast<size_t>(index)].object; }
  void writeAll(PdfDocument& document);

 private:
  struct Glyph {
    quint32 id;
    QString characters;
    double advance;
    std::string procedure;  // the outline as path operators
  };
  struct Type3Font {
    int object;
    std::vector<Glyph> glyphs;  // by code
    double bbox[4] = {0, 0, 0, 0};
  };
  struct Face {
    QRawFont em;  // the face at one em of kUnitsPerEm pixels
    std::vector<int> fonts;
    QHash<QPair<quint32, QString>, Slot> slotByGlyph;
  };
  Face& faceOf(const QRawFont& font);
  Slot addGlyph(Face& face, quint32 glyph, const QString& characters, PdfDocument& document);
  void writeFont(Type3Font& font, PdfDocument& document);

  std::vector<Face> faces_;
  QHash<QRawFont, size_t> faceByFont_;
  QHash<QString, size_t> faceByName_;
  std::vector<Type3Font> fonts_;
};

}  // namespace qb::platform::gdi
