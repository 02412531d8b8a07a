#pragma once
// Custom connection texts: one in OLE DB form ("Provider=…") that names a
// workbook, an Access file or a DBF folder is served by that file kind's
// backend; any other OLE DB text is refused; an ODBC text goes to unixODBC
// when its driver is installed (or it names a DSN).

#include "data/db/db_backend.h"

namespace qb::data::db {

class CustomBackend final : public DbBackend {
 public:
  bool open(const ConnectionAttributes& attributes) override;
  bool isOpen() const override { return backend_ && backend_->isOpen(); }
  void close() override;
  std::unique_ptr<DbCursor> query(std::string_view statement) override;
  std::vector<std::string> listTables(bool includeSystemTables) override;
  std::optional<std::vector<std::string>> tableListing(bool includeSystemTables) override;
  std::string engineName() const override { return backend_ ? backend_->engineName() : std::string(); }
  std::string lastError() const override { return backend_ ? backend_->lastError() : error_; }

 private:
  std::unique_ptr<DbBackend> backend_;
  std::string error_;
};

}  // namespace qb::data::db
