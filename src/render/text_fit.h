#pragma once
// Making a one-line text fit a width: mode 1 steps the point size down until
// the text fits, mode 2 narrows the characters to the box and spreads them
// over it. Measured on the reference screen in 0.01 mm; results are kept in
// the text-fit cache of the run that draws.

#include <cstdint>
#include <string_view>

#include "document/font_records.h"
#include "render/text_fit_cache.h"

namespace qb::render {

enum TextFitMode { kFitShrinkSize = 1, kFitNarrow = 2 };

struct TextFitRequest {
  std::string_view text;  // GBK
  float boxWidth = 0;     // 0.01 mm
  document::FontSpec font;
  document::FontFaceDetails face;
  float letterSpacing = 0;  // 0.01 mm
  int mode = kFitShrinkSize;
};

// What the fit reads and rewrites (0.01 mm).
struct TextFitState {
  float extraSpacing = 0;
  std::int32_t charWidth = 0;
  std::int32_t lineHeight = 0;
};

// Fits the text and returns the vertical offset: in mode 1 half the height
// the line lost (the caller moves its box's top and bottom inward by it), in
// mode 2 zero. An equal fit `cache` holds is taken instead of measuring;
// a new one is stored there (no cache: measured every time).
std::int32_t fitTextToBox(const TextFitRequest& request, TextFitState& state, TextFitCache* cache);

}  // namespace qb::render
