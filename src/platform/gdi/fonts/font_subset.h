#pragma once
// A face cut down to the glyphs a document shows (HarfBuzz's subsetter),
// as a PDF file embeds it: a TrueType face as a font file of its own, a
// CFF face as its CFF program; with what a PDF's font dictionaries say of
// the face.

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/fonts/font_files.h"

namespace qb::platform::gdi {

// The table of a face's font file with the tag asked for; empty when the
// face has none.
using FontTables = std::function<QByteArray(uint32_t tag)>;

struct FontSubset {
  enum class Outlines : uint8_t { None, TrueType, Cff };
  Outlines outlines = Outlines::None;
  // The font file (TrueType) or the CFF program (CFF); empty when the face
  // has neither kind of outline.
  std::string program;
  // False when the subsetter refused the face: `program` is all of it.
  bool subset = false;
  // Of each glyph asked for, in the order asked: its glyph number in
  // `program` (TrueType), or what selects it in the CFF program (its CID
  // when the program is CID-keyed, else its glyph number).
  std::vector<uint32_t> selectors;
  // In thousandths of the em, y up.
  double ascent = 0, descent = 0, capHeight = 0;
  double bbox[4] = {0, 0, 0, 0};  // of the glyphs asked for
  double italicAngle = 0;         // degrees, counter-clockwise
};

// `glyphs` of the face named `postScriptName` whose tables `tables` gives,
// with a character map of `characters` to their glyphs: read from its
// installed font file when fontconfig lists it, else from copies of its
// tables.
FontSubset subsetFont(const std::string& postScriptName, const FontTables& tables,
                      const std::vector<uint32_t>& glyphs, const std::vector<uint32_t>& characters);

// The program a PDF embeds of the whole face in `file` (when the subsetter
// refuses it): the face alone as a font file of its own tables, or its CFF
// program; a collection's other faces are left out. Empty when the file
// holds no such face with outlines.
std::string wholeFaceProgram(const FontFileFace& file);

}  // namespace qb::platform::gdi
