#pragma once
// Measures that early label files need on the way in: lengths they stored
// in screen pixels, and text heights from which they left bar and guard
// heights to be computed. All of them are taken on the fixed reference
// screen (96 dpi), so that an old file opens the same on every machine.

#include <cstdint>
#include <string>

#include "document/font_records.h"
#include "document/label_object.h"
#include "file/archive.h"

namespace qb::file {

// A horizontal length in reference-screen pixels as 0.01 mm.
std::int32_t pixelsToCanvasUnits(std::int32_t pixels);
// The same length in millimetres.
float pixelsToMillimetres(std::int32_t pixels);

// Height in 0.01 mm of `text` drawn in `font` at actual size on the
// reference screen; an empty text is measured as the eight-digit sample.
float referenceTextHeight(const std::string& text, const document::FontSpec& font);

// The context's text height, or the reference screen's.
float legacyTextHeight(const ReadContext& context, const std::string& text, const document::FontSpec& font);

// Net bar height in 0.01 mm of a barcode object whose file held none: the
// box across the bars less its human-readable text and guard extension.
float legacyBarHeight(const ReadContext& context, const document::LabelObject& object);

// Narrow module width in mils for an early EAN/UPC magnification index
// (1..14 the printed scales, 0 the panel's own width); 0 outside the list.
float moduleWidthForMagnification(const ReadContext& context, std::int32_t index);

}  // namespace qb::file
