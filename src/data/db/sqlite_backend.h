#pragma once
// SQLite database files through libsqlite3, opened read-only. Statements go
// to the library in UTF-8 and texts come back as GBK.

#include <sqlite3.h>

#include <memory>

#include "data/db/db_backend.h"

namespace qb::data::db {

class SqliteBackend final : public DbBackend {
 public:
  // Attributes: Database (the file path, GBK).
  bool open(const ConnectionAttributes& attributes) override;
  bool isOpen() const override { return database_ != nullptr; }
  void close() override;
  // Refuses a text of more than one statement and any statement that writes.
  std::unique_ptr<DbCursor> query(std::string_view statement) override;
  std::vector<std::string> listTables(bool includeSystemTables) override;
  std::string lastError() const override { return error_; }

 private:
  struct Closer {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
  };
  std::unique_ptr<sqlite3, Closer> database_;
  std::string error_;
};

}  // namespace qb::data::db
