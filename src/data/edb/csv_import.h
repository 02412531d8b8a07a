#pragma once
// A CSV file turned into an EDB file: the first line names the columns,
// each further line is one record; fields are separated by "," and may be
// quoted with '"' (a doubled quote inside stands for one). The file's text
// is read as its byte-order mark says, GBK without one; each column takes
// the narrowest type that holds all its values.

#include <string>
#include <string_view>
#include <vector>

namespace qb::data::edb {

// The fields of one CSV line (GBK).
std::vector<std::string> splitCsvLine(std::string_view line);

// Converts `csvPath` to `edbPath` (native paths); false, with `error` set,
// when the CSV does not read or the EDB file cannot be written.
bool convertCsvToEdb(const std::string& csvPath, const std::string& edbPath, std::string_view password,
                     std::string& error);

}  // namespace qb::data::edb
