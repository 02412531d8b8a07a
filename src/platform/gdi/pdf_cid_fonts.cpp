/*
 * Gathers the glyphs that pages show, gives each pair of glyph and text a two-byte code in a font
 * of its face, and in the end writes those fonts as PDF composite fonts. Callers get a face index
 * from faceOf, pass it to slotFor for each glyph, and call writeAll last, since a glyph added
 * after it would be in no written subset. One list, fonts_, holds the fonts of all faces, so a
 * font index is unique across the file, while each face keeps the indices of its own. The mutex
 * guards these lists; addGlyph and the write helpers below writeAll expect it to be held already.
 */
#include "platform/gdi/pdf_cid_fonts.h"

#include <algorithm>
#include <map>

#include "platform/gdi/pdf_cmaps.h"
#include "platform/gdi/pdf_document.h"
#include "platform/gdi/pdf_syntax.h"

namespace qb::platform::gdi {
namespace {

// Code 0 is left to the font's .notdef; a font holds the codes after it.
constexpr uint16_t kFirstCode = 1;
// Codes 1 to 0xFFFF: with this many, the last code still fits the 16 bits of a slot.
constexpr size_t kCodesPerFont = 0xFFFF;
// The font descriptor's flags: symbolic (the glyphs are not of the
// standard Latin set), and italic when the face is.
constexpr int kSymbolicFlag = 4, kItalicFlag = 64;
// Readers want a stem width; none of ours hints with it.
constexpr int kStemWidth = 80;
constexpr int kTagLetters = 4;

// Used by both the CID font and the CFF encoding's CMap, whose character collections have to
// agree. The trailing space lets the next key follow directly.
const char kIdentitySystem[] = "/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> ";

// "QBAAAB+" for face 1: subset fonts are named with six capitals and a plus
// sign, different for every face of the file.
std::string subsetName(size_t face, const std::string& name) {
  std::string tag = "QB";
  std::string letters(kTagLetters, 'A');
  // Base 26 with the last letter lowest: face 27 leaves remainder 1, then 1, giving "QBAABB+".
  // Four letters tell 26^4 = 456976 faces apart.
  for (int i = kTagLetters - 1; i >= 0 && face > 0; --i, face /= 26)
    letters[size_t(i)] = char('A' + face % 26);
  return tag + letters + '+' + name;
}

void numbers(std::string& out, const double (&values)[4]) {
  out += '[';
  for (double v : values) pdf::number(out, v);
  out += "] ";
}

// The widths of the CIDs, each run of consecutive CIDs as one list.
std::string widthsOf(const std::map<uint32_t, double>& widths) {
  // Widths 500 and 600 for CIDs 1 and 2 and 250 for CID 5 give "/W [1 [500 600 ] 5 [250 ]] ". Runs
  // are found in one pass because the map is ordered by CID.
  std::string out = "/W [";
  uint32_t next = 0;
  bool open = false;
  for (const auto& [cid, width] : widths) {
    // Without the test of `open`, a first CID of 0 would equal the initial `next` and its list
    // would never be started.
    if (!open || cid != next) {
      if (open) out += "] ";
      pdf::integer(out, cid);
      out += '[';
      open = true;
    }
    pdf::number(out, width);
    next = cid + 1;
  }
  if (open) out += ']';
  return out + "] ";
}

}  // namespace

// Finds the face by its file key or adds it. The tables of the first call are the ones kept; later
// calls with the same key leave theirs unused.
size_t PdfCidFonts::faceOf(const FontFace& font, FontTables tables) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (auto it = faceByFile_.constFind(font.fileKey); it != faceByFile_.constEnd()) return *it;
  const size_t index = faces_.size();
  Face face;
  face.postScriptName = font.postScriptName;
  face.name = font.postScriptName;
  // Only the written name gets this fallback; postScriptName stays empty and goes to the subsetter
  // as it came.
  if (face.name.empty()) face.name = "Face" + std::to_string(index);
  face.tables = std::move(tables);
  faces_.push_back(std::move(face));
  faceByFile_.insert(font.fileKey, index);
  return index;
}

