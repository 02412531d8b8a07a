#pragma once
// The character maps of the page writer's composite fonts, each for codes
// of two bytes: which characters a code shows (ToUnicode), and which glyph
// of the font program a code selects where the program's own numbers
// cannot be the codes (a CFF program, whose CIDs are fixed).

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace qb::platform::gdi {

// Code `firstCode + i` shows `characters[i]` (UTF-16; a character outside
// the Basic Multilingual Plane as its surrogate pair); an empty entry says
// nothing.
std::string toUnicodeCMap(uint16_t firstCode, const std::vector<QString>& characters);
// Code `firstCode + i` selects CID `cids[i]`; `name` is the map's name.
std::string cidEncodingCMap(const std::string& name, uint16_t firstCode, const std::vector<uint32_t>& cids);

}  // namespace qb::platform::gdi
