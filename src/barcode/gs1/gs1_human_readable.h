#pragma once
// GS1 data under the bars of the GS1-128 family: what a reader gets from the
// bars, each AI in parentheses before its field.

#include <string>
#include <string_view>
#include <vector>

#include "barcode/gs1/element_check.h"

namespace qb::barcode {

// The text under the bars of a symbol carrying `carried` (its element
// string, a GS byte for each separator) that a reader took apart as
// `parse`: each element's AI in parentheses (`aiParentheses`) or not, then
// its field as the bars carry it, parentheses of the data kept. Data a
// reader rejects shows every AI the table knows at the front of a field,
// up to its longest data; a trailing AI without data is shown as data.
std::string gs1HumanReadable(const Gs1Parse& parse, std::string_view carried, bool aiParentheses);

// (01)04912608300219(10)ABC for 010491260830021910ABC: the data taken apart
// as a reader takes it apart; a field separator (the GS byte, "<FNC1>",
// "<GS>") ends a field and is not shown: (10)ABC(17)261231 for
// 10ABC<FNC1>17261231; with `hideAiParentheses` (the object's flag) the AIs
// stand without their parentheses.
std::string formatGs1HumanReadable(std::string_view data, bool hideAiParentheses);

// The elements as text: "(" AI ")" field for each, or AIs and fields run
// together without the parentheses.
std::string showGs1Elements(const std::vector<Gs1Element>& elements, bool parentheses);

}  // namespace qb::barcode
