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

// Runs `statement` (GBK); null, with `error` set, when SQLite fails it or
// when the text holds more than one statement or one that writes.
std::unique_ptr<DbCursor> runSqliteQuery(sqlite3* database, std::string_view statement, std::string& error);

// The names of the database's tables (GBK), SQLite's own left out unless asked for.
std::vector<std::string> sqliteTableNames(sqlite3* database, bool includeSystemTables, std::string& error);

}  // namespace qb::data::db
