#pragma once
// The UTF-8 form of a GBK text for the two-dimensional encoders.

#include <string>
#include <string_view>

namespace qb::barcode {

// The UTF-8 bytes of the GBK text followed by exactly one zero byte; bytes
// that are not valid GBK become U+FFFD. An empty text gives an empty result.
std::string toUtf8Bytes(std::string_view gbkText);

// The bytes a two-dimensional encoder reads from a GBK text: flag 0 the GBK
// bytes as they are, any other flag the UTF-8 characters (no terminating zero).
std::string encoderTextBytes(std::string_view gbkText, int utf8Flag);

}  // namespace qb::barcode
