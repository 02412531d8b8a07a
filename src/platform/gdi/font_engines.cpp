/*
 * Keeps one shared FontFace per key, with the font it was first met in, and takes outlines from
 * that font. A face has to pass through faceOf before outlineOf can find it.
 */
#include "platform/gdi/font_engines.h"

#include "platform/gdi/font_thread.h"

namespace qb::platform::gdi {

std::shared_ptr<const FontFace> FontEngines::faceOf(const QRawFont& font, const Synthesis& synthesis) {
  if (!drawsFromAFont(font)) return nullptr;
  FontFace face = fontFaceOf(font, synthesis);
  auto it = faces_.find(face.key);
  if (it == faces_.end()) {
    // Copied before the move below, which would leave face.key unspecified.
    const QString key = face.key;
    it = faces_.insert(key, Known{std::make_shared<const FontFace>(std::move(face)), font, std::nullopt});
  }
  return it->face;
}

GlyphOutline FontEngines::outlineOf(const FontFace& face, uint32_t glyph, int unitsPerEm) {
  const auto it = faces_.find(face.key);
  if (it == faces_.end()) return {};
  Known& known = *it;
  // The resized copy is reused until another unitsPerEm is asked for; `font` itself keeps its
  // size.
  if (!known.em || known.em->pixelSize() != unitsPerEm) {
    known.em = known.font;
    known.em->setPixelSize(unitsPerEm);
  }
  return glyphOutlineOf(*known.em, glyph, face.synthesis);
}

GlyphOutline glyphOutlineOnFontThread(const FontFace& face, uint32_t glyph, int unitsPerEm) {
  GlyphOutline outline;
  onFontThread([&](FontEngines& engines) { outline = engines.outlineOf(face, glyph, unitsPerEm); });
  return outline;
}

}  // namespace qb::platform::gdi
