#pragma once
// The check a stored "sql|" statement passes before it reaches an engine:
// it must be one SELECT (or WITH ... SELECT) statement that only reads.
// Literals, quoted names and comments are stepped over, so that a keyword
// or ";" inside them does not count; anything that could write, run a
// second statement or leave the database (INTO OUTFILE) is refused. The
// engines' connections are read-only as well; this check keeps a stored
// statement from changing what the wrapping count and sum statements do.

#include <string_view>

namespace qb::data {

struct StatementDialect {
  bool backslashEscapes = false;  // "\'" inside a literal does not end it (MySQL)
  bool hashComments = false;      // "#" starts a comment to the end of the line (MySQL)
};

bool isSingleSelect(std::string_view statement, const StatementDialect& dialect = {});

}  // namespace qb::data
