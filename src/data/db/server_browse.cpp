#include "data/db/server_browse.h"

#include "data/sources/kind_table.h"
#include "data/sources/range_rules.h"
#include "data/sources/statement_check.h"
#include "document/data_source_def.h"
#include "platform/numbers.h"

namespace qb::data {

namespace {

using document::DataSourceKind;

DataSourceKind kindOf(std::int32_t kind) { return static_cast<DataSourceKind>(kind); }

db::DbConnection connectionOver(const std::shared_ptr<db::DbBackend>& backend) {
  db::DbConnection connection;
  connection.adopt(backend);
  return connection;
}

// A text as an SQL literal: in single quotes, each quote doubled.
// `text` between `quote`s, a quote inside doubled: a string literal with
// '\'', one identifier (never split at its dots) with '"'.
std::string enclosed(std::string_view text, char quote) {
  std::string quoted(1, quote);
  for (char c : text) {
    quoted += c;
    if (c == quote) quoted += quote;
  }
  return quoted + quote;
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The catalogue statement and how a row of it makes a table name.
struct CatalogueForm {
  TableCatalogue catalogue;
  const char* statement;
  bool schemaQualified;  // column 1 is the schema, column 0 the table
};

constexpr CatalogueForm kCatalogues[] = {
    {TableCatalogue::SqlServerUser, "SELECT name From sysobjects WHERE xtype = 'u'", false},
    {TableCatalogue::SqlServerObjects, "SELECT name From sysobjects ", false},
    {TableCatalogue::OracleUser, "select table_name from user_tables", false},
    {TableCatalogue::Db2, "select tabname,tabschema,type from syscat.tables", true},
};

const CatalogueForm* catalogueForm(TableCatalogue catalogue) {
  for (const CatalogueForm& form : kCatalogues)
    if (form.catalogue == catalogue) return &form;
  return nullptr;
}

}  // namespace

TableListing listSourceTables(const std::shared_ptr<db::DbBackend>& backend, TableCatalogue catalogue,
                              bool bracketNames) {
  TableListing listing;
  if (!backend || !backend->isOpen()) return listing;
  const CatalogueForm* form = catalogueForm(catalogue);
  if (!form) {
    std::optional<std::vector<std::string>> names = backend->tableListing(false);
    listing.opened = names.has_value();
    if (names) listing.names = std::move(*names);
  } else if (const std::unique_ptr<db::DbCursor> rows = backend->query(form->statement)) {
    listing.opened = true;
    for (std::int64_t r = 0; rows->seek(r); ++r) {
      const std::string table = db::fieldText(rows->value(0));
      listing.names.push_back(form->schemaQualified ? trimmed(db::fieldText(rows->value(1))) + "." + table
                                                    : table);
    }
  }
  if (bracketNames)
    for (std::string& name : listing.names) name = "[" + name + "]";
  return listing;
}

std::string quotedSourceTable(std::int32_t kind, std::string_view table, std::string_view engine) {
  const KindTraits* traits = kindTraits(kind);
  return traits ? quoteTableName(engineTraits(*traits, engine), table) : std::string(table);
}

std::string fieldListStatement(std::int32_t kind, std::string_view table, std::string_view engine) {
  const std::string name = quotedSourceTable(kind, table, engine);
  switch (kindOf(kind)) {
    case DataSourceKind::MySql:
    case DataSourceKind::Sqlite:
      return "select * from " + name + " limit 0";
    case DataSourceKind::SqlServer:
      return "select top 0 * from " + name;
    case DataSourceKind::Oracle:
      return "select column_name from user_tab_columns where table_name=" + enclosed(table, '\'');
    default:
      return "select * from " + name + " where 1=0";
  }
}

std::string previewStatement(std::int32_t kind, std::string_view table, std::size_t rows,
                             std::string_view column, std::string_view engine) {
  const std::string name = quotedSourceTable(kind, table, engine);
  const std::string n = std::to_string(rows);
  switch (kindOf(kind)) {
    case DataSourceKind::MySql:
    case DataSourceKind::Sqlite:
      return "select * from " + name + " limit " + n;
    case DataSourceKind::SqlServer:
      return "select top " + n + " * from " + name;
    case DataSourceKind::Oracle: {
      const std::string what = column.empty() ? "*" : enclosed(column, '"');
      return "select " + what + " from " + name + " where rownum <= " + n;
    }
    case DataSourceKind::Db2:
      return "select * from " + name + " fetch first " + n + " rows only";
    default:
      // A custom connection may reach any engine: no row limit is read alike by all.
      return "select * from " + name;
  }
}

std::string countClosing(std::int32_t kind) {
  const KindTraits* traits = kindTraits(kind);
  return std::string(")") + (traits ? traits->derivedAlias : "");
}

std::int32_t countSourceTable(const std::shared_ptr<db::DbBackend>& backend, std::int32_t kind,
                              std::string_view table) {
  db::DbRecordset recordset;
  if (table.empty() || !recordset.setConnection(connectionOver(backend))) return 0;
  CountQuery query;
  query.table = quotedSourceTable(kind, table, backend->engineName());
  return countRecords(recordset, query);
}

FieldListing listSourceFields(const std::shared_ptr<db::DbBackend>& backend, std::int32_t kind,
                              std::string_view table) {
  FieldListing listing;
  if (table.empty() || !backend || !backend->isOpen()) return listing;
  listing.count = countSourceTable(backend, kind, table);
  const std::unique_ptr<db::DbCursor> rows =
      backend->query(fieldListStatement(kind, table, backend->engineName()));
  if (!rows) return listing;
  listing.opened = true;
  if (kindOf(kind) == DataSourceKind::Oracle) {
    for (std::int64_t r = 0; rows->seek(r); ++r) listing.names.push_back(db::fieldText(rows->value(0)));
  } else {
    for (int field = 0; field < rows->fieldCount(); ++field) listing.names.push_back(rows->fieldName(field));
  }
  return listing;
}

ColumnPreview previewSourceColumn(const std::shared_ptr<db::DbBackend>& backend, std::int32_t kind,
                                  std::string_view table, int field, std::string_view fieldName,
                                  std::size_t rows, bool counted) {
  ColumnPreview preview;
  if (table.empty() || field < 0 || !backend || !backend->isOpen()) return preview;
  if (counted) preview.count = countSourceTable(backend, kind, table);
  // Oracle previews the one column; the others read the column by its position.
  const bool oneColumn = kindOf(kind) == DataSourceKind::Oracle;
  const RowPreview read = previewRows(
      connectionOver(backend),
      previewStatement(kind, table, rows + 1, oneColumn ? fieldName : "", backend->engineName()), rows);
  preview.opened = read.opened;
  preview.more = read.more;
  const std::size_t column = oneColumn ? 0 : static_cast<std::size_t>(field);
  for (const std::vector<std::string>& row : read.rows)
    preview.values.push_back(column < row.size() ? row[column] : std::string());
  return preview;
}

StatementRun runSourceStatement(const std::shared_ptr<db::DbBackend>& backend, std::int32_t kind,
                                std::string_view statement, std::size_t rows) {
  StatementRun run;
  if (!backend || !backend->isOpen()) return run;
  db::DbRecordset recordset;
  if (recordset.setConnection(connectionOver(backend))) {
    CountQuery query;
    query.statement = std::string(statement);
    query.useStatement = true;
    query.closing = countClosing(kind);
    run.count = countRecords(recordset, query);
  }
  run.preview = previewRows(connectionOver(backend), statement, rows);
  return run;
}

std::vector<std::string> sourceSampleRow(const std::shared_ptr<db::DbBackend>& backend, std::int32_t kind,
                                         std::string_view range, std::string_view table) {
  if (!backend || !backend->isOpen()) return {};
  if (isQueryRange(range)) {
    const RowPreview first = previewRows(connectionOver(backend), rangeStatement(range), 1);
    if (!first.opened) return {};
    return first.rows.empty() ? std::vector<std::string>(first.fieldNames.size()) : first.rows.front();
  }
  // Only the rows up to the range's first are read.
  const std::int32_t start =
      range.empty() ? 1 : std::max(1, platform::leadingInteger(range.substr(0, range.find('-'))));
  const RowPreview rows = previewRows(
      connectionOver(backend), previewStatement(kind, table, std::size_t(start), {}, backend->engineName()),
      std::size_t(start));
  if (!rows.opened) return {};
  if (rows.rows.size() < std::size_t(start)) return std::vector<std::string>(rows.fieldNames.size());
  return rows.rows[std::size_t(start) - 1];
}

}  // namespace qb::data
