/*
 * Gives every pair of glyph and drawn characters a one-byte code in a Type 3 font, and writes
 * those fonts out at the end. A caller gets a face index from faceOf and passes it to slotFor,
 * which returns a known slot or has addGlyph build the glyph's procedure, opening another font
 * when the last one is full. Faces refer to their fonts by index into one shared list, guarded
 * with the rest by the mutex. writeAll turns the list into PDF objects, so it has to follow the
 * last slotFor.
 */
#include "platform/gdi/pdf_type3_fonts.h"

#include <QPainterPath>
#include <algorithm>

#include "platform/gdi/pdf_document.h"
#include "platform/gdi/pdf_syntax.h"

namespace qb::platform::gdi {
namespace {

// A code is one byte. Code 0 is taken by the size glyph, which leaves 255 glyphs a font.
constexpr int kCodesPerFont = 256;
// Code 0 of every font is a glyph named "m", 0.6 em wide, that no page
// shows: text extractors of the xpdf family take a Type 3 font's size from
// the width of its "m" (else of its first glyph, which can be a space or a
// full-width hanzi), and with it decide which words share a line. With
// this glyph they see the size the page sets, the same for every font.
constexpr int kSizeGlyphCode = 0;
constexpr double kSizeGlyphAdvance = 600;
// A ToUnicode map lists at most this many entries per block.
constexpr int kEntriesPerBlock = 100;

// The outline in glyph space (y up), as path operators.
std::string outlineOperators(const QPainterPath& path) {
  std::string out;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo()) {
      // A new contour closes the one before it; the last is closed with the fill operator below.
      if (i > 0) out += "h ";
      pdf::number(out, e.x);
      pdf::number(out, -e.y);
      out += "m ";
    } else if (e.isLineTo()) {
      pdf::number(out, e.x);
      pdf::number(out, -e.y);
      out += "l ";
    } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
      // Qt stores a cubic curve as three elements, two control points and the end point, which the
      // c operator takes in that order.
      for (int k = 0; k < 3; ++k) {
        const QPainterPath::Element c = path.elementAt(i + k);
        pdf::number(out, c.x);
        pdf::number(out, -c.y);
      }
      out += "c ";
      i += 2;
    }
  }
  if (!out.empty()) out += path.fillRule() == Qt::OddEvenFill ? "h f*\n" : "h f\n";
  return out;
}

}  // namespace

size_t PdfType3Fonts::faceOf(const FontFace& font) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (auto it = faceByName_.constFind(font.key); it != faceByName_.constEnd()) return *it;
  // Callers hold an index because a pointer would dangle once faces_ grows.
  const size_t index = faces_.size();
  Face face;
  face.name = font.postScriptName;
  if (face.name.empty()) face.name = "Face" + std::to_string(faces_.size());
  faces_.push_back(std::move(face));
  faceByName_.insert(font.key, index);
  return index;
}

// The outline source runs with the lock held, so it must not call back into a locking method of
// this object: the mutex is not recursive.
PdfType3Fonts::Slot PdfType3Fonts::slotFor(size_t faceIndex, quint32 glyph, const QString& characters,
                                           const OutlineSource& outline, PdfDocument& document) {
  const std::lock_guard<std::mutex> lock(mutex_);
  Face& face = faces_[faceIndex];
  if (auto it = face.slotByGlyph.constFind({glyph, characters}); it != face.slotByGlyph.constEnd())
    return *it;
  return addGlyph(face, glyph, characters, outline(glyph), document);
}

// Expects the caller to hold the lock and to have found no slot for this pair. Only the face's
// last font is ever added to; earlier ones are full.
PdfType3Fonts::Slot PdfType3Fonts::addGlyph(Face& face, quint32 glyph, const QString& characters,
                                            const GlyphOutline& drawn, PdfDocument& document) {
  if (face.fonts.empty() || fonts_[static_cast<size_t>(face.fonts.back())].glyphs.size() >= kCodesPerFont) {
    face.fonts.push_back(static_cast<int>(fonts_.size()));
    fonts_.push_back(Type3Font{document.newObject(), face.name, {}, {0, 0, 0, 0}});
    std::string procedure;
    pdf::number(procedure, kSizeGlyphAdvance);
    procedure += "0 0 0 0 0 d1\n";
    fonts_.back().glyphs.push_back(Glyph{0, QString(), kSizeGlyphAdvance, std::move(procedure)});
  }
  const int index = face.fonts.back();
  // Taken after the push_back above, which can move the elements of fonts_.
  Type3Font& font = fonts_[static_cast<size_t>(index)];
  const double advance = drawn.advance;
  const QPainterPath& outline = drawn.path;
  const QRectF box = outline.boundingRect();
  std::string procedure;
  pdf::number(procedure, advance);
  procedure += "0 ";
  if (outline.isEmpty()) {
    procedure += "0 0 0 0 d1\n";
  } else {
    // y turns upwards in glyph space.
    const double b[4] = {std::floor(box.left()), std::floor(-box.bottom()), std::ceil(box.right()),
                         std::ceil(-box.top())};
    // The box is rounded outwards so that it cannot cut the outline: a Qt top of -700.5 and bottom
    // of 10.2 become an upper edge of 701 and a lower edge of -11.
    for (double v : b) pdf::number(procedure, v);
    procedure += "d1\n" + outlineOperators(outline);
    // The font's box holds every glyph's and the origin, where a glyph
    // without an outline has its box.
    font.bbox[0] = std::min(font.bbox[0], b[0]);
    font.bbox[1] = std::min(font.bbox[1], b[1]);
    font.bbox[2] = std::max(font.bbox[2], b[2]);
    font.bbox[3] = std::max(font.bbox[3], b[3]);
  }
  // The code is the glyph's place in the list, 1 to 255, because a font holding 256 entries was
  // replaced above.
  const Slot slot{index, static_cast<uint8_t>(font.glyphs.size()), advance};
  font.glyphs.push_back(Glyph{glyph, characters, advance, std::move(procedure)});
  face.slotByGlyph.insert({glyph, characters}, slot);
  return slot;
}

