#pragma once
// A font request made at a device's size: the face's own font, the Chinese
// fallback of the interface language and, for characters neither has, the
// next installed fonts that have them, with what text needs of them
// found once for the whole process (the size, the metrics) or once per
// character (which of the two fonts draws it, its glyph and its advance).
// Canvas, page images and printed pages all place and draw characters from
// here, so they agree; page workers read the same font at once, each
// without font engines of its own.

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/gdi/fonts/average_char_width.h"
#include "platform/gdi/fonts/font_face.h"
#include "platform/gdi/fonts/font_request.h"
#include "platform/gdi/fonts/glyph_table.h"
#include "platform/gdi/geometry/mapping.h"
#include "platform/text_clusters.h"

namespace qb::platform::gdi {

class FontEngines;
struct ThreadFonts;

class DeviceFont {
 public:
  // `height` and `width` in device pixels, as the request asks them (the
  // width unrounded).
  DeviceFont(const FontRequest& request, int32_t height, double width);

  const FontRequest& request() const { return request_; }
  // The family each face's font draws in.
  const QString& familyOf(GlyphFace face) const { return faces_[indexOf(face)].family; }
  // Both, for a font that draws either (the canvas's widgets).
  const QStringList& families() const { return families_; }
  // The em in device pixels.
  int pixelSize() const { return pixelSize_; }
  // Qt's stretch in percent of each face's font, QFont::AnyStretch at its
  // own width. A request's width is the average character width of the
  // face it names (averageCharWidthOf); a Chinese font that draws what the
  // face lacks takes it as its own half-width cell, as a Chinese face does,
  // so that a Latin face's hanzi are two widths wide as a Chinese face's
  // are; any other font is stretched as the face.
  int stretchOf(GlyphFace face) const { return faces_[indexOf(face)].stretch; }
  // The same as a factor: 1 at the face's own width.
  double horizontalScaleOf(GlyphFace face) const { return faces_[indexOf(face)].horizontalScale; }
  // The face's own font's.
  int stretch() const { return stretchOf(GlyphFace::Primary); }
  double horizontalScale() const { return horizontalScaleOf(GlyphFace::Primary); }
  // Device pixels.
  const TextMetrics& metrics() const { return metrics_; }
  // The average character width of the face's font as stretched, device
  // pixels unrounded (metrics() holds it rounded): a width asked in another
  // unit from it draws the font at that width, not a rounded pixel apart.
  double averageCharWidth() const { return averageCharWidth_; }
  // Where an underline and a strike-out line lie in a text of this font,
  // from the face's own metrics, in device pixels from the top of the cell:
  // one line for the whole text, whichever fonts draw its characters.
  struct Lines {
    int underlineTop = 0;
    int strikeOutTop = 0;
    int thickness = 1;
  };
  const Lines& lines() const { return lines_; }
  // The face each font draws in; nullptr when no font is installed to
  // draw it. A face a glyph names is known to every thread that found the
  // glyph.
  const std::shared_ptr<const FontFace>& faceOf(GlyphFace face) const { return faces_[indexOf(face)].face; }
  // The font, glyph and advance of one character (a code point).
  const CharacterGlyph& glyphOf(char32_t character) const;
  // The same when it was found already, else nullptr.
  const CharacterGlyph* knownGlyphOf(char32_t character) const { return glyphs_.find(character); }
  // Finds every character of `text` not yet known, in one visit to the
  // font thread: measuring or drawing a text then finds each of them.
  void lookUp(const QString& text) const;
  // The face that sets an emoji sequence as the one picture it holds for
  // it (a thumbs-up with its skin tone, a family joined by ZWJ, a flag):
  // one of the faces, else the first further installed font that has the
  // sequence's first character and sets it whole, added to the faces;
  // nullopt when none does. Found once per sequence.
  std::optional<GlyphFace> wholeFaceOf(const QString& sequence) const;
  // Tells this font from every other made in the process.
  uint64_t serial() const { return serial_; }

