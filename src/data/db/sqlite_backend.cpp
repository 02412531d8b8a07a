#include "data/db/sqlite_backend.h"

#include <algorithm>

#include "data/db/reader_reasons.h"
#include "data/db/sqlite_query.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace qb::data::db {

bool SqliteBackend::open(const ConnectionAttributes& attributes) {
  close();
  const std::string path = platform::toNativePath(attributes.value("Database")).string();
  // The library's open waits on a named pipe and reads a device: only a
  // regular file is a database (an empty name would be a new one in memory).
  if (!platform::isRegularFile(path)) {
    error_ = readerReason(reason::kNotAFile);
    return false;
  }
  sqlite3* handle = nullptr;
  const int status = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
  database_.reset(handle);
  if (status != SQLITE_OK) {
    error_ = handle ? engineWords("SQLite", sqlite3_errmsg(handle)) : readerReason(reason::kOutOfMemory);
    database_.reset();
    return false;
  }
  sqlite3_busy_timeout(handle, 2000);
  error_.clear();
  return true;
}

void SqliteBackend::close() { database_.reset(); }

std::unique_ptr<DbCursor> SqliteBackend::query(std::string_view statement) {
  return database_ ? runSqliteQuery(database_.get(), statement, error_, RealTexts::Engine) : nullptr;
}

std::vector<std::string> SqliteBackend::listTables(bool includeSystemTables) {
  if (!database_) return {};
  // A database file lists its tables by name, whatever order made them.
  std::vector<std::string> names = sqliteTableNames(database_.get(), includeSystemTables, error_);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace qb::data::db
