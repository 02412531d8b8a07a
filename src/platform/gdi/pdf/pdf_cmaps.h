#pragma once
// The character maps of the page writer's fonts: which characters a code
// shows (ToUnicode), and which glyph of a composite font's program a code
// selects where the program's own numbers cannot be the codes (a CFF
// program, whose CIDs are fixed).

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace qb::platform::gdi {

// Code `firstCode + i` of `codeBytes` bytes (1 or 2) shows `characters[i]`
// (UTF-16; a character outside the Basic Multilingual Plane as its
// surrogate pair); an empty entry says nothing.
std::string toUnicodeCMap(int codeBytes, uint16_t firstCode, const std::vector<QString>& characters);
// Two-byte code `firstCode + i` selects CID `cids[i]`; `name` is the map's
// name.
std::string cidEncodingCMap(const std::string& name, uint16_t firstCode, const std::vector<uint32_t>& cids);

}  // namespace qb::platform::gdi
