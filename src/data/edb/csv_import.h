#pragma once
// A CSV file turned into an EDB file: the first record names the columns,
// each further record is one row. The records are read as a text data
// source cut at "," reads them (text_file_table.h): the same encodings
// told the same way, a quoted field holding separators, doubled quotes and
// line breaks, and the same refusals (a quote left open, a record over the
// line bound, NUL bytes outside UTF-16), worded as that source words them.
// Each column takes the narrowest type that holds all its values.

#include <string>
#include <string_view>

namespace qb::data::edb {

// Converts `csvPath` to `edbPath` (native paths); false, with `error` set
// (GBK), when the CSV does not read or is refused, or the EDB file cannot
// be written.
bool convertCsvToEdb(const std::string& csvPath, const std::string& edbPath, std::string_view password,
                     std::string& error);

}  // namespace qb::data::edb
