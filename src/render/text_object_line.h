#pragma once
// What a text object's one line is made of on an output: the text as shown,
// the font it is measured and drawn with (its FontSpec at the size the
// layout measured, the installed face's record, and the character width and
// line height the layout wrote), the width-lock fit of that font and the
// request for the line's box. An object the layout has not yet
// measured (no line height, no face record) takes the natural metrics of
// its face at its point size, so that it still prints at its size.

#include <cstdint>
#include <string>
#include <string_view>

#include "document/text_settings.h"
#include "platform/gdi/device/device_context.h"
#include "render/text_fit_cache.h"
#include "render/text_line_layout.h"

namespace qb::render {

struct TextObjectFont {
  document::FontSpec font;  // escapement 0: the angle never changes a measure
  document::FontFaceDetails face;
  std::int32_t charWidth = 0;   // 0.01 mm, 0 = natural
  std::int32_t lineHeight = 0;  // 0.01 mm, cell height
};

TextObjectFont textObjectFont(const document::TextSettings& settings);

// The text as the object shows it: grouped when grouping is on, then each
// line's characters reversed for a right-to-left object.
std::string displayedText(const document::TextSettings& settings, const std::string& text);
// The text as the object shows it on a device of the given caps: a text of
// more characters than the page has pixels along its longer side shows
// nothing of the characters beyond (each would be narrower than a pixel, or
// off the page), so only as many are laid out, those its alignment puts on
// the page (the first ones, the middle ones or the last ones), and a text of
// 50 MB costs what its box shows.
std::string displayedText(const document::TextSettings& settings, const std::string& text,
                          const platform::gdi::DeviceCaps& device);
// The grouped text (before any reversal): what the page number marks.
std::string groupedText(const document::TextSettings& settings, const std::string& text);

// The letter spacing in 0.01 mm: none for a spread text, whose gaps come
// from the area.
float letterSpacingOf(const document::TextSettings& settings);

// Fits the font to the area with the object's width lock (all in 0.01 mm)
// and returns the inward offset; the fitted character width, line height
// and extra spacing are written back. `fits` keeps the run's fits (none:
// measured every time).
std::int32_t fitTextObjectFont(const document::TextSettings& settings, std::string_view text,
                               TextObjectFont& font, float& extraSpacing, TextFitCache* fits);

// The box request of the line; `width` and `area` in the layout's units.
// The gaps of distributed alignment fall between the clusters `font` sets.
TextLineRequest textLineRequest(const document::TextSettings& settings, std::string_view text,
                                const TextObjectFont& font, double width, double area, double boxLength);

}  // namespace qb::render
