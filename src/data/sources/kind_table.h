#pragma once
// What differs between the kinds of data source, in one table: names and
// messages, the access route of a run, how fields are numbered, whether a
// stored statement may stand in the range, and how the kind's engine
// quotes names. Everything that dispatches on a kind reads it from here.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/sources/statement_check.h"
#include "document/data_source_def.h"

namespace qb::data {

// The route by which a run reads a source.
enum class SourceEngine : std::int32_t {
  Database = 0,  // through DbConnection/DbRecordset and the kind's backend
  MySql = 1,
  Edb = 2,
  TextFile = 3,
  Sqlite = 4,
};

// How the kind's engine quotes a table or field name.
// The qualified forms quote a dotted name (schema.table) part by part; the
// others take the whole text as one name (a file name keeps its dot).
enum class NameQuoting {
  Brackets,               // [name], "]" doubled
  QualifiedBrackets,      // [schema].[name]
  Backticks,              // `db`.`name`, "`" doubled
  WholeBackticks,         // `name`, "`" doubled, a dot part of the name
  DoubleQuotes,           // "name", '"' doubled
  QualifiedDoubleQuotes,  // "schema"."name"
};

// How the kind's engine takes the first N rows of a table, as the sums
// over a record range need them.
enum class RowPaging {
  Top,         // select top N … (Jet, ACE, SQL Server)
  Limit,       // … limit A,B (MySQL, MariaDB, SQLite)
  FetchFirst,  // … fetch first N rows only (the standard: DB2, PostgreSQL, Oracle 12c)
};

// The word between the field names of an Excel source's allFieldNames.
inline constexpr char kExcelFieldNameSeparator[] = "quilbar2008";

// Where the number of values of a row comes from.
enum class RowWidth {
  Result,            // the result's own field count
  ExcelFieldNames,   // the names of allFieldNames, split at kExcelFieldNameSeparator
  AccessFieldNames,  // the entries of allFieldNames
  OracleColumns,     // columnCount
};

struct KindTraits {
  document::DataSourceKind kind;
  const char* displayName;  // UTF-8 source text; the model uses its GBK form
  const char* stopMessage;  // shown when a run cannot reach the source
  SourceEngine engine;
  std::int32_t firstFieldNumber;  // field numbers count from 1 or from 0
  bool queryForm;                 // a "sql|" range is allowed
  NameQuoting quoting;
  SqlDialect dialect;        // the lexical rules of the engine a stored statement reaches
  bool numericNullIsZero;    // a NULL in a numeric column reads "0"
  const char* derivedAlias;  // the alias a derived table needs ("" none)
  RowWidth rowWidth;
  // The kind reaches any engine (a custom connection): names are quoted
  // and rows paged as the engine the connection reports takes them
  // (engineTraits).
  bool quotingByEngine = false;
  // How a custom connection pages rows; the other kinds page by their kind.
  RowPaging paging = RowPaging::Top;
};

// The traits of kinds 1 to 11; null for any other code (0 included).
const KindTraits* kindTraits(std::int32_t kind);

// Where the field that `fieldNumber` names stands in a row of values
// (counted from 0), as printing and the canvas both read it: text files and
// Excel number their fields from 1, the other kinds from 0. Negative for a
// number before the first field.
std::int64_t fieldPosition(const KindTraits& traits, std::int32_t fieldNumber);

// The display name of a kind as GBK; "无数据库连接！" for 0 and anything unknown.
std::string kindDisplayName(std::int32_t kind);

// The kind's `range` member; the empty text for kinds outside 1 to 11.
const std::string& sourceRange(const document::DataSourceDef& def);

// The kind's field-number list; null for kind 1 (whose fields number
// themselves) and for kinds outside 1 to 11.
const document::IntList* sourceFieldNumbers(const document::DataSourceDef& def);
document::IntList* sourceFieldNumbers(document::DataSourceDef& def);

// The file a file-based kind names (kinds 1, 2, 3, 6, 7, 9), resolved
// against the folder of the label file; "" for the server kinds.
std::string sourceFilePath(const document::DataSourceDef& def, std::string_view labelFilePath);

// The last part of a path, after its last "\" (or "/" when it has none).
std::string fileNameOfPath(std::string_view path);

// The table a kind reads, unquoted: the file name (kinds 1, 7), the sheet
// (2), the chosen entry of tableNames (3, "" when the number is outside the
// list) or `table`.
std::string sourceTableName(const document::DataSourceDef& def, std::string_view labelFilePath);

// The traits by which a statement for `engine` is written: for a kind that
// reaches any engine, the quoting and paging of the engine the connection
// reports (backticks and LIMIT for MySQL and MariaDB, brackets and TOP for
// SQL Server, the standard's double quotes and FETCH FIRST for the others);
// the kind's own when it reports none.
KindTraits engineTraits(const KindTraits& traits, std::string_view engine);

// A name quoted for the kind's engine.
std::string quoteName(const KindTraits& traits, std::string_view name);
// A table name for a statement: quoted as quoteName does, except a name
// the source listed in brackets (a sheet read through ODBC), quoted already.
std::string quoteTableName(const KindTraits& traits, std::string_view name);

}  // namespace qb::data
