#pragma once
// The Qt fonts of a device font on the calling thread: what drawing glyphs
// through Qt (page images, the canvas) and finding a font's values (the
// font thread) need of an engine. Each thread keeps its own for the fonts
// it used last, as Qt's font engines belong to the thread that made them.

#include <QFont>
#include <QRawFont>
#include <optional>

#include "platform/gdi/font_request.h"
#include "platform/gdi/glyph_table.h"

namespace qb::platform::gdi {

class DeviceFont;

struct ThreadFonts {
  // Each face's font, stretched as the request asks.
  QFont primary, fallback;
  // Both families in one font, the fallback ahead of Qt's own.
  QFont merged;

  const QFont& fontOf(GlyphFace face) const { return face == GlyphFace::Primary ? primary : fallback; }
  // Each face's glyphs at the face's own width, made when first asked.
  const QRawFont& rawFontOf(GlyphFace face) const;

 private:
  friend const ThreadFonts& threadFontsOf(const DeviceFont& font);
  QFont unstretchedPrimary_, unstretchedFallback_;
  mutable std::optional<QRawFont> primaryRaw_, fallbackRaw_;
};

// The calling thread's fonts of `font`; valid until the thread next asks
// for another font's.
const ThreadFonts& threadFontsOf(const DeviceFont& font);

// A font of `family` styled as `request` asks (weight, slant, lines),
// never antialiased nor kerned; without a size.
QFont styledFont(const FontRequest& request, const QString& family);

}  // namespace qb::platform::gdi
