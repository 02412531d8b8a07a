#pragma once
// An ODBC connection text read exactly as unixODBC's driver manager reads
// it, and the values that every driver reads the same way. unixODBC skips
// blanks and ";" before a keyword, takes the keyword up to the next "="
// (blanks and ";" included, nothing trimmed), and the value either up to
// the next ";" or, when it opens with "{", up to the next "}" that is not
// doubled ("}}" stands for "}"); whatever follows the closing brace starts
// the next keyword. Quotes mean nothing to it. Drivers parse the text
// again by rules of their own (the SQLite driver knows no braces, FreeTDS
// no doubled "}"), so a text is only ever sent with values that need no
// braces at all.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::data::db {

struct OdbcAttribute {
  std::string keyword;
  std::string value;
};

// The keyword-value pairs in the order of the text; nothing when a piece
// has no "=" (the driver manager drops it silently).
std::optional<std::vector<OdbcAttribute>> parseOdbcAttributes(std::string_view text);

// A value every parser reads back unchanged as plain "KEY=value;": no
// braces, no ";" and no blank at either end that one of them would trim.
bool isPlainOdbcValue(std::string_view value);

}  // namespace qb::data::db
