#include "data/db/backend_table.h"

#include <array>

#include "data/db/access_backend.h"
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
};

template <class Backend>
std::unique_ptr<DbBackend> make() {
  return std::make_unique<Backend>();
}

template <DataSourceKind kind>
std::unique_ptr<DbBackend> makeOdbc() {
  return std::make_unique<OdbcBackend>(static_cast<std::int32_t>(kind));
}

// Text files have a table of their own (TextFileTable).
constexpr std::array<BackendRow, 9> kBackends = {{
    {DataSourceKind::Excel, make<ExcelBackend>},
    {DataSourceKind::Access, make<AccessBackend>},
    {DataSourceKind::MySql, make<MySqlBackend>},
    {DataSourceKind::SqlServer, makeOdbc<DataSourceKind::SqlServer>},
    {DataSourceKind::Dbf, make<DbfBackend>},
    {DataSourceKind::Oracle, makeOdbc<DataSourceKind::Oracle>},
    {DataSourceKind::Sqlite, make<SqliteBackend>},
    {DataSourceKind::Db2, makeOdbc<DataSourceKind::Db2>},
    {DataSourceKind::Custom, make<CustomBackend>},
}};

}  // namespace

std::unique_ptr<DbBackend> makeBackend(std::int32_t kind) {
  for (const BackendRow& row : kBackends)
    if (static_cast<std::int32_t>(row.kind) == kind) return row.make();
  return nullptr;
}

}  // namespace qb::data::db
