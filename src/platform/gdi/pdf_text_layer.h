#pragma once
// The text layer of the PDF files the built-in printer writes. Qt's PDF
// engine tells readers which character each glyph stands for by the lowest
// code point that the font's cmap maps to that glyph. A CJK font draws 香
// (U+9999) and the Kangxi radical ⾹ (U+2FB9) with one glyph, so a page
// showing 香 would be read, searched and copied as the radical. The
// characters drawn are recorded here, and the ToUnicode maps of the
// finished file are rewritten to say them.
#include <QHash>
#include <QList>
#include <QString>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

class QRawFont;

namespace qb::platform::gdi {

class DrawnCharacters {
 public:
  // `glyphs` are the glyphs of `font` that draw `text`, one per code unit.
  void add(const QRawFont& font, const QString& text, const QList<quint32>& glyphs);
  // For every character that a reader would be told in place of one drawn
  // with the same glyph: the character drawn. A character that was drawn
  // itself is never replaced.
  std::map<char16_t, char16_t> substitutions() const;

 private:
  // The lowest code point of the basic plane each glyph of a font has.
  const std::vector<char16_t>& lowestCodePoints(const QRawFont& font);

  QHash<QString, std::vector<char16_t>> lowest_;
  std::map<char16_t, char16_t> candidates_;
  std::set<char16_t> drawn_;
};

// Rewrites the ToUnicode maps of the PDF file with `substitutions`, in
// place (the whole new file written and synced beside it, then renamed
// over it). False, with the file as it was, when it cannot be read or
// written.
bool rewritePdfTextLayer(const std::filesystem::path& pdf, const std::map<char16_t, char16_t>& substitutions,
                         std::string* error = nullptr);

}  // namespace qb::platform::gdi
