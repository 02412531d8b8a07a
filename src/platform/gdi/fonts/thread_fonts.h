#pragma once
// The Qt fonts of a device font on the calling thread: what drawing glyphs
// through Qt (page images, the canvas) and finding a font's values (the
// font thread) need of an engine. Each thread keeps its own for the fonts
// it used last, as Qt's font engines belong to the thread that made them.

#include <QFont>
#include <QRawFont>
#include <array>
#include <optional>

#include "platform/gdi/fonts/font_request.h"
#include "platform/gdi/fonts/glyph_table.h"

namespace qb::platform::gdi {

class DeviceFont;

struct ThreadFonts {
  // Both first families in one font, the fallback ahead of Qt's own, with
  // the request's lines (the glyph fonts have none: a text's lines are
  // drawn once, from the face's metrics).
  QFont merged;

  // Each face's font, stretched as the request asks; made when first asked.
  const QFont& fontOf(GlyphFace face) const;
  // Each face's glyphs at the face's own width, made when first asked.
  const QRawFont& rawFontOf(GlyphFace face) const;

 private:
  friend const ThreadFonts& threadFontsOf(const DeviceFont& font);
  const QFont& unstretchedOf(GlyphFace face) const;
  // Valid while the thread keeps these fonts: they are found again by the
  // device font's serial, which no other font has.
  const DeviceFont* font_ = nullptr;
  mutable std::array<std::optional<QFont>, kGlyphFaces> stretched_, unstretched_;
  mutable std::array<std::optional<QRawFont>, kGlyphFaces> raw_;
};

// The calling thread's fonts of `font`; they stay where they are while the
// thread asks for up to fifteen other fonts' (a page worker drawing in many
// faces at once).
const ThreadFonts& threadFontsOf(const DeviceFont& font);

// A font of `family` styled as `request` asks (weight, slant), never
// antialiased nor kerned, without lines; without a size.
QFont styledFont(const FontRequest& request, const QString& family);

}  // namespace qb::platform::gdi
