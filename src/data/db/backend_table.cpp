#include "data/db/backend_table.h"

#include <array>
#include <span>

#include "data/db/access_backend.h"
#include "data/db/client_calls/client_libraries.h"
#include "data/db/custom_backend.h"
#include "data/db/dbf_backend.h"
#include "data/db/excel_backend.h"
#include "data/db/mysql_backend.h"
#include "data/db/odbc_backend.h"
#include "data/db/sqlite_backend.h"
#include "document/data_source_def.h"

namespace qb::data::db {

namespace {

using document::DataSourceKind;

struct BackendRow {
  DataSourceKind kind;
  BackendFactory make;
  // The client libraries the backend calls into.
  std::span<const ClientLibrary> libraries;
};

// FreeXL reads .xls, libzip opens .xlsx.
constexpr ClientLibrary kExcelLibraries[] = {ClientLibrary::FreeXl, ClientLibrary::LibZip};
constexpr ClientLibrary kAccessLibraries[] = {ClientLibrary::Mdb};
constexpr ClientLibrary kMySqlLibraries[] = {ClientLibrary::MariaDb};
constexpr ClientLibrary kOdbcLibraries[] = {ClientLibrary::Odbc};
constexpr ClientLibrary kDbfLibraries[] = {ClientLibrary::Shapelib};

template <class Backend>
std::unique_ptr<DbBackend> make() {
  return std::make_unique<Backend>();
}

template <DataSourceKind kind>
std::unique_ptr<DbBackend> makeOdbc() {
  return std::make_unique<OdbcBackend>(static_cast<std::int32_t>(kind));
}

// Text files have a table of their own (TextFileTable); SQLite is linked.
// A custom connection's route decides what it loads: the backend of the
// file kind it names, or ODBC (CustomBackend).
constexpr std::array<BackendRow, 9> kBackends = {{
    {DataSourceKind::Excel, make<ExcelBackend>, kExcelLibraries},
    {DataSourceKind::Access, make<AccessBackend>, kAccessLibraries},
    {DataSourceKind::MySql, make<MySqlBackend>, kMySqlLibraries},
    {DataSourceKind::SqlServer, makeOdbc<DataSourceKind::SqlServer>, kOdbcLibraries},
    {DataSourceKind::Dbf, make<DbfBackend>, kDbfLibraries},
    {DataSourceKind::Oracle, makeOdbc<DataSourceKind::Oracle>, kOdbcLibraries},
    {DataSourceKind::Sqlite, make<SqliteBackend>, {}},
    {DataSourceKind::Db2, makeOdbc<DataSourceKind::Db2>, kOdbcLibraries},
    {DataSourceKind::Custom, make<CustomBackend>, {}},
}};

const BackendRow* rowOf(std::int32_t kind) {
  for (const BackendRow& row : kBackends)
    if (static_cast<std::int32_t>(row.kind) == kind) return &row;
  return nullptr;
}

}  // namespace

std::unique_ptr<DbBackend> makeBackend(std::int32_t kind) {
  const BackendRow* row = rowOf(kind);
  return row ? row->make() : nullptr;
}

std::optional<std::string> missingClientLibrary(std::int32_t kind) {
  const BackendRow* row = rowOf(kind);
  if (!row) return std::nullopt;
  for (const ClientLibrary library : row->libraries)
    if (std::optional<std::string> reason = clientLibraryFailure(library)) return reason;
  return std::nullopt;
}

BackendOpening openBackend(std::int32_t kind, const ConnectionAttributes& attributes) {
  BackendOpening opening;
  opening.missingLibrary = missingClientLibrary(kind);
  if (opening.missingLibrary) return opening;
  opening.backend = makeBackend(kind);
  if (opening.backend && !opening.backend->open(attributes)) {
    opening.error = opening.backend->lastError();
    opening.backend.reset();
  }
  return opening;
}

}  // namespace qb::data::db
