#pragma once
// GS1 data under the bars of the GS1-128 family: every AI found at the front
// of the data, by GS1's AI prefixes and dictionary, is put in parentheses
// before its data.

#include <string>
#include <string_view>

namespace qb::barcode {

// (01)04912608300219(10)ABC for 010491260830021910ABC; a field separator
// (the GS byte, "<FNC1>", "<GS>") ends a field and is not shown:
// (10)ABC(17)261231 for 10ABC<FNC1>17261231. A trailing AI without
// data loses its parentheses; with `hideAiParentheses` (the object's flag) no
// parentheses are left at all.
std::string formatGs1HumanReadable(std::string_view data, bool hideAiParentheses);

}  // namespace qb::barcode