PdfCidFonts::Slot PdfCidFonts::slotFor(size_t faceIndex, quint32 glyph, const QString& characters,
                                       const AdvanceSource& advance, PdfDocument& document) {
  const std::lock_guard<std::mutex> lock(mutex_);
  Face& face = faces_[faceIndex];
  // The text is part of the key: one glyph drawn for two different strings gets two codes, so that
  // ToUnicode can give each its own characters.
  if (auto it = face.slotByGlyph.constFind({glyph, characters}); it != face.slotByGlyph.constEnd())
    return *it;
  // The advance is asked for only when the pair is new, and with the mutex held, so the callback
  // must not call back into a method that locks it.
  return addGlyph(face, faceIndex, glyph, characters, advance(glyph), document);
}

PdfCidFonts::Slot PdfCidFonts::addGlyph(Face& face, size_t faceIndex, quint32 glyph,
                                        const QString& characters, double advance, PdfDocument& document) {
  // Only the face's last font can have room, as a new one is started only when that is full.
  if (face.fonts.empty() || fonts_[static_cast<size_t>(face.fonts.back())].codes.size() >= kCodesPerFont) {
    face.fonts.push_back(static_cast<int>(fonts_.size()));
    // The object number is reserved now, so pages can refer to the font long before writeFont
    // fills the object in.
    fonts_.push_back(Font{document.newObject(), faceIndex, {}});
  }
  const int index = face.fonts.back();
  Font& font = fonts_[static_cast<size_t>(index)];
  // The code follows from the position in `codes`, so it is taken before the push: the first entry
  // gets code 1. Entries must never be reordered or removed, because pages already hold their
  // codes.
  const Slot slot{index, static_cast<uint16_t>(kFirstCode + font.codes.size()), advance};
  font.codes.push_back(Code{glyph, characters, advance});
  face.slotByGlyph.insert({glyph, characters}, slot);
  return slot;
}

std::string PdfCidFonts::resourceName(int index) const { return "/F" + std::to_string(index); }

// Locks because another thread's slotFor may be adding to fonts_ meanwhile; resourceName needs no
// lock, as it reads only its argument.
int PdfCidFonts::objectOf(int index) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return fonts_[static_cast<size_t>(index)].object;
}

void PdfCidFonts::writeAll(PdfDocument& document) {
  const std::lock_guard<std::mutex> lock(mutex_);
  for (size_t face = 0; face < faces_.size(); ++face)
    if (!faces_[face].fonts.empty()) writeFace(face, document);
}

void PdfCidFonts::writeFace(size_t faceIndex, PdfDocument& document) {
  const Face& face = faces_[faceIndex];
  // Every glyph any page showed in the face, in one subset.
  std::vector<uint32_t> glyphs;
  for (const int f : face.fonts)
    for (const Code& c : fonts_[static_cast<size_t>(f)].codes) glyphs.push_back(c.glyph);
  std::sort(glyphs.begin(), glyphs.end());
  // Sorted and without duplicates, the list can be searched by halves below, and a glyph that has
  // several codes enters the subset once.
  glyphs.erase(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());
  const FontSubset subset = subsetFont(face.postScriptName, face.tables, glyphs);
  const std::string name = subsetName(faceIndex, face.name);
  const int descriptor = writeDescriptor(name, subset, document);
  for (const int f : face.fonts) {
    const Font& font = fonts_[static_cast<size_t>(f)];
    std::vector<uint32_t> selectors;
    selectors.reserve(font.codes.size());
    for (const Code& c : font.codes) {
      // The subset's selectors run parallel to the sorted glyphs. Codes for glyphs 40, 7, 40 give
      // the list 7, 40 and so take selectors 1, 0, 1. An empty selector list means the glyph
      // numbers are kept as they are.
      const auto at = std::lower_bound(glyphs.begin(), glyphs.end(), c.glyph) - glyphs.begin();
      selectors.push_back(subset.selectors.empty() ? c.glyph : subset.selectors[size_t(at)]);
    }
    writeFont(font, name, subset, selectors, descriptor, document);
  }
}