  // The calling thread's Qt fonts (font engines of its own): one font with
  // the first two families, the fallback ahead of Qt's own; one face's font,
  // stretched as the request asks; one face's glyphs at the em height, not
  // stretched (a glyph run stretches them by horizontalScale).
  QFont font() const;
  QFont fontOf(GlyphFace face) const;
  QRawFont rawFontOf(GlyphFace face) const;

 private:
  // On the font thread.
  void settle(FontEngines& engines, int32_t height, double width);
  void lookUpOnFontThread(FontEngines& engines, const QString& text) const;
  CharacterGlyph findGlyph(FontEngines& engines, const ThreadFonts& fonts, char32_t character) const;
  // A further font that has the character, added to the faces; nullopt
  // when no installed font has it or the faces are all taken.
  std::optional<GlyphFace> addFaceFor(FontEngines& engines, char32_t character) const;
  // The same with the first such font whose face `accepts`.
  std::optional<GlyphFace> addFurtherFace(FontEngines& engines, char32_t character,
                                          const std::function<bool(const FontFace&)>& accepts) const;
  std::optional<GlyphFace> findWholeFace(FontEngines& engines, const QString& sequence) const;
  // What a face's file lacks of the request's style.
  Synthesis synthesisFor(const QRawFont& raw) const;

  struct Face {
    QString family;
    std::shared_ptr<const FontFace> face;
    int stretch = QFont::AnyStretch;
    double horizontalScale = 1.0;
  };
  // The stretch of `face` (a family's font at the em) for the request's
  // width; the face's own is found first.
  void stretchFace(Face& face, const QFont& font) const;

  FontRequest request_;
  uint64_t serial_;
  QStringList families_;
  int pixelSize_ = 1;
  // Whether the face's family is the face itself or stands in for it.
  FaceDrawing primaryDrawing_ = FaceDrawing::AsItself;
  // The request's width in device pixels.
  double width_ = 0;
  TextMetrics metrics_;
  double averageCharWidth_ = 0;
  Lines lines_;
  // Written on the font thread only, each before the first glyph that
  // names it is stored (and so seen by a reader of that glyph).
  mutable std::array<Face, kGlyphFaces> faces_;
  mutable size_t faceCount_ = 2;
  // Text is measured and drawn a character at a time, over and over.
  mutable GlyphTable glyphs_;
  // The emoji sequences met, and the face that sets each whole.
  mutable std::mutex wholeFacesLock_;
  mutable QHash<QString, std::optional<GlyphFace>> wholeFaces_;
};

// The device font of `request` on a device with `mapping`: one for the
// whole process while it is in use, made again after the fallback script
// changes.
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

// Where a mark that joins the character at `baseX` with `baseAdvance`
// stands (whole device pixels): centred on it. A face's own placement of a
// mark (its anchor tables) is not read, so a mark of no advance has its
// ink centred; a mark drawn where its origin falls would stand wherever
// the face's design put the ink, which may be over the next letter.
inline int64_t markX(const CharacterGlyph& mark, int64_t baseX, int64_t baseAdvance) {
  if (mark.advance > 0) return baseX + (baseAdvance - mark.advance) / 2;
  return baseX + baseAdvance / 2 - mark.markInkMiddle;
}

// Calls `each(glyph, index, length, x)` for every code point of `text` with
// the whole-pixel x it is drawn at: each character at the advance of the
// font that draws it plus `extra`, and a mark that joins the character
// before it over that character, adding no advance (markX). Returns the
// width.
template <typename Each>
int64_t placeCharacters(const DeviceFont& font, const QString& text, int32_t extra, Each&& each) {
  int64_t x = 0;
  int64_t baseX = 0;
  int64_t baseAdvance = 0;
  forEachCharacter(text, [&](char32_t c, qsizetype index, qsizetype length) {
    const CharacterGlyph& glyph = font.glyphOf(c);
    if (index > 0 && joinsPrevious(c)) {
      each(glyph, index, length, markX(glyph, baseX, baseAdvance));
      return;
    }
    each(glyph, index, length, x);
    baseX = x;
    baseAdvance = glyph.advance;
    x += glyph.advance + extra;
  });
  return x;
}

}  // namespace qb::platform::gdi
