// Every face of the alias table, in every style: drawn by the family the
// project installs for it, bold and italic drawn as such (made from the
// outlines where the font file has no such face, as OCR-B and the Chinese
// fonts have none), every character of the scripts labels hold drawn with a
// real glyph of some installed font (the face's, its Chinese fallback's or
// the next font fontconfig sorts after them), and an underline or a
// strike-out one line for the whole text, whichever fonts draw it.

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>

#include "platform/gdi/fonts/device_font.h"
#include "platform/gdi/fonts/font_aliases.h"
#include "platform/gdi/geometry/mapping.h"
#include "platform/text.h"
#include "support/gdi_probe.h"

namespace qb::platform::gdi {
namespace {

using test::makeDc;

// Characters of every script the table tests print, a few of each: hanzi
// simplified and traditional, Latin with accents, Cyrillic, Greek, kana,
// hangul, full-width forms, symbols, a combining mark, an emoji.
const char32_t kCharacters[] = {U'条', U'码', U'條', U'碼', U'é',  U'ß',  U'ç',      U'ø',
                                U'Ж',  U'я',  U'Ω',  U'λ',  U'か', U'カ', U'한',     U'국',
                                U'Ａ', U'１', U'℃',  U'±',  U'×',  U'≒',  U'\u0301', U'\U0001F600'};

struct Style {
  const char* name;
  int32_t weight;
  uint8_t italic;
};
const Style kStyles[] = {{"regular", 400, 0}, {"bold", 700, 0}, {"italic", 400, 1}, {"bold italic", 700, 1}};

FontRequest request(const std::string& face, const Style& style, int32_t height = -40) {
  FontRequest f;
  f.height = height;
  f.weight = style.weight;
  f.italic = style.italic;
  f.faceName = face;
  return f;
}

Mapping pixels() { return Mapping(referenceScreen()); }

TEST(FontFaces, EveryAliasIsDrawnByTheFamilyInstalledForIt) {
  for (const FontAlias& alias : fontAliases()) {
    SCOPED_TRACE(alias.face);
    // The face's own name comes first where a user may have the original
    // installed; the family the project installs follows it.
    std::vector<const char*> families = alias.families;
    std::erase_if(families, [&](const char* f) { return std::string(f) == alias.face; });
    ASSERT_FALSE(families.empty());
    EXPECT_EQ(installedFamilyFor(utf8ToGbk(alias.face)), QString::fromUtf8(families.front()));
  }
}

// Ink of `text` in a font on a small page.
long inkOf(const FontRequest& font, const QString& text) {
  auto dc = makeDc(400, 80);
  dc.setBkMode(BkMode::Transparent);
  dc.selectFont(font);
  dc.textOut({10, 10}, fromQString(text));
  long ink = 0;
  for (int y = 0; y < dc.dib().height(); ++y)
    for (int x = 0; x < dc.dib().width(); ++x) ink += dc.dib().colorAt(x, y) != 0xFFFFFF;
  return ink;
}

// The mean column of the ink above and below the middle of the glyphs'
// height over the baseline.
struct InkHalves {
  double upper = 0, lower = 0;
};
InkHalves halvesOf(const FontRequest& font, const QString& text) {
  auto dc = makeDc(400, 80);
  dc.setBkMode(BkMode::Transparent);
  dc.selectFont(font);
  dc.textOut({10, 10}, fromQString(text));
  const TextMetrics& m = resolveDeviceFont(font, dc.mapping())->metrics();
  const int baseline = 10 + m.ascent, middle = baseline - m.ascent / 3;
  double sum[2] = {0, 0};
  long n[2] = {0, 0};
  for (int y = 10; y < baseline; ++y)
    for (int x = 0; x < dc.dib().width(); ++x) {
      if (dc.dib().colorAt(x, y) == 0xFFFFFF) continue;
      sum[y < middle ? 0 : 1] += x;
      ++n[y < middle ? 0 : 1];
    }
  return {n[0] ? sum[0] / n[0] : 0, n[1] ? sum[1] / n[1] : 0};
}

// How far the same text leans right in `slanted` against `upright`: the
// upper part of its ink moves further right than the lower.
double leanAgainst(const FontRequest& slanted, const FontRequest& upright, const QString& text) {
  const InkHalves a = halvesOf(slanted, text), b = halvesOf(upright, text);
  return (a.upper - b.upper) - (a.lower - b.lower);
}

TEST(FontFaces, BoldAndItalicAreDrawnInEveryFace) {
  const QString latin = QStringLiteral("HIMNW 0128"), hanzi = QStringLiteral("条码标签");
  for (const FontAlias& alias : fontAliases()) {
    const std::string face = utf8ToGbk(alias.face);
    const QString text = alias.charSet == 134 ? hanzi : latin;
    SCOPED_TRACE(alias.face);
    const long regular = inkOf(request(face, kStyles[0]), text);
    ASSERT_GT(regular, 0);
    EXPECT_GT(inkOf(request(face, kStyles[1]), text), regular * 1.1) << "bold";
    // Italic glyphs lean right of the upright ones.
    EXPECT_GT(leanAgainst(request(face, kStyles[2]), request(face, kStyles[0]), text), 0.5) << "italic";
    EXPECT_GT(leanAgainst(request(face, kStyles[3]), request(face, kStyles[1]), text), 0.5) << "bold italic";
  }
}

TEST(FontFaces, EveryCharacterHasARealGlyphInEveryFaceAndStyle) {
  std::vector<std::string> faces;
  for (const FontAlias& alias : fontAliases()) faces.push_back(utf8ToGbk(alias.face));
  faces.push_back("Quilbar No Such Face");
  for (const std::string& face : faces) {
    for (const Style& style : kStyles) {
      SCOPED_TRACE(gbkToUtf8(face) + " " + style.name);
      const auto font = resolveDeviceFont(request(face, style), pixels());
      for (const char32_t c : kCharacters) {
        const CharacterGlyph& glyph = font->glyphOf(c);
        EXPECT_NE(glyph.glyph, 0u) << "U+" << std::hex << uint32_t(c);
        EXPECT_TRUE(font->faceOf(glyph.face)) << "U+" << std::hex << uint32_t(c);
      }
    }
  }
}

// The rows of the page that hold a horizontal line of ink from `left` to
// `right` with nothing but ink between them.
std::vector<int> fullRows(const RasterDc& dc, int left, int right) {
  std::vector<int> rows;
  for (int y = 0; y < dc.dib().height(); ++y) {
    bool full = true;
    for (int x = left; x < right && full; ++x) full = dc.dib().colorAt(x, y) != 0xFFFFFF;
    if (full) rows.push_back(y);
  }
  return rows;
}

TEST(FontFaces, UnderlineAndStrikeOutAreOneLineOverLatinAndHanzi) {
  const QString text = QStringLiteral("Label 条码 Label");
  for (const char* face : {"Arial", "Times New Roman", "Courier New", "OCR-B 10 BT", "宋体"}) {
    for (const bool under : {true, false}) {
      SCOPED_TRACE(std::string(face) + (under ? " underline" : " strike-out"));
      FontRequest f = request(utf8ToGbk(face), kStyles[0], -30);
      (under ? f.underline : f.strikeOut) = 1;
      auto dc = makeDc(400, 60);
      dc.setBkMode(BkMode::Transparent);
      dc.selectFont(f);
      const std::string gbkText = fromQString(text);
      const int32_t width = dc.textExtent(gbkText).cx;
      dc.textOut({10, 10}, gbkText);
      const std::vector<int> rows = fullRows(dc, 11, 10 + width - 1);
      const auto font = resolveDeviceFont(f, dc.mapping());
      const DeviceFont::Lines& lines = font->lines();
      // One band of rows as thick as the face's line, where its metrics
      // put it, across the whole text.
      ASSERT_FALSE(rows.empty());
      EXPECT_EQ(int(rows.size()), lines.thickness);
      EXPECT_EQ(rows.back() - rows.front() + 1, int(rows.size()));
      EXPECT_EQ(rows.front(), 10 + (under ? lines.underlineTop : lines.strikeOutTop));
    }
  }
}

}  // namespace
}  // namespace qb::platform::gdi