// Writes the descriptor that all fonts of the face share and returns its object number. With an
// empty font program it names no font file, and the font is not embedded.
int PdfCidFonts::writeDescriptor(const std::string& name, const FontSubset& subset, PdfDocument& document) {
  std::string dict = "<< /Type /FontDescriptor /FontName /" + name + " /Flags ";
  pdf::integer(dict, kSymbolicFlag | (subset.italicAngle != 0 ? kItalicFlag : 0));
  dict += "/FontBBox ";
  numbers(dict, subset.bbox);
  dict += "/ItalicAngle ";
  pdf::number(dict, subset.italicAngle);
  dict += "/Ascent ";
  pdf::number(dict, subset.ascent);
  dict += "/Descent ";
  pdf::number(dict, subset.descent);
  dict += "/CapHeight ";
  pdf::number(dict, subset.capHeight);
  dict += "/StemV ";
  pdf::integer(dict, kStemWidth);
  if (!subset.program.empty()) {
    const int file = document.newObject();
    std::string fileDict;
    if (subset.outlines == FontSubset::Outlines::Cff) {
      fileDict = "/Subtype /CIDFontType0C ";
      dict += "/FontFile3 ";
    } else {
      fileDict = "/Length1 ";
      // Length1 is the program's size before compression.
      pdf::integer(fileDict, static_cast<int64_t>(subset.program.size()));
      dict += "/FontFile2 ";
    }
    document.writeCompressedStream(file, fileDict, subset.program);
    pdf::reference(dict, file);
  }
  dict += ">>";
  const int object = document.newObject();
  document.writeObject(object, dict);
  return object;
}

void PdfCidFonts::writeFont(const Font& font, const std::string& name, const FontSubset& subset,
                            const std::vector<uint32_t>& selectors, int descriptor, PdfDocument& document) {
  const bool cff = subset.outlines == FontSubset::Outlines::Cff;
  // A TrueType program's glyphs are found through the CIDToGIDMap, so the
  // codes are the CIDs; a CFF program's CIDs are its own, so an encoding
  // maps the codes to them.
  std::map<uint32_t, double> widths;
  std::vector<QString> characters;
  characters.reserve(font.codes.size());
  for (size_t i = 0; i < font.codes.size(); ++i) {
    // In a CFF font, two codes for the same glyph share one CID and so one width entry, the later
    // advance replacing the earlier. Otherwise each code has its own entry.
    widths[cff ? selectors[i] : uint32_t(kFirstCode + i)] = font.codes[i].advance;
    characters.push_back(font.codes[i].characters);
  }
  std::string cidFont = "<< /Type /Font /Subtype /" + std::string(cff ? "CIDFontType0" : "CIDFontType2") +
                        " /BaseFont /" + name + ' ' + kIdentitySystem + "/FontDescriptor ";
  pdf::reference(cidFont, descriptor);
  cidFont += widthsOf(widths);
  if (!cff) {
    // Two bytes per CID, high byte first, starting with a zero pair for code 0, which maps it to
    // glyph 0. Selectors 300 and 7 give 00 00 01 2C 00 07.
    std::string map(size_t(kFirstCode) * 2, '\0');
    for (const uint32_t gid : selectors) {
      map += char(gid >> 8);
      map += char(gid & 0xFF);
    }
    const int mapObject = document.newObject();
    document.writeCompressedStream(mapObject, "", map);
    cidFont += "/CIDToGIDMap ";
    pdf::reference(cidFont, mapObject);
  }
  cidFont += ">>";
  const int cidFontObject = document.newObject();
  document.writeObject(cidFontObject, cidFont);

  std::string type0 = "<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding ";
  if (cff) {
    // The font's object number makes the map's name different for each font of the file.
    const std::string cmapName = "QB-" + std::to_string(font.object) + "-H";
    const int cmap = document.newObject();
    std::string cmapDict = "/Type /CMap /CMapName /" + cmapName + ' ' + kIdentitySystem;
    document.writeCompressedStream(cmap, cmapDict, cidEncodingCMap(cmapName, kFirstCode, selectors));
    pdf::reference(type0, cmap);
  } else {
    // Identity-H takes each two-byte code as the CID itself, which is what the widths and the
    // CIDToGIDMap above are keyed by.
    type0 += "/Identity-H ";
  }
  type0 += "/DescendantFonts [";
  pdf::reference(type0, cidFontObject);
  type0 += "] /ToUnicode ";
  const int toUnicode = document.newObject();
  document.writeCompressedStream(toUnicode, "", toUnicodeCMap(kFirstCode, characters));
  pdf::reference(type0, toUnicode);
  type0 += ">>";
  // Fills the object reserved in addGlyph, the one objectOf reports, now that the numbers of all
  // the parts it refers to are known.
  document.writeObject(font.object, type0);
}

}  // namespace qb::platform::gdi
