#pragma once
// GS1 data under the bars of the GS1-128 family: what a reader gets from the
// bars, each AI in parentheses before its field.

#include <string>
#include <string_view>
#include <vector>

#include "barcode/gs1/element_check.h"

namespace qb::barcode {

// (01)04912608300219(10)ABC for 010491260830021910ABC: the data taken apart
// as a reader takes it apart; a field separator (the GS byte, "<FNC1>",
// "<GS>") ends a field and is not shown: (10)ABC(17)261231 for
// 10ABC<FNC1>17261231. Data a reader rejects shows every AI the table knows
// at the front of a field, up to its longest data, and a trailing AI without
// data loses its parentheses; with `hideAiParentheses` (the object's flag) no
// parentheses are left at all.
std::string formatGs1HumanReadable(std::string_view data, bool hideAiParentheses);

// The elements as text: "(" AI ")" field for each, or AIs and fields run
// together without the parentheses.
std::string showGs1Elements(const std::vector<Gs1Element>& elements, bool parentheses);

}  // namespace qb::barcode
