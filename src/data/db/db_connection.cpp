#include "data/db/db_connection.h"

#include "data/db/backend_table.h"

namespace qb::data::db {

bool DbConnection::open(std::int32_t kind, std::string_view connectionText) {
  close();
  BackendOpening opening = openBackend(kind, ConnectionAttributes(connectionText));
  missingLibrary_ = opening.missingLibrary.value_or(std::string());
  openError_ = std::move(opening.error);
  if (!opening.backend) return false;
  *backend_ = std::move(opening.backend);
  return true;
}

bool DbConnection::adopt(std::shared_ptr<DbBackend> backend) {
  close();
  if (!backend || !backend->isOpen()) return false;
  *backend_ = std::move(backend);
  return true;
}

bool DbConnection::close() {
  missingLibrary_.clear();
  openError_.clear();
  if (*backend_) (*backend_)->close();
  backend_->reset();
  return true;
}

bool DbConnection::isOpen() const { return *backend_ && (*backend_)->isOpen(); }

std::string DbConnection::engineName() const { return isOpen() ? (*backend_)->engineName() : std::string(); }

std::vector<std::string> DbConnection::listTables(bool includeSystemTables) {
  return isOpen() ? (*backend_)->listTables(includeSystemTables) : std::vector<std::string>();
}

std::string DbConnection::lastErrorText() const { return *backend_ ? (*backend_)->lastError() : openError_; }

}  // namespace qb::data::db
