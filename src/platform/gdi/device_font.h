#pragma once
// A font request made at a device's size: the face's own font and the
// Chinese fallback of the interface language, with what text needs of them
// looked up once (metrics) or once per character (which of the two fonts
// draws it, its glyph and its advance). Canvas, page images and printed
// pages all place and draw characters from here, so they agree.

#include <QFont>
#include <QRawFont>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/gdi/font_request.h"
#include "platform/gdi/mapping.h"

namespace qb::platform::gdi {

// Which of a device font's two fonts draws a character.
enum class GlyphFace : uint8_t { Primary, Fallback };

struct CharacterGlyph {
  // In the font that draws it; 0 (the empty box) only when neither font
  // has the character.
  quint32 glyph = 0;
  // Whole device pixels, as the font that draws the character gives it.
  int32_t advance = 0;
  GlyphFace face = GlyphFace::Primary;
};

class DeviceFont {
 public:
  // `height` and `width` in device pixels, as the request asks them.
  DeviceFont(const FontRequest& request, int32_t height, int32_t width);

  // One font with both families, the fallback ahead of Qt's own: for Qt's
  // text drawing and for widgets.
  const QFont& font() const { return merged_; }
  // The font of one face alone, stretched as the request asks.
  const QFont& fontOf(GlyphFace face) const { return face == GlyphFace::Primary ? primary_ : fallback_; }
  // The glyphs of one face at the em height, not stretched: a glyph run
  // stretches them by horizontalScale.
  const QRawFont& rawFontOf(GlyphFace face) const {
    return face == GlyphFace::Primary ? primaryRaw_ : fallbackRaw_;
  }
  // The stretch of a request with a width: 1 at the face's own width.
  double horizontalScale() const { return horizontalScale_; }
  // Device pixels.
  const TextMetrics& metrics() const { return metrics_; }
  // The font, glyph and advance of one character (a code point).
  const CharacterGlyph& glyphOf(char32_t character) const;

 private:
  CharacterGlyph lookUp(char32_t character) const;

  QFont primary_, fallback_, merged_;
  QRawFont primaryRaw_, fallbackRaw_;
  double horizontalScale_ = 1.0;
  TextMetrics metrics_;
  // Text is measured and drawn a character at a time, over and over.
  mutable std::unordered_map<char32_t, CharacterGlyph> glyphs_;
};

// The device font of `request` on a device with `mapping`: kept for the
// fonts in use, and made again after the fallback script changes.
std::shared_ptr<const DeviceFont> resolveDeviceFont(const FontRequest& request, const Mapping& mapping);

// Calls `each(character, index, length)` for every code point of `text`,
// `index` and `length` in code units.
template <typename Each>
void forEachCharacter(const QString& text, Each&& each) {
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n;) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
      each(QChar::surrogateToUcs4(c, text[i + 1]), i, qsizetype{2});
      i += 2;
    } else {
      each(char32_t{c.unicode()}, i, qsizetype{1});
      ++i;
    }
  }
}

}  // namespace qb::platform::gdi
