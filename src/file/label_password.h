#pragma once
// The stored form of a label password: its compressed block written with a
// 64-character code table of the program's own, Base64-style.

#include <optional>
#include <string>
#include <string_view>

namespace qb::file {

std::string encodeLabelPassword(std::string_view password);

// The password, or nothing when the stored text cannot be decoded; an
// undecodable text never stands for "no password".
std::optional<std::string> decodeLabelPassword(std::string_view stored);

}  // namespace qb::file
