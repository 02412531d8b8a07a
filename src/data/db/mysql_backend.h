#pragma once
// MySQL and MariaDB servers through libmariadb, with the connection's
// character set GBK (the model's own) and every transaction read-only.

#include <mysql.h>

#include <memory>

#include "data/db/db_backend.h"
#include "data/sources/statement_check.h"

namespace qb::data::db {

class MySqlBackend final : public DbBackend {
 public:
  // Attributes: Server, Port, Database, Uid, Pwd; an empty text is passed
  // to the library as absent.
  bool open(const ConnectionAttributes& attributes) override;
  bool isOpen() const override { return connection_ != nullptr; }
  void close() override;
  std::unique_ptr<DbCursor> query(std::string_view statement) override;
  std::vector<std::string> listTables(bool includeSystemTables) override;
  // What "show tables;" gives, views included; nothing when it fails.
  std::optional<std::vector<std::string>> tableListing(bool includeSystemTables) override;
  std::string lastError() const override { return error_; }

 private:
  struct Closer {
    void operator()(MYSQL* connection) const { mysql_close(connection); }
  };
  // Runs a statement of the program's own, unchecked.
  std::unique_ptr<DbCursor> run(std::string_view statement);
  std::unique_ptr<MYSQL, Closer> connection_;
  // How the session's modes make the server read a statement.
  StatementDialect dialect_{SqlDialect::MySql};
  std::string error_;
};

}  // namespace qb::data::db
