#include "platform/gdi/pdf/pdf_fonts.h"

#include <algorithm>
#include <map>

#include "platform/gdi/pdf/pdf_cmaps.h"
#include "platform/gdi/pdf/pdf_document.h"
#include "platform/gdi/pdf/pdf_syntax.h"

namespace qb::platform::gdi {
namespace {

// Code 0 is left to the font's .notdef; a font holds the codes after it.
constexpr uint16_t kFirstCode = 1;
constexpr size_t kSimpleCodes = 0xFF, kCompositeCodes = 0xFFFF;
// The font descriptor's flags: a composite font's glyphs are not of the
// standard Latin set (symbolic), a simple font's are found by their
// characters (nonsymbolic); italic when the face is.
constexpr int kSymbolicFlag = 4, kNonsymbolicFlag = 32, kItalicFlag = 64;
// Readers want a stem width; none of ours hints with it.
constexpr int kStemWidth = 80;
constexpr int kTagLetters = 6;
constexpr char32_t kLastBmpCharacter = 0xFFFF;

const char kIdentitySystem[] = "/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> ";

// Subset fonts are named with six capitals and a plus sign. The capitals
// are taken from the face and the glyphs the subset holds, so that two
// subsets of one face (of two documents, or two faces of one name) are
// never taken for each other by a viewer or printer that keeps fonts by
// name, and the same subset is named alike in every document.
std::string subsetName(const std::string& name, const QString& fileKey, const std::vector<uint32_t>& glyphs) {
  // FNV-1a, 64 bits.
  uint64_t hash = 0xcbf29ce484222325ULL;
  const auto mix = [&hash](uint8_t byte) {
    hash ^= byte;
    hash *= 0x100000001b3ULL;
  };
  for (const char c : name) mix(static_cast<uint8_t>(c));
  for (const QChar c : fileKey) {
    mix(static_cast<uint8_t>(c.unicode()));
    mix(static_cast<uint8_t>(c.unicode() >> 8));
  }
  for (const uint32_t glyph : glyphs)
    for (int shift = 0; shift < 32; shift += 8) mix(static_cast<uint8_t>(glyph >> shift));
  std::string letters(kTagLetters, 'A');
  for (char& letter : letters) {
    letter = char('A' + hash % 26);
    hash /= 26;
  }
  return letters + '+' + name;
}

void numbers(std::string& out, const double (&values)[4]) {
  out += '[';
  for (double v : values) pdf::number(out, v);
  out += "] ";
}

// The widths of the CIDs, each run of consecutive CIDs as one list.
std::string widthsOf(const std::map<uint32_t, double>& widths) {
  std::string out = "/W [";
  uint32_t next = 0;
  bool open = false;
  for (const auto& [cid, width] : widths) {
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

// The one character of `characters`, or 0 when it holds none or several.
char32_t singleCharacter(const QString& characters) {
  const QList<uint> points = characters.toUcs4();
  return points.size() == 1 ? char32_t(points.front()) : 0;
}

// The name of the glyph of `c` that readers and PostScript converters
// turn back into the character: uniXXXX, uXXXXX beyond the BMP.
std::string glyphName(char32_t c) {
  static const char digits[] = "0123456789ABCDEF";
  std::string name = c > kLastBmpCharacter ? "/u" : "/uni";
  const int places = c > 0xFFFFF ? 6 : c > kLastBmpCharacter ? 5 : 4;
  for (int shift = (places - 1) * 4; shift >= 0; shift -= 4) name += digits[(c >> shift) & 0xF];
  return name;
}

// Ends the dictionary `dict` of font object `object` with its ToUnicode map
// and writes it.
void finishFont(int object, std::string& dict, const std::string& toUnicode, PdfDocument& document) {
  const int map = document.newObject();
  document.writeCompressedStream(map, "", toUnicode);
  dict += "/ToUnicode ";
  pdf::reference(dict, map);
  dict += ">>";
  document.writeObject(object, dict);
}

}  // namespace

size_t PdfFonts::faceOf(const FontFace& font, FontTables tables) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (auto it = faceByFile_.constFind(font.fileKey); it != faceByFile_.constEnd()) return *it;
  const size_t index = faces_.size();
  Face face;
  face.postScriptName = font.postScriptName;
  face.name = font.postScriptName;
  if (face.name.empty()) face.name = "Face" + std::to_string(index);
  face.trueType = font.trueTypeOutlines;
  face.fileKey = font.fileKey;
  face.tables = std::move(tables);
  faces_.push_back(std::move(face));
  faceByFile_.insert(font.fileKey, index);
  return index;
}

PdfFonts::Slot PdfFonts::slotFor(size_t faceIndex, quint32 glyph, const QString& characters, bool nominal,
                                 const AdvanceSource& advance, PdfDocument& document) {
  const std::lock_guard<std::mutex> lock(mutex_);
  Face& face = faces_[faceIndex];
  if (auto it = face.slotByGlyph.constFind({glyph, characters}); it != face.slotByGlyph.constEnd())
    return *it;
  // A simple font finds a glyph by the character its code is named after.
  const bool simple = face.trueType && nominal && glyph != 0 && singleCharacter(characters) != 0;
  return addGlyph(face, faceIndex, simple ? Kind::Simple : Kind::Composite, glyph, characters, advance(glyph),
                  document);
}

PdfFonts::Slot PdfFonts::addGlyph(Face& face, size_t faceIndex, Kind kind, quint32 glyph,
                                  const QString& characters, double advance, PdfDocument& document) {
  int& current = kind == Kind::Simple ? face.simple : face.composite;
  const size_t capacity = kind == Kind::Simple ? kSimpleCodes : kCompositeCodes;
  if (current < 0 || fonts_[static_cast<size_t>(current)].codes.size() >= capacity) {
    current = static_cast<int>(fonts_.size());
    face.fonts.push_back(current);
    fonts_.push_back(Font{document.newObject(), faceIndex, kind, {}});
  }
  Font& font = fonts_[static_cast<size_t>(current)];
  const Slot slot{current, static_cast<uint16_t>(kFirstCode + font.codes.size()),
                  static_cast<uint8_t>(kind == Kind::Simple ? 1 : 2), advance};
  font.codes.push_back(Code{glyph, characters, advance});
  face.slotByGlyph.insert({glyph, characters}, slot);
  return slot;
}

std::string PdfFonts::resourceName(int index) const { return "/F" + std::to_string(index); }

int PdfFonts::objectOf(int index) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return fonts_[static_cast<size_t>(index)].object;
}

void PdfFonts::writeAll(PdfDocument& document) {
  const std::lock_guard<std::mutex> lock(mutex_);
  for (size_t face = 0; face < faces_.size(); ++face)
    if (!faces_[face].fonts.empty()) writeFace(face, document);
}

void PdfFonts::writeFace(size_t faceIndex, PdfDocument& document) {
  const Face& face = faces_[faceIndex];
  // Every glyph any page showed in the face, in one subset, with the
  // characters the simple fonts find their glyphs by.
  std::vector<uint32_t> glyphs, characters;
  for (const int f : face.fonts)
    for (const Code& c : fonts_[static_cast<size_t>(f)].codes) {
      glyphs.push_back(c.glyph);
      if (fonts_[static_cast<size_t>(f)].kind == Kind::Simple)
        characters.push_back(singleCharacter(c.characters));
    }
  std::sort(glyphs.begin(), glyphs.end());
  glyphs.erase(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());
  const FontSubset subset = subsetFont(face.postScriptName, face.tables, glyphs, characters);
  const std::string name = subsetName(face.name, face.fileKey, glyphs);
  const Descriptors descriptors = writeDescriptors(face, name, subset, document);
  for (const int f : face.fonts) {
    const Font& font = fonts_[static_cast<size_t>(f)];
    if (font.kind == Kind::Simple) {
      writeSimpleFont(font, name, descriptors.simple, document);
      continue;
    }
    std::vector<uint32_t> selectors;
    selectors.reserve(font.codes.size());
    for (const Code& c : font.codes) {
      const auto at = std::lower_bound(glyphs.begin(), glyphs.end(), c.glyph) - glyphs.begin();
      selectors.push_back(subset.selectors.empty() ? c.glyph : subset.selectors[size_t(at)]);
    }
    writeCompositeFont(font, name, subset, selectors, descriptors.composite, document);
  }
}

PdfFonts::Descriptors PdfFonts::writeDescriptors(const Face& face, const std::string& name,
                                                 const FontSubset& subset, PdfDocument& document) {
  int file = 0;
  std::string fileEntry;
  if (!subset.program.empty()) {
    file = document.newObject();
    std::string fileDict;
    if (subset.outlines == FontSubset::Outlines::Cff) {
      fileDict = "/Subtype /CIDFontType0C ";
      fileEntry = "/FontFile3 ";
    } else {
      fileDict = "/Length1 ";
      pdf::integer(fileDict, static_cast<int64_t>(subset.program.size()));
      fileEntry = "/FontFile2 ";
    }
    document.writeCompressedStream(file, fileDict, subset.program);
    pdf::reference(fileEntry, file);
  }
  // The same program, described once for each kind of font that shows it.
  const auto descriptor = [&](int flags) {
    std::string dict = "<< /Type /FontDescriptor /FontName /" + name + " /Flags ";
    pdf::integer(dict, flags | (subset.italicAngle != 0 ? kItalicFlag : 0));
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
    dict += fileEntry + ">>";
    const int object = document.newObject();
    document.writeObject(object, dict);
    return object;
  };
  Descriptors out;
  if (face.simple >= 0) out.simple = descriptor(kNonsymbolicFlag);
  if (face.composite >= 0) out.composite = descriptor(kSymbolicFlag);
  return out;
}

void PdfFonts::writeSimpleFont(const Font& font, const std::string& name, int descriptor,
                               PdfDocument& document) {
  std::string dict = "<< /Type /Font /Subtype /TrueType /BaseFont /" + name + " /FirstChar ";
  pdf::integer(dict, kFirstCode);
  dict += "/LastChar ";
  pdf::integer(dict, static_cast<int64_t>(kFirstCode + font.codes.size() - 1));
  dict += "/Widths [";
  std::string differences = "/Encoding << /Type /Encoding /BaseEncoding /WinAnsiEncoding /Differences [";
  pdf::integer(differences, kFirstCode);
  std::vector<QString> characters;
  characters.reserve(font.codes.size());
  for (const Code& c : font.codes) {
    pdf::number(dict, c.advance);
    differences += glyphName(singleCharacter(c.characters));
    characters.push_back(c.characters);
  }
  dict += "] " + differences + "] >> /FontDescriptor ";
  pdf::reference(dict, descriptor);
  finishFont(font.object, dict, toUnicodeCMap(1, kFirstCode, characters), document);
}

void PdfFonts::writeCompositeFont(const Font& font, const std::string& name, const FontSubset& subset,
                                  const std::vector<uint32_t>& selectors, int descriptor,
                                  PdfDocument& document) {
  const bool cff = subset.outlines == FontSubset::Outlines::Cff;
  // A TrueType program's glyphs are found through the CIDToGIDMap, so the
  // codes are the CIDs; a CFF program's CIDs are its own, so an encoding
  // maps the codes to them.
  std::map<uint32_t, double> widths;
  std::vector<QString> characters;
  characters.reserve(font.codes.size());
  for (size_t i = 0; i < font.codes.size(); ++i) {
    widths[cff ? selectors[i] : uint32_t(kFirstCode + i)] = font.codes[i].advance;
    characters.push_back(font.codes[i].characters);
  }
  std::string cidFont = "<< /Type /Font /Subtype /" + std::string(cff ? "CIDFontType0" : "CIDFontType2") +
                        " /BaseFont /" + name + ' ' + kIdentitySystem + "/FontDescriptor ";
  pdf::reference(cidFont, descriptor);
  cidFont += widthsOf(widths);
  if (!cff) {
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
    const std::string cmapName = "QB-" + std::to_string(font.object) + "-H";
    const int cmap = document.newObject();
    std::string cmapDict = "/Type /CMap /CMapName /" + cmapName + ' ' + kIdentitySystem;
    document.writeCompressedStream(cmap, cmapDict, cidEncodingCMap(cmapName, kFirstCode, selectors));
    pdf::reference(type0, cmap);
  } else {
    type0 += "/Identity-H ";
  }
  type0 += "/DescendantFonts [";
  pdf::reference(type0, cidFontObject);
  type0 += "] ";
  finishFont(font.object, type0, toUnicodeCMap(2, kFirstCode, characters), document);
}

}  // namespace qb::platform::gdi