// Reads no shared state and so needs no lock.
std::string PdfType3Fonts::resourceName(int index) const { return "/T" + std::to_string(index); }

int PdfType3Fonts::objectOf(int index) const {
  // Another thread may be adding a font, which can move the list during the read.
  const std::lock_guard<std::mutex> lock(mutex_);
  return fonts_[static_cast<size_t>(index)].object;
}

void PdfType3Fonts::writeAll(PdfDocument& document) {
  const std::lock_guard<std::mutex> lock(mutex_);
  for (Type3Font& font : fonts_) writeFont(font, document);
}

// Code, name, width and procedure must stay in step: code 5 is /g5 in both CharProcs and
// Differences, and its width is the sixth in Widths.
void PdfType3Fonts::writeFont(Type3Font& font, PdfDocument& document) {
  const int count = static_cast<int>(font.glyphs.size());
  std::string procs = "/CharProcs << ";
  std::string widths = "/Widths [";
  std::string differences = "/Encoding << /Type /Encoding /Differences [0 ";
  for (int code = 0; code < count; ++code) {
    const Glyph& g = font.glyphs[static_cast<size_t>(code)];
    const int object = document.newObject();
    document.writeCompressedStream(object, "", g.procedure);
    const std::string name = code == kSizeGlyphCode ? "/m" : "/g" + std::to_string(code);
    procs += name + ' ';
    pdf::reference(procs, object);
    differences += name + ' ';
    pdf::number(widths, g.advance);
  }
  procs += ">> ";
  widths += "] ";
  differences += "] >> ";

  std::string cmap =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n";
  // Glyphs without characters, the size glyph among them, get no entry.
  std::vector<int> mapped;
  for (int code = 0; code < count; ++code)
    if (!font.glyphs[static_cast<size_t>(code)].characters.isEmpty()) mapped.push_back(code);
  // With 255 mapped codes the blocks hold 100, 100 and 55 entries.
  for (size_t start = 0; start < mapped.size(); start += kEntriesPerBlock) {
    const size_t end = std::min(mapped.size(), start + kEntriesPerBlock);
    cmap += std::to_string(end - start) + " beginbfchar\n";
    for (size_t i = start; i < end; ++i) {
      static const char digits[] = "0123456789ABCDEF";
      const int code = mapped[i];
      cmap += '<';
      cmap += digits[code >> 4];
      cmap += digits[code & 0xF];
      cmap += "> <";
      // The target is UTF-16, four hex digits a unit: code 42 drawn for U+9999 gives <2A> <9999>,
      // and a cluster lists all its units.
      for (QChar c : font.glyphs[static_cast<size_t>(code)].characters) pdf::hex16(cmap, c.unicode());
      cmap += ">\n";
    }
    cmap += "endbfchar\n";
  }
  cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  const int toUnicode = document.newObject();
  document.writeCompressedStream(toUnicode, "", cmap);

  // The face's name, as readers list the fonts of a file.
  std::string dict =
      "<< /Type /Font /Subtype /Type3 /Name /" + font.name + " /BaseFont /" + font.name + " /FontBBox [";
  for (double v : font.bbox) pdf::number(dict, v);
  // The matrix is the inverse of kUnitsPerEm; the two have to change together.
  dict += "] /FontMatrix [0.001 0 0 0.001 0 0] " + procs + differences + "/FirstChar 0 /LastChar ";
  pdf::integer(dict, count - 1);
  dict += widths + "/ToUnicode ";
  pdf::reference(dict, toUnicode);
  dict += "/Resources << >> >>";
  // The number was reserved when the font was opened, so pages could refer to it before this
  // object existed.
  document.writeObject(font.object, dict);
}

}  // namespace qb::platform::gdi
