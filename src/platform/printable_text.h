#pragma once
// Texts written where a terminal or a script reads them (standard error):
// a name from outside (a label's file name, a folder from the settings)
// may hold line breaks and terminal escapes that would forge a line of
// ours or set the terminal's title. They are written as escapes instead.

#include <string>
#include <string_view>

namespace qb::platform {

// `utf8` with every control character written as an escape: "\n", "\r",
// "\t", "\xHH" for the others below 0x20 and for DEL, "\u00HH" for the C1
// controls, and "\xHH" for a byte that begins no valid UTF-8 character.
// Everything else, backslashes included, is kept byte for byte.
std::string printableText(std::string_view utf8);

}  // namespace qb::platform
