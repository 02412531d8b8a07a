#pragma once
// The same table of goods in every store the file and server kinds reach
// here: an Excel 2007 workbook (libxlsxwriter), the committed .xls file, a
// DBF file (shapelib, with one deleted record), an EDB file (made from a
// CSV file by the converter) and an SQLite file that the ODBC kinds reach
// through the SQLite ODBC driver, registered under the drivers' names in a
// temporary odbcinst.ini.

#include <filesystem>
#include <string>
#include <vector>

namespace qb::data::testing {

// The goods: code, 名称, qty (empty on record 4), price; 25 records.
struct GoodsRow {
  std::string code;
  std::string name;  // UTF-8
  std::string qty;
  std::string price;
};
const std::vector<GoodsRow>& goodsRows();

void makeGoodsXlsx(const std::filesystem::path& file);
void makeGoodsDbf(const std::filesystem::path& file);
void makeGoodsCsv(const std::filesystem::path& file);
void makeGoodsSqlite(const std::filesystem::path& file);

// A table of one text column `column` holding `rows` (UTF-8): an Excel 2007
// workbook with a header row on sheet `sheet`, and a DBF file declaring the
// code page `codePage` (a ".cpg" text such as "UTF-8") with the texts in it.
void makeOneColumnXlsx(const std::filesystem::path& file, const char* sheet, const char* column,
                       const std::vector<std::string>& rows);
void makeOneColumnDbf(const std::filesystem::path& file, const char* codePage, const char* column,
                      const std::vector<std::string>& rows);

// An Excel 2007 workbook of one column `column` on sheet `sheet` whose rows
// hold numbers, each in its own number format (a UTF-8 code).
struct FormattedNumber {
  std::string code;
  double value = 0;
};
void makeFormattedNumbersXlsx(const std::filesystem::path& file, const char* sheet, const char* column,
                              const std::vector<FormattedNumber>& rows);

// Points unixODBC at a driver list of `folder` in which "FreeTDS",
// "Oracle", "IBM DB2 ODBC DRIVER" and "SQLite3" are the SQLite driver.
void registerSqliteOdbcDrivers(const std::filesystem::path& folder);

}  // namespace qb::data::testing
