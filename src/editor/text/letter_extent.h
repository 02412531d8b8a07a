#pragma once
// The width and height of the letter "b" in a font one point smaller than
// the record says, in 0.01 mm: what a text object placed with a plain click
// is sized by, one "b" per byte of its text.
#include <cstdint>

#include "document/font_records.h"

namespace qb::editor {

std::int32_t measureLetterWidth(const document::FontSpec& font);
// The text-extent height, the font's full line height.
std::int32_t measureLetterHeight(const document::FontSpec& font);
// The height of "b" in the font's face and style at exactly `points`.
std::int32_t letterHeightAt(const document::FontSpec& font, int points);

}  // namespace qb::editor
