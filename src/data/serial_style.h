#pragma once
// The eight digit-alphabet styles that serial numbers are chosen by, and the
// check of a start text against its style.

#include <optional>
#include <string>
#include <string_view>

namespace qb::data {

inline constexpr int kSerialStyleCount = 8;
inline constexpr int kCustomSerialStyle = 7;

// The radix code that a style passes to RadixCounter::init: -1 (the holder's
// own alphabet) for the custom style and for any unknown style.
int radixCodeOfSerialStyle(int style);

// The alphabet of styles 0..6; null for the custom style and unknown styles.
const char* alphabetOfSerialStyle(int style);

// The item text of a style in the radix choice lists (GBK); empty for an
// unknown style.
std::string serialStyleCaption(int style);

// For a serial content (content mode 2 of text, barcode and two-dimensional
// objects alike), the message that refuses a start text holding a byte
// outside its style; nothing when the text is acceptable. Styles other than
// 1, 2 and 3 accept anything. The message is GBK, not yet translated.
std::optional<std::string> serialCharacterProblem(std::string_view text, int contentMode, int style);

}  // namespace qb::data
