#include "value_stores.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "platform/c_locale_scope.h"
#include "platform/paths.h"
#include "support/source_tree.h"

namespace qb::data::testing {

namespace fs = std::filesystem;
using document::DataSourceDef;
using document::DataSourceKind;

namespace {

// A dBASE III field; its values are written as dBASE writes them, numbers
// right-aligned in their width, texts left-aligned.
struct DbfField {
  const char* name;
  char type;
  int width;
  int decimals;
};

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void writeDbf(const fs::path& file, const std::vector<DbfField>& fields,
              const std::vector<std::vector<std::string>>& records) {
  constexpr std::uint32_t kHeader = 32, kDescriptor = 32;
  std::string out = {0x03, 126, 12, 30};  // dBASE III, last written 2026-12-30
  std::uint32_t recordLength = 1;         // the deletion mark
  for (const DbfField& field : fields) recordLength += static_cast<std::uint32_t>(field.width);
  putLittleEndian(out, static_cast<std::uint32_t>(records.size()), 4);
  putLittleEndian(out, kHeader + kDescriptor * static_cast<std::uint32_t>(fields.size()) + 1, 2);
  putLittleEndian(out, recordLength, 2);
  out.append(20, '\0');
  for (const DbfField& field : fields) {
    std::string name = field.name;
    name.resize(11, '\0');
    out += name + field.type + std::string(4, '\0') + static_cast<char>(field.width) +
           static_cast<char>(field.decimals) + std::string(14, '\0');
  }
  out += '\r';
  for (const std::vector<std::string>& record : records) {
    out += ' ';  // not deleted
    for (std::size_t f = 0; f < fields.size(); ++f) {
      const std::string& value = record[f];
      const std::string pad(static_cast<std::size_t>(fields[f].width) - value.size(), ' ');
      out += fields[f].type == 'C' ? value + pad : pad + value;
    }
  }
  out += '\x1a';
  std::ofstream(file, std::ios::binary) << out;
}

// Numbers and formulas with the results a spreadsheet stores for them.
struct SheetNumber {
  const char* formula;
  double result;
};

const SheetNumber kSheetNumbers[] = {
    {"=2/3", 2.0 / 3},
    {"=100/3", 100.0 / 3},
    {"=1E-7/3", 1e-7 / 3},
    {"=PI()", 3.141592653589793},
    {"=1234567.891234567*1", 1234567.891234567},
    {"=-2/3", -2.0 / 3},
    {"=0.1+0.2", 0.1 + 0.2},
};

}  // namespace

int ValueStore::columnIndex(const std::string& column) const {
  const auto found = std::find(columns.begin(), columns.end(), column);
  return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

std::string ValueStore::shownText(const std::string& column, int record) const {
  for (const ShownValue& value : shown)
    if (value.column == column && value.record == record) return value.text;
  return {};
}

ValueStore dbfValueStore(const TempFolder& folder) {
  writeDbf(folder.path() / "prices.dbf",
           {{"PRICE", 'N', 8, 2}, {"WEIGHT", 'F', 10, 3}, {"QTY", 'N', 5, 0}, {"CODE", 'N', 18, 0}},
           {{"12.50", "0.125", "42", "690123456789012345"},
            {"-3.00", "-1.000", "-7", "12345678901234"},
            {"12.5", "1e3", "+5", "-0"},
            {"0.00", ".5", "007", "1"}});
  ValueStore store;
  store.columns = {"PRICE", "WEIGHT", "QTY", "CODE"};
  store.def.kind = static_cast<std::int32_t>(DataSourceKind::Dbf);
  store.def.dbf.path = folder.modelPath("prices.dbf");
  store.def.dbf.allFieldNames = store.columns;
  store.def.fieldNames = store.columns;
  store.def.recordCount = 4;
  store.shown = {
      {"PRICE", 1, "12.50", "LibreOffice"},
      {"PRICE", 2, "-3.00", "LibreOffice"},
      {"PRICE", 3, "12.50", "LibreOffice"},  // written 12.5
      {"PRICE", 4, "0.00", "LibreOffice"},
      {"WEIGHT", 1, "0.125", "LibreOffice"},
      {"WEIGHT", 2, "-1.000", "LibreOffice"},
      {"WEIGHT", 3, "1000.000", "LibreOffice"},  // written 1e3
      {"WEIGHT", 4, "0.500", "LibreOffice"},     // written .5
      {"QTY", 1, "42", "LibreOffice"},
      {"QTY", 2, "-7", "LibreOffice"},
      {"QTY", 3, "5", "LibreOffice"},  // written +5
      {"QTY", 4, "7", "LibreOffice"},  // written 007
      {"CODE", 1, "690123456789012345", "dBASE (LibreOffice rounds to 690123456789012000)"},
      {"CODE", 2, "12345678901234", "LibreOffice"},
      {"CODE", 3, "0", "LibreOffice"},  // written -0
  };
  return store;
}

ValueStore sqliteValueStore(const TempFolder& folder) {
  makeSqliteDatabase(folder.path() / "values.db",
                     "create table v(r real, price decimal(8,2));"
                     "insert into v values(1e-7, 12.50), (1e20, 3.00), (123456789012345678.0, null),"
                     "(2.0/3, null), (100.0, null), (-3.0, null), (0.1, -2.5), (12.5, null);");
  ValueStore store;
  store.def = sqliteSource(folder.modelPath("values.db"), "v", "", 8);
  store.columns = {"r", "price"};
  store.def.fieldNames = store.columns;
  store.shown = {
      {"r", 1, "1.0e-07", "sqlite3"},
      {"r", 2, "1.0e+20", "sqlite3"},
      {"r", 3, "1.23456789012346e+17", "sqlite3"},
      {"r", 4, "0.666666666666667", "sqlite3"},
      {"r", 5, "100.0", "sqlite3"},
      {"r", 6, "-3.0", "sqlite3"},
      {"r", 7, "0.1", "sqlite3"},
      {"r", 8, "12.5", "sqlite3"},
      {"price", 1, "12.5", "sqlite3"},  // a DECIMAL column holds a REAL or an INTEGER
      {"price", 2, "3", "sqlite3"},
  };
  return store;
}

ValueStore odbcValueStore(const TempFolder& folder, DataSourceKind kind) {
  const fs::path file = folder.path() / "reals.db";
  if (!fs::exists(file))
    makeSqliteDatabase(file,
                       "create table v(r real, d double);"
                       "insert into v values(1e-7, 2.0/3), (2.0/3, 1e-7), (1e20, -2.0/3),"
                       "(123456789012345678.0, 0.1), (100.0, 100.0), (-3.0, 12.5), (0.1, -2.5),"
                       "(12.5, 1234567.891234567);");
  ValueStore store;
  store.columns = {"r", "d"};
  store.def.kind = static_cast<std::int32_t>(kind);
  store.def.fieldNames = store.columns;
  store.def.recordCount = 8;
  // The server kinds name their database as the server knows it: here the
  // SQLite file's own path.
  const std::string database = file.string();
  switch (kind) {
    case DataSourceKind::SqlServer:
      store.def.sqlServer.server = "localhost";
      store.def.sqlServer.database = database;
      store.def.sqlServer.user = "u";
      store.def.sqlServer.table = "v";
      break;
    case DataSourceKind::Oracle:
      store.def.oracle.provider = 3;
      store.def.oracle.database = database;
      store.def.oracle.user = "u";
      store.def.oracle.table = "v";
      store.def.oracle.columnCount = 2;
      break;
    case DataSourceKind::Db2:
      store.def.db2.database = database;
      store.def.db2.port = "50000";
      store.def.db2.protocol = "TCPIP";
      store.def.db2.table = "v";
      break;
    default:
      store.def.custom.connectionString = "Driver={SQLite3};Database=" + database;
      store.def.custom.table = "v";
  }
  store.shown = {
      {"r", 1, "1.0e-07", "sqlite3"},
      {"r", 2, "0.666666666666667", "sqlite3"},
      {"r", 3, "1.0e+20", "sqlite3"},
      {"r", 4, "1.23456789012346e+17", "sqlite3"},
      {"r", 5, "100.0", "sqlite3"},
      {"r", 6, "-3.0", "sqlite3"},
      {"r", 7, "0.1", "sqlite3"},
      {"r", 8, "12.5", "sqlite3"},
      {"d", 1, "0.666666666666667", "sqlite3"},
      {"d", 2, "1.0e-07", "sqlite3"},
      {"d", 3, "-0.666666666666667", "sqlite3"},
      {"d", 5, "100.0", "sqlite3"},
      {"d", 7, "-2.5", "sqlite3"},
      {"d", 8, "1234567.89123457", "sqlite3"},
  };
  return store;
}

namespace {

// The columns of the workbooks of kSheetNumbers, their definition for the
// workbook at `path` and what the spreadsheet shows for them.
ValueStore workbookValueStore(const std::string& path) {
  ValueStore store;
  store.columns = {"plain", "formula", "fixed"};
  store.def.kind = static_cast<std::int32_t>(DataSourceKind::Excel);
  store.def.excel.path = path;
  store.def.excel.sheetNumber = "1";
  store.def.excel.sheet = "Sheet1$";
  store.def.excel.allFieldNames = "plainquilbar2008formulaquilbar2008fixed";
  store.def.excel.fieldNumbers = {1, 2, 3};
  store.def.fieldNames = store.columns;
  store.def.recordCount = static_cast<std::int32_t>(std::size(kSheetNumbers));
  store.shown = {
      {"plain", 1, "0.666666666666667", "LibreOffice"},
      {"formula", 1, "0.666666666666667", "LibreOffice"},
      {"fixed", 1, "0.67", "LibreOffice"},
      {"formula", 2, "33.3333333333333", "LibreOffice"},
      {"fixed", 2, "33.33", "LibreOffice"},
      {"formula", 3, "3.33333333333333E-08", "LibreOffice"},
      {"formula", 4, "3.14159265358979", "LibreOffice"},
      {"plain", 5, "1234567.89123457", "LibreOffice"},
      {"formula", 5, "1234567.89123457", "LibreOffice"},
      {"formula", 6, "-0.666666666666667", "LibreOffice"},
      {"fixed", 6, "-0.67", "LibreOffice"},
      {"formula", 7, "0.3", "LibreOffice"},
      {"fixed", 7, "0.30", "LibreOffice"},
  };
  return store;
}

}  // namespace

ValueStore xlsxValueStore(const TempFolder& folder) {
  ValueStore store = workbookValueStore(folder.modelPath("results.xlsx"));
  const platform::CLocaleScope cNumbers;
  const fs::path file = folder.path() / "results.xlsx";
  lxw_workbook* book = workbook_new(file.c_str());
  EXPECT_NE(book, nullptr);
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
  lxw_format* twoPlaces = workbook_add_format(book);
  format_set_num_format(twoPlaces, "0.00");
  for (lxw_col_t c = 0; c < store.columns.size(); ++c)
    worksheet_write_string(sheet, 0, c, store.columns[c].c_str(), nullptr);
  lxw_row_t r = 1;
  for (const SheetNumber& number : kSheetNumbers) {
    worksheet_write_number(sheet, r, 0, number.result, nullptr);
    worksheet_write_formula_num(sheet, r, 1, number.formula, nullptr, number.result);
    worksheet_write_formula_num(sheet, r, 2, number.formula, twoPlaces, number.result);
    ++r;
  }
  EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
  return store;
}

ValueStore xlsValueStore() {
  return workbookValueStore(
      platform::fromNativePath(fs::path(QB_TEST_DATA) / "kinds" / "general-results-lo.xls"));
}

ValueStore mySqlValueStore(const MySqlServer& server, const std::string& database) {
  std::string error;
  EXPECT_TRUE(runOnMySql(
      server,
      {"create database " + database,
       "create table " + database +
           ".v(b bit(1), b8 bit(8), f tinyint(1), d decimal(8,2), big decimal(20,4), x double, y float)",
       "insert into " + database +
           ".v values(b'1', b'10000001', 1, 12.50, 12345678901234.5678, 1e-7, 0.1),"
           "(b'0', b'0', 0, -3.00, -0.0001, 2e0/3, 1e20),"
           "(b'1', b'1', 5, 0, 0, 123456789012345678, -2.5)"},
      error))
      << error;
  ValueStore store;
  store.def = mySqlSource(server, database, "v", "", 3);
  store.columns = {"b", "b8", "f", "d", "big", "x", "y"};
  store.def.fieldNames = store.columns;
  store.shown = {
      {"b", 1, "1", "MySQL Workbench; b+0"},
      {"b", 2, "0", "MySQL Workbench; b+0"},
      {"b8", 1, "129", "b8+0"},
      {"f", 1, "1", "mariadb"},
      {"f", 2, "0", "mariadb"},
      {"f", 3, "5", "mariadb"},
      {"d", 1, "12.50", "mariadb"},
      {"d", 2, "-3.00", "mariadb"},
      {"d", 3, "0.00", "mariadb"},
      {"big", 1, "12345678901234.5678", "mariadb"},
      {"big", 2, "-0.0001", "mariadb"},
      {"x", 1, "0.0000001", "mariadb"},
      {"x", 2, "0.6666666666666666", "mariadb"},
      {"x", 3, "1.2345678901234568e17", "mariadb"},
      {"y", 1, "0.1", "mariadb"},
      {"y", 2, "1e20", "mariadb"},
      {"y", 3, "-2.5", "mariadb"},
  };
  return store;
}

}  // namespace qb::data::testing
