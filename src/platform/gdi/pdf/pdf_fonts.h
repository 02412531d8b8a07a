#pragma once
// The fonts of the page writer: each face drawn is embedded once, cut down
// to the glyphs the document showed (font_subset.h), and every glyph shown
// gets a code in a font of the face that stands for that glyph and the
// characters it drew, so that the ToUnicode map says exactly what the
// page shows. A glyph drawn for two different characters (a hanzi and the
// radical a CJK font draws with the same outline) gets a code for each;
// both codes select the one glyph.
//
// A TrueType face's glyph of one character goes into a simple font of
// single-byte codes named after their characters (uni9999): converters
// that turn the PDF into PostScript keep those names, and with them the
// text. Every other glyph (a CFF face's, a glyph of a cluster) goes into a
// composite font of two-byte codes (Type 0 with a CID font). Codes are
// given while pages are drawn, the fonts are written once, at the end of
// the document, over the glyphs of every page. Pages drawn on several
// threads share one set: every call takes its lock.

#include <QHash>
#include <QString>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/gdi/fonts/font_face.h"
#include "platform/gdi/fonts/font_subset.h"

namespace qb::platform::gdi {

class PdfDocument;

class PdfFonts {
 public:
  // Glyph space units per em of every font written.
  static constexpr int kUnitsPerEm = 1000;

  struct Slot {
    int font = -1;       // index into the fonts written
    uint16_t code = 0;   // the code that shows the glyph
    uint8_t bytes = 2;   // of the code in a text string
    double advance = 0;  // in glyph space units
  };

  // A glyph's advance at one em of kUnitsPerEm.
  using AdvanceSource = std::function<double(quint32 glyph)>;

  // The index of `face`'s font file face, the same for every font, weight
  // and slant drawn in it and every thread; the caller keeps it. `tables`
  // gives the face's tables when the document ends (on the thread that
  // ends it); the first caller's is kept.
  size_t faceOf(const FontFace& face, FontTables tables);
  // The code of `glyph` of face `face` drawing `characters`, with a new
  // font object numbered by `document` when the face needs one; a glyph
  // met first takes its advance from `advance`. `nominal`: the glyph is
  // the one the face's character map gives `characters`.
  Slot slotFor(size_t face, quint32 glyph, const QString& characters, bool nominal,
               const AdvanceSource& advance, PdfDocument& document);
  // The resource name of font `index` ("/F3") and its object number.
  std::string resourceName(int index) const;
  int objectOf(int index) const;
  void writeAll(PdfDocument& document);

 private:
  struct Code {
    quint32 glyph;
    QString characters;
    double advance;
  };
  enum class Kind : uint8_t { Simple, Composite };
  struct Font {
    int object;
    size_t face;
    Kind kind;
    std::vector<Code> codes;  // from the kind's first code on
  };
  struct Face {
    std::string postScriptName;  // as the font file gives it, maybe empty
    std::string name;
    QString fileKey;  // FontFace::fileKey
    bool trueType;    // glyf outlines
    FontTables tables;
    // The fonts of each kind; the last of each takes new codes.
    std::vector<int> fonts;
    int simple = -1, composite = -1;
    QHash<QPair<quint32, QString>, Slot> slotByGlyph;
  };
  // The descriptors a face's fonts refer to.
  struct Descriptors {
    int simple = 0, composite = 0;
  };
  Slot addGlyph(Face& face, size_t faceIndex, Kind kind, quint32 glyph, const QString& characters,
                double advance, PdfDocument& document);
  void writeFace(size_t faceIndex, PdfDocument& document);
  Descriptors writeDescriptors(const Face& face, const std::string& name, const FontSubset& subset,
                               PdfDocument& document);
  void writeSimpleFont(const Font& font, const std::string& name, int descriptor, PdfDocument& document);
  void writeCompositeFont(const Font& font, const std::string& name, const FontSubset& subset,
                          const std::vector<uint32_t>& selectors, int descriptor, PdfDocument& document);

  mutable std::mutex mutex_;
  std::vector<Face> faces_;
  QHash<QString, size_t> faceByFile_;
  std::vector<Font> fonts_;
};

}  // namespace qb::platform::gdi
