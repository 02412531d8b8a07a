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

// Points unixODBC at a driver list of `folder` in which "FreeTDS",
// "Oracle", "IBM DB2 ODBC DRIVER" and "SQLite3" are the SQLite driver.
void registerSqliteOdbcDrivers(const std::filesystem::path& folder);

}  // namespace qb::data::testing
