#pragma once
// The fixed lists of combined data: element kinds with their captions, the
// check methods and the control symbols.

namespace qb::data {

inline constexpr int kCombinedKindCount = 8;
inline constexpr int kCheckMethodCount = 11;
inline constexpr int kControlSymbolCount = 38;

struct ControlSymbolRow {
  const char* listText;  // UTF-8; "-" for a separator row
  const char* token;     // "" for a separator row
};

// Display captions of the element kinds ("图形对象:" ...), UTF-8.
extern const char* const kCombinedKindCaptions[kCombinedKindCount];
// Check method names as listed ("MOD 10" ...), UTF-8.
extern const char* const kCheckMethodNames[kCheckMethodCount];
extern const ControlSymbolRow kControlSymbols[kControlSymbolCount];

}  // namespace qb::data
