#pragma once
// Stores holding values of each kind a source types, each value with the
// text the source's own program shows for it, checked once against the
// real programs:
//  - DBF N and F fields with their decimals (hand-written dBASE III bytes):
//    LibreOffice Calc 7.4 opening the file shows them as dBASE does (12.5
//    in an N(8,2) is 12.50); an 18-digit code keeps every digit, as dBASE's
//    decimal numbers do, where Calc rounds it to 15 (690123456789012000).
//  - SQLite REAL, small and large: the sqlite3 shell 3.40; through the
//    SQLite ODBC driver 0.9998 (the SQL Server, Oracle, DB2 and custom ODBC
//    kinds) the driver's own text (SQL_C_CHAR), which is the shell's.
//  - Workbook numbers and formula results in General and in 0.00 (an .xlsx
//    of libxlsxwriter with the results stored, and the .xls LibreOffice
//    saves of it): LibreOffice's 15 significant digits, with Excel's
//    exponent (kinds/cell-kinds.tsv).
//  - MySQL BIT(1), TINYINT(1), DECIMAL, DOUBLE and FLOAT: the mariadb client
//    10.11; BIT as the number its bits make (b+0), as MySQL Workbench shows
//    it (the client writes the raw byte, U+0001 for b'1').

#include <string>
#include <vector>

#include "document/data_source_def.h"
#include "source_fixtures.h"

namespace qb::data::testing {

// One value: the column that holds it, its record (from 1) and the text
// `program` shows for it.
struct ShownValue {
  std::string column;
  int record = 0;
  std::string text;
  std::string program;
};

struct ValueStore {
  document::DataSourceDef def;
  std::vector<std::string> columns;  // in the store's order
  std::vector<ShownValue> shown;
  // The position of `column` among the columns, from 0; -1 when it has none.
  int columnIndex(const std::string& column) const;
  // The text shown for `column` of `record`; "" when the table has none.
  std::string shownText(const std::string& column, int record) const;
};

// prices.dbf in the folder: PRICE N(8,2), WEIGHT F(10,3), QTY N(5,0) and
// CODE N(18,0), 4 records.
ValueStore dbfValueStore(const TempFolder& folder);
// values.db in the folder: the table v of r REAL and price DECIMAL(8,2), 8 records.
ValueStore sqliteValueStore(const TempFolder& folder);
// reals.db in the folder, reached by the ODBC kind `kind` (SQL Server,
// Oracle, DB2 or a custom connection) through the SQLite ODBC driver that
// registerSqliteOdbcDrivers names: the table v of r REAL and d DOUBLE,
// 8 records.
ValueStore odbcValueStore(const TempFolder& folder, document::DataSourceKind kind);
// results.xlsx in the folder: Sheet1 of the columns plain (numbers in
// General), formula (formulas in General) and fixed (the same in 0.00), 7 records.
ValueStore xlsxValueStore(const TempFolder& folder);
// The same sheet as LibreOffice saves it in an Excel 97-2003 workbook, with
// its FORMULA records' stored results: kinds/general-results-lo.xls
// (kinds/make_number_formats.py).
ValueStore xlsValueStore();
// The table v of BIT(1), BIT(8), TINYINT(1), DECIMAL(8,2), DECIMAL(20,4),
// DOUBLE and FLOAT columns in a new database `database` of the server, 3 records.
ValueStore mySqlValueStore(const MySqlServer& server, const std::string& database);

}  // namespace qb::data::testing
