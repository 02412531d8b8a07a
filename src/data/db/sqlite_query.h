#pragma once
// One statement that only reads, run on an open SQLite handle and returned
// whole: what the SQLite backend and the backends that copy their store into
// an in-memory SQLite database share.

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <optional>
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

// How a copied store writes a floating value of a column it declared a
// type of its own for (Access's Single and Double): the value with the
// text the store's own program shows for it; nothing for any other column.
using StoreRealWriter = std::function<std::optional<DbValue>(std::string_view declaredType, double number)>;

// Runs `statement` (GBK); null, with `error` set, when SQLite fails it or
// when the text holds more than one statement or one that writes. With
// RealTexts::Store, `storeReals` (when given) writes the floating values
// of the store's columns.
std::unique_ptr<DbCursor> runSqliteQuery(sqlite3* database, std::string_view statement, std::string& error,
                                         RealTexts realTexts, const StoreRealWriter& storeReals = {});

// The declared type of a column of a copied store whose numbers show
// `decimals` decimals (a DBF N(8,2)): DECIMAL(width,decimals), so that a
// statement compares them as numbers.
std::string storeDecimalsType(int width, int decimals);

// The names of the database's tables (GBK), SQLite's own left out unless asked for.
std::vector<std::string> sqliteTableNames(sqlite3* database, bool includeSystemTables, std::string& error);

}  // namespace qb::data::db
