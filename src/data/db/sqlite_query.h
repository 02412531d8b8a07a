#pragma once
// One statement that only reads, run on an open SQLite handle and returned
// whole: what the SQLite backend and the backends that copy their store into
// an in-memory SQLite database share.

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

#include "data/db/db_backend.h"

namespace qb::data::db {

// Whose text a floating value of the result takes.
enum class RealTexts {
  // A database file's own: the engine's text, as its shell shows it
  // (1.0e-07, 100.0, 1.23456789012346e+17).
  Engine,
  // The program's copy of another store: the store's value (fieldText);
  // in a column declared with decimals (storeDecimalsType) as many
  // decimals as it declares, as the store's own program shows them.
  Store,
};

// Runs `statement` (GBK); null, with `error` set, when SQLite fails it or
// when the text holds more than one statement or one that writes.
std::unique_ptr<DbCursor> runSqliteQuery(sqlite3* database, std::string_view statement, std::string& error,
                                         RealTexts realTexts);

// The declared type of a column of a copied store whose numbers show
// `decimals` decimals (a DBF N(8,2)): DECIMAL(width,decimals), so that a
// statement compares them as numbers.
std::string storeDecimalsType(int width, int decimals);

// The names of the database's tables (GBK), SQLite's own left out unless asked for.
std::vector<std::string> sqliteTableNames(sqlite3* database, bool includeSystemTables, std::string& error);

}  // namespace qb::data::db
