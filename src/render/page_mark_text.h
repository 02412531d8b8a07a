#pragma once
// The production-line mark an object leaves for its page's number: the text
// that says which labels the printed sheet holds.

#include <optional>
#include <string>

#include "document/label_object.h"

namespace qb::render {

// What object `object` marks its page with when it is drawn with `dataText`
// (its content text, or the data row's value for a paragraph or picture bound
// to a field), or nothing: a paragraph only when it has a single line, before
// grouping and processing; a data-source picture its resolved path; a
// symbology-35 barcode the code without its "21" lead; a text its grouped
// text (before it is reversed); others the whole text.
std::optional<std::string> pageMarkText(const document::LabelObject& object, const std::string& dataText,
                                        const std::string& labelFilePath);

}  // namespace qb::render
