#pragma once
// The fixed lists of combined data: the captions of the element kinds and
// the list texts of the control symbols (their tokens and the check method
// names are the barcode library's).

namespace qb::data {

inline constexpr int kCombinedKindCount = 8;
inline constexpr int kControlSymbolCount = 38;

// Display captions of the element kinds ("图形对象:" ...), UTF-8.
extern const char* const kCombinedKindCaptions[kCombinedKindCount];
// List texts of the control symbols, UTF-8; "-" for a separator row.
extern const char* const kControlSymbolListTexts[kControlSymbolCount];

}  // namespace qb::data
