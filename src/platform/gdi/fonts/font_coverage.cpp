#include "platform/gdi/fonts/font_coverage.h"

#include "platform/gdi/fonts/device_font.h"
#include "platform/gdi/fonts/harfbuzz_fonts.h"

namespace qb::platform::gdi {

bool drawnByNoFont(char32_t c) {
  return c == 0x200D || c == 0x200C || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

bool faceHasAll(const DeviceFont& font, GlyphFace face, const QString& text, qsizetype start, qsizetype end) {
  const std::shared_ptr<const FontFace>& file = font.faceOf(face);
  hb_font_t* hb = file ? harfBuzzFontOf(*file) : nullptr;
  if (hb == nullptr) return false;
  for (const char32_t c : QStringView(text).mid(start, end - start).toUcs4()) {
    hb_codepoint_t glyph = 0;
    if (!drawnByNoFont(c) && !hb_font_get_nominal_glyph(hb, c, &glyph)) return false;
  }
  return true;
}

}  // namespace qb::platform::gdi
