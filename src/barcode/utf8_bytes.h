#pragma once
// The UTF-8 form of a GBK text for the two-dimensional encoders.

#include <string>
#include <string_view>

namespace qb::barcode {

// The UTF-8 bytes of the GBK text followed by exactly one zero byte; bytes
// that are not valid GBK become U+FFFD. An empty text gives an empty result.
std::string toUtf8Bytes(std::string_view gbkText);

}  // namespace qb::barcode
