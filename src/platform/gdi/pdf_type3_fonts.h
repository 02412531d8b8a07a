#pragma once
// The fonts of the page writer: each face drawn becomes Type 3 fonts whose
// glyphs are the face's own outlines, one code per glyph and the
// characters it drew, so that the ToUnicode map says exactly what the page
// shows. A glyph drawn for two different characters (a hanzi and the
// radical a CJK font draws with the same outline) gets a code for each.
// Written once, at the end of the document. Pages drawn on several threads
// share one set: every call takes its lock. The outlines come from whoever
// asks for a glyph first (Qt's font engines belong to the thread that made
// them: the table keeps none).

#include <QHash>
#include <QString>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/gdi/font_face.h"

namespace qb::platform::gdi {

class PdfDocument;

class PdfType3Fonts {
 public:
  // Glyph space units per em of every font written.
  static constexpr int kUnitsPerEm = 1000;

  struct Slot {
    int font = -1;       // index into the fonts written
    uint8_t code = 0;    // the byte that shows the glyph
    double advance = 0;  // in glyph space units
  };

  // A glyph's advance and outline at one em of kUnitsPerEm.
  using OutlineSource = std::function<GlyphOutline(quint32 glyph)>;

  // The index of `face`, the same for every font and thread that draws in
  // it; the caller keeps it.
  size_t faceOf(const FontFace& face);
  // The code of `glyph` of face `face` drawing `characters`, with a new
  // font object numbered by `document` when the face needs one; a glyph
  // met first takes its outline from `outline`.
  Slot slotFor(size_t face, quint32 glyph, const QString& characters, const OutlineSource& outline,
               PdfDocument& document);
  // The resource name of font `index` ("/T3") and its object number.
  std::string resourceName(int index) const;
  int objectOf(int index) const;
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
    std::string name;           // the face's PostScript name
    std::vector<Glyph> glyphs;  // by code
    double bbox[4] = {0, 0, 0, 0};
  };
  struct Face {
    std::string name;
    std::vector<int> fonts;
    QHash<QPair<quint32, QString>, Slot> slotByGlyph;
  };
  Slot addGlyph(Face& face, quint32 glyph, const QString& characters, const GlyphOutline& outline,
                PdfDocument& document);
  void writeFont(Type3Font& font, PdfDocument& document);

  mutable std::mutex mutex_;
  std::vector<Face> faces_;
  QHash<QString, size_t> faceByName_;
  std::vector<Type3Font> fonts_;
};

}  // namespace qb::platform::gdi
