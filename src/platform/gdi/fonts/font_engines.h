#pragma once
// What the font thread keeps of Qt's fonts between look-ups: every face it
// met, once for the process, with a font to take that face's glyph
// outlines from. Only the font thread holds it (font_thread.h).

#include <QHash>
#include <QRawFont>
#include <QString>
#include <memory>
#include <optional>

#include "platform/gdi/fonts/font_face.h"

namespace qb::platform::gdi {

class FontEngines {
 public:
  // The face `font` draws in: the one object of that face for the whole
  // process.
  // `synthesis`: what the face makes of the file's glyphs.
  std::shared_ptr<const FontFace> faceOf(const QRawFont& font, const Synthesis& synthesis = {});
  // A glyph's advance in `face` at one em of `unitsPerEm` units; 0 for a
  // face this thread never met.
  double advanceOf(const FontFace& face, uint32_t glyph, int unitsPerEm);
  // The table `tag` of `face`'s font file; empty for a face this thread
  // never met.
  QByteArray tableOf(const FontFace& face, uint32_t tag);

 private:
  struct Known {
    std::shared_ptr<const FontFace> face;
    QRawFont font;               // the first font met in the face
    std::optional<QRawFont> em;  // it at one em of the advance units
  };
  QHash<QString, Known> faces_;
};

// `face`'s glyph advance at one em of `unitsPerEm` units, and a table of
// its font file, found on the font thread.
double glyphAdvanceOnFontThread(const FontFace& face, uint32_t glyph, int unitsPerEm);
QByteArray fontTableOnFontThread(const FontFace& face, uint32_t tag);

}  // namespace qb::platform::gdi
