#pragma once
// What the font thread keeps of Qt's fonts between look-ups: every face it
// met, once for the process, with a font to take that face's glyph
// outlines from. Only the font thread holds it (font_thread.h).

#include <QHash>
#include <QRawFont>
#include <QString>
#include <memory>
#include <optional>

#include "platform/gdi/font_face.h"

namespace qb::platform::gdi {

class FontEngines {
 public:
  // The face `font` draws in: the one object of that face for the whole
  // process.
  // `synthesis`: what the face makes of the file's glyphs.
  std::shared_ptr<const FontFace> faceOf(const QRawFont& font, const Synthesis& synthesis = {});
  // A glyph of `face` at one em of `unitsPerEm` units; empty for a face
  // this thread never met.
  GlyphOutline outlineOf(const FontFace& face, uint32_t glyph, int unitsPerEm);

 private:
  struct Known {
    std::shared_ptr<const FontFace> face;
    QRawFont font;               // the first font met in the face
    std::optional<QRawFont> em;  // it at one em of the outline units
  };
  QHash<QString, Known> faces_;
};

// `face`'s glyph at one em of `unitsPerEm` units, found on the font thread.
GlyphOutline glyphOutlineOnFontThread(const FontFace& face, uint32_t glyph, int unitsPerEm);

}  // namespace qb::platform::gdi
