#include "data/db/backend_table.h"

#include <array>

#include "data/db/mysql_backend.h"
#include "data/db/sqlite_backend.h"
#include "document/data_source_def.h"

namespace qb::data::db {

namespace {

using document::DataSourceKind;

struct BackendRow {
  DataSourceKind kind;
  BackendFactory make;
};

template <class Backend>
std::unique_ptr<DbBackend> make() {
  return std::make_unique<Backend>();
}

// Excel, Access, EDB, DBF and the ODBC kinds (SQL Server, Oracle, DB2,
// custom) join here with their backends; text files have a table of their
// own (TextFileTable).
constexpr std::array<BackendRow, 2> kBackends = {{
    {DataSourceKind::MySql, make<MySqlBackend>},
    {DataSourceKind::Sqlite, make<SqliteBackend>},
}};

}  // namespace

std::unique_ptr<DbBackend> makeBackend(std::int32_t kind) {
  for (const BackendRow& row : kBackends)
    if (static_cast<std::int32_t>(row.kind) == kind) return row.make();
  return nullptr;
}

}  // namespace qb::data::db
