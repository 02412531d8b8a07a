#pragma once
// The ToUnicode map of a PDF font (ISO 32000-1, 9.10.3): which characters a
// reader takes each character code of the page's text for. Read from the
// bfchar and bfrange sections of the CMap program and written back as
// bfchar sections, so that single entries can be changed.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qb::platform::gdi {

// Character code -> the text it stands for (UTF-16 code units).
using ToUnicodeMap = std::map<std::uint32_t, std::u16string>;

// The mappings of a CMap program; none when its sections do not read.
std::optional<ToUnicodeMap> readToUnicodeCMap(std::string_view program);

// A CMap program of two-byte codes holding exactly `map`.
std::string writeToUnicodeCMap(const ToUnicodeMap& map);

// Replaces every text of one code unit that `substitutions` names; answers
// how many entries changed.
int substituteCharacters(ToUnicodeMap& map, const std::map<char16_t, char16_t>& substitutions);

}  // namespace qb::platform::gdi
