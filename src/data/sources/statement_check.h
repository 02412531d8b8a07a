#pragma once
// The check a stored "sql|" statement passes before it reaches an engine:
// it must be one SELECT (or WITH ... SELECT) statement that only reads.
// The check reads the exact bytes the engine receives, with the lexical
// rules of that engine, and refuses whatever those rules do not settle
// alike for every reader: executable comments, a "--" that one engine
// takes for a comment and another for two minus signs, an escape one
// engine knows and another does not, bytes that are no character of the
// text's encoding. Outside literals and comments it refuses every word
// that writes, starts a second statement or leaves the database (INTO
// OUTFILE, LOAD DATA) and the server functions that read or write files,
// load libraries or wait (LOAD_FILE, SLEEP, BENCHMARK, ...). The engines'
// connections are read-only as well, but not every driver keeps to that.

#include <string_view>

namespace qb::data {

enum class SqlDialect {
  Sqlite,  // SQLite itself, also the in-memory copies of sheets and tables; text in UTF-8
  MySql,   // MySQL or MariaDB over a UTF-8 (utf8mb4) connection; text in UTF-8
  Odbc,    // any engine behind an ODBC driver; text in UTF-8; only what all of them read alike
};

struct StatementDialect {
  SqlDialect engine = SqlDialect::Odbc;
  bool backslashEscapes = true;    // MySQL: "\" escapes inside literals (no NO_BACKSLASH_ESCAPES)
  bool doubleQuotedNames = false;  // MySQL: "..." is a name, not a literal (ANSI_QUOTES)
};

// True when `statement`, exactly as the engine receives it, is one
// statement that only reads.
bool isSingleSelect(std::string_view statement, const StatementDialect& dialect);

// The same check of a statement held as GBK, as far as it can be made
// before connecting: converted as the engine receives it, MySQL with its
// default modes. The backends check again what they send.
bool isStoredSelect(std::string_view gbkStatement, SqlDialect engine);

}  // namespace qb::data
