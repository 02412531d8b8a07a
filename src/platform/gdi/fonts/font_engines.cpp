#include "platform/gdi/fonts/font_engines.h"

#include "platform/gdi/fonts/font_thread.h"

namespace qb::platform::gdi {

std::shared_ptr<const FontFace> FontEngines::faceOf(const QRawFont& font, const Synthesis& synthesis) {
  if (!drawsFromAFont(font)) return nullptr;
  FontFace face = fontFaceOf(font, synthesis);
  auto it = faces_.find(face.key);
  if (it == faces_.end()) {
    const QString key = face.key;
    it = faces_.insert(key, Known{std::make_shared<const FontFace>(std::move(face)), font, std::nullopt});
  }
  return it->face;
}

double FontEngines::advanceOf(const FontFace& face, uint32_t glyph, int unitsPerEm) {
  const auto it = faces_.find(face.key);
  if (it == faces_.end()) return 0;
  Known& known = *it;
  if (!known.em || known.em->pixelSize() != unitsPerEm) {
    known.em = known.font;
    known.em->setPixelSize(unitsPerEm);
  }
  return glyphAdvanceOf(*known.em, glyph);
}

QByteArray FontEngines::tableOf(const FontFace& face, uint32_t tag) {
  const auto it = faces_.find(face.key);
  return it == faces_.end() ? QByteArray() : fontTableOf(it->font, tag);
}

double glyphAdvanceOnFontThread(const FontFace& face, uint32_t glyph, int unitsPerEm) {
  double advance = 0;
  onFontThread([&](FontEngines& engines) { advance = engines.advanceOf(face, glyph, unitsPerEm); });
  return advance;
}

QByteArray fontTableOnFontThread(const FontFace& face, uint32_t tag) {
  QByteArray table;
  onFontThread([&](FontEngines& engines) { table = engines.tableOf(face, tag); });
  return table;
}

}  // namespace qb::platform::gdi
