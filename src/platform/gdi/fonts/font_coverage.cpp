#include "platform/gdi/fonts/font_coverage.h"

#include <algorithm>

#include "platform/gdi/fonts/device_font.h"
#include "platform/gdi/fonts/harfbuzz_fonts.h"
#include "platform/gdi/fonts/hb_handles.h"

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

namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D, kEmojiPresentation = 0xFE0F, kKeycap = 0x20E3;

bool tag(char32_t c) { return c >= 0xE0020 && c <= 0xE007F; }
bool regionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

}  // namespace

bool isSkinToneModifier(char32_t c) { return c >= 0x1F3FB && c <= 0x1F3FF; }

bool isEmojiSequence(QStringView text) {
  const QList<uint> codes = text.toUcs4();
  if (codes.size() < 2) return false;
  if (regionalIndicator(codes[0]) && regionalIndicator(codes[1])) return true;
  return std::any_of(codes.begin() + 1, codes.end(), [](char32_t c) {
    return c == kZeroWidthJoiner || c == kEmojiPresentation || c == kKeycap || isSkinToneModifier(c) ||
           tag(c);
  });
}

bool faceSetsWhole(const FontFace& face, QStringView text) {
  hb_font_t* font = harfBuzzFontOf(face);
  if (font == nullptr || text.isEmpty()) return false;
  const hb::Buffer buffer(hb_buffer_create());
  hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t*>(text.utf16()), int(text.size()), 0,
                      int(text.size()));
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(font, buffer.get(), nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer.get(), &count);
  return count == 1 && info[0].codepoint != 0;
}

}  // namespace qb::platform::gdi
