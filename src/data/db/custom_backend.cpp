#include "data/db/custom_backend.h"

#include "data/db/backend_table.h"
#include "data/db/client_calls/client_libraries.h"
#include "data/db/odbc_backend.h"
#include "data/db/odbc_texts.h"
#include "data/db/reader_reasons.h"
#include "document/data_source_def.h"

namespace qb::data::db {

bool CustomBackend::open(const ConnectionAttributes& attributes) {
  close();
  error_.clear();
  // The route decides which client library must load: the file kind's or ODBC.
  if (const std::optional<std::int32_t> kind = customFileKind(attributes)) {
    if (std::optional<std::string> missing = missingClientLibrary(*kind)) {
      error_ = *missing;
      return false;
    }
    backend_ = makeBackend(*kind);
  } else if (attributes.has("Provider")) {
    error_ = readerReason(reason::kNoOleDbProvider);
    return false;
  } else if (std::optional<std::string> missing = clientLibraryFailure(ClientLibrary::Odbc)) {
    error_ = *missing;
    return false;
  } else {
    backend_ = std::make_unique<OdbcBackend>(static_cast<std::int32_t>(document::DataSourceKind::Custom));
  }
  if (backend_ && backend_->open(attributes)) return true;
  if (backend_) error_ = backend_->lastError();
  backend_.reset();
  return false;
}

void CustomBackend::close() {
  if (backend_) backend_->close();
  backend_.reset();
}

std::unique_ptr<DbCursor> CustomBackend::query(std::string_view statement) {
  return isOpen() ? backend_->query(statement) : nullptr;
}

std::vector<std::string> CustomBackend::listTables(bool includeSystemTables) {
  return isOpen() ? backend_->listTables(includeSystemTables) : std::vector<std::string>();
}

}  // namespace qb::data::db

namespace qb::data::db {

std::optional<std::vector<std::string>> CustomBackend::tableListing(bool includeSystemTables) {
  if (!isOpen()) return std::nullopt;
  return backend_->tableListing(includeSystemTables);
}

}  // namespace qb::data::db
