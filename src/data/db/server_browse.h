#pragma once
// What the windows of the database kinds (MySQL, SQL Server, Oracle,
// SQLite, DB2 and custom connections) read from a connection: its tables,
// the fields and the count of one table, the first values of one field and
// the first rows of a typed statement. Each routine takes the backend it
// reads through and answers plain values, so that a window can run it on a
// worker thread while it stays responsive. A table is listed by a statement
// that returns no rows and previewed by one that returns only the rows
// shown, in the form of the kind's engine; names are quoted for that
// engine, and typed statements run only when they are one SELECT.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/db_backend.h"
#include "data/db/source_browse.h"

namespace qb::data {

// How the tables of a connection are listed.
enum class TableCatalogue {
  Backend,           // the backend's own listing (the ODBC catalogue, SHOW TABLES, sqlite_master)
  SqlServerUser,     // the user tables of sysobjects
  SqlServerObjects,  // every object name of sysobjects
  OracleUser,        // user_tables
  Db2,               // syscat.tables, as schema.table
};

struct TableListing {
  bool opened = false;  // the listing ran
  std::vector<std::string> names;
};
TableListing listSourceTables(const std::shared_ptr<db::DbBackend>& backend, TableCatalogue catalogue,
                              bool bracketNames = false);

// The statements of one kind, names quoted for its engine: `engine` is the
// name the connection's engine gives itself, which decides the quoting of a
// kind that reaches any engine (engineTraits).
std::string quotedSourceTable(std::int32_t kind, std::string_view table, std::string_view engine = {});
// Field names without reading a row.
std::string fieldListStatement(std::int32_t kind, std::string_view table, std::string_view engine = {});
// The first `rows` rows of the table (Oracle: of one column).
std::string previewStatement(std::int32_t kind, std::string_view table, std::size_t rows,
                             std::string_view column = {}, std::string_view engine = {});
// The closing of a counted statement: ")" and the alias the engine needs.
std::string countClosing(std::int32_t kind);

struct FieldListing {
  bool opened = false;  // the field statement ran
  std::vector<std::string> names;
  std::int32_t count = 0;  // the table's records; 0 when the count fails
};
FieldListing listSourceFields(const std::shared_ptr<db::DbBackend>& backend, std::int32_t kind,
                              std::string_view table);

// The first `rows` values of field `field` of the table (and whether more
// follow), and the table's count unless `counted` is false.
struct ColumnPreview {
  bool opened = false;
  std::vector<std::string> values;
  bool more = false;
  std::int32_t count = 0;
};
ColumnPreview previewSourceColumn(const std::shared_ptr<db::DbBackend>& backend, std::int32_t kind,
                                  std::string_view table, int field, std::string_view fieldName,
                                  std::size_t rows, bool counted = true);

// A typed statement: its count, then its first rows. `preview.opened` is
// false when it is no single SELECT or the engine refuses it.
struct StatementRun {
  std::int32_t count = 0;
  RowPreview preview;
};
StatementRun runSourceStatement(const std::shared_ptr<db::DbBackend>& backend, std::int32_t kind,
                                std::string_view statement, std::size_t rows);

// The sample row OK stores: every field of the range's first record.
std::vector<std::string> sourceSampleRow(const std::shared_ptr<db::DbBackend>& backend, std::int32_t kind,
                                         std::string_view range, std::string_view table);

// The table's count alone (the all-records radio).
std::int32_t countSourceTable(const std::shared_ptr<db::DbBackend>& backend, std::int32_t kind,
                              std::string_view table);

}  // namespace qb::data
