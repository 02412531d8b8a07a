#pragma once
// The glyphs a PDF file written by this program shows, read back from its
// objects without the writer's code: in the order the content stream shows
// them, each found through its font's code to glyph tables (CIDToGIDMap,
// the CFF encoding CMap, a simple font's glyph names and the subset's
// character map), placed where the text matrix, the pen (/W or /Widths
// widths and TJ displacements) and the page's matrix put it, with the
// characters its ToUnicode map says.

#include <QPointF>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace qb::test {

struct ShownGlyph {
  std::string font;     // the face's PostScript name, without a subset's tag
  std::string program;  // the embedded font program (inflated)
  bool cff = false;     // a CFF program, whose glyphs are selected by CID
  // The glyph in `program`: its glyph number, or its CID in a CFF program.
  uint32_t selector = 0;
  QPointF origin;  // points on the page, y up
  // One em of the font size along the line and up the glyph, in points on
  // the page (a widened font's em along the line is wider).
  QPointF along, up;
  double width = 0;  // its advance by the font's widths, ems
  QString said;
  bool invisible = false;  // shown in text render mode 3: said, not drawn
};

// A picture the page draws: the corners its matrix takes the unit square
// to, in points on the page, y up.
struct ShownPicture {
  QPointF corner, along, up;  // (0, 0); then the square's sides
};

struct ShownPage {
  std::vector<ShownGlyph> glyphs;
  std::vector<ShownPicture> pictures;
};

// The glyphs and pictures of the first page of `pdf`; empty when it cannot
// be read.
ShownPage shownPage(const std::string& pdf);
std::vector<ShownGlyph> shownGlyphs(const std::string& pdf);

// Whether glyph `a` of font program `aProgram` (face `aIndex`; by CID when
// `aCff`) has the outline of glyph `b` of the font file `bFile` (face `bIndex`),
// point for point in font units.
bool sameOutline(const std::string& aProgram, bool aCff, uint32_t a, const std::string& bFile, int bIndex,
                 uint32_t b);

}  // namespace qb::test
