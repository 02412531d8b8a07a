#pragma once
// SQL Server, Oracle, DB2 and custom sources through unixODBC: the kind's
// connection text is mapped to an ODBC text for an installed driver
// (odbc_texts.h), the connection is made read-only, and texts travel as
// UTF-8 and come back as GBK. A warning that comes with a success (an
// informational message) is no failure.

#include <cstdint>

#include "data/db/db_backend.h"
#include "data/db/odbc_handle.h"

namespace qb::data::db {

class OdbcBackend final : public DbBackend {
 public:
  explicit OdbcBackend(std::int32_t kind) : kind_(kind) {}

  bool open(const ConnectionAttributes& attributes) override;
  bool isOpen() const override { return static_cast<bool>(connection_); }
  void close() override;
  std::unique_ptr<DbCursor> query(std::string_view statement) override;
  std::vector<std::string> listTables(bool includeSystemTables) override;
  // Table names without their schema, as the store's catalogue names them.
  std::optional<std::vector<std::string>> tableListing(bool includeSystemTables) override;
  std::string lastError() const override { return error_; }
  std::string engineName() const override { return engine_; }

 private:
  bool fail(short handleType, void* handle);
  std::int32_t kind_;
  // The connection goes before its environment.
  OdbcEnvironment environment_;
  OdbcConnection connection_;
  std::string error_;
  std::string engine_;  // SQL_DBMS_NAME of the open connection
};

}  // namespace qb::data::db
