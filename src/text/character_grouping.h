#pragma once
// Character grouping: a text cut into groups of given sizes joined by a
// separator (9090 8080 7070 6060). Also splits fixed-width records of text
// data sources into fields.

#include <string>
#include <string_view>

namespace qb::text {

// Groups the text by `rule` (sizes separated by commas, full-width forms and
// spaces allowed). An empty `separator` is replaced by one space, and the
// separator used is written back. The text comes back unchanged when the
// groups give nothing.
std::string applyCharacterGrouping(std::string_view text, std::string_view rule, std::string& separator);

}  // namespace qb::text
