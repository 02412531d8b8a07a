#include "kind_fixtures.h"

#include <gtest/gtest.h>
#include <shapefil.h>
#include <xlsxwriter.h>

#include <cstdlib>
#include <fstream>

#include "platform/c_locale_scope.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "support/source_fixtures.h"

namespace qb::data::testing {

const std::vector<GoodsRow>& goodsRows() {
  static const std::vector<GoodsRow> rows = [] {
    std::vector<GoodsRow> r = {{"690123456789", "条码纸", "2", "12.75"},
                               {"1234567890123", "碳带", "1", "0.1"},
                               {"42", "标签", "3", "1.5"},
                               {"7", "x", "", "2.25"}};
    for (int n = 5; n <= 25; ++n)
      r.push_back({std::to_string(n), "行" + std::to_string(n), std::to_string(n), "1"});
    return r;
  }();
  return rows;
}

// libxlsxwriter and shapelib write numbers with printf: the fixtures are
// written in the C locale, as Excel and dBASE files hold them, whatever locale
// the test runs in.
void makeGoodsXlsx(const std::filesystem::path& file) {
  const platform::CLocaleScope cNumbers;
  lxw_workbook* book = workbook_new(file.c_str());
  lxw_worksheet* sheet = workbook_add_worksheet(book, "goods");
  const char* names[] = {"code", "名称", "qty", "price"};
  for (int c = 0; c < 4; ++c) worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), names[c], nullptr);
  lxw_row_t r = 1;
  for (const GoodsRow& row : goodsRows()) {
    worksheet_write_number(sheet, r, 0, platform::decimalValue(row.code), nullptr);
    worksheet_write_string(sheet, r, 1, row.name.c_str(), nullptr);
    if (!row.qty.empty()) worksheet_write_number(sheet, r, 2, platform::decimalValue(row.qty), nullptr);
    worksheet_write_number(sheet, r, 3, platform::decimalValue(row.price), nullptr);
    ++r;
  }
  // A second sheet whose name begins like the first: chosen by name, it is never taken for it.
  worksheet_write_string(workbook_add_worksheet(book, "goods2"), 0, 0, "other", nullptr);
  ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
}

void makeGoodsDbf(const std::filesystem::path& file) {
  const platform::CLocaleScope cNumbers;
  DBFHandle dbf = DBFCreateEx(file.c_str(), "LDID/77");
  ASSERT_NE(dbf, nullptr);
  DBFAddField(dbf, "code", FTDouble, 16, 0);
  DBFAddField(dbf, platform::gbk("名称").c_str(), FTString, 20, 0);
  DBFAddField(dbf, "qty", FTInteger, 9, 0);
  DBFAddField(dbf, "price", FTDouble, 12, 2);
  int r = 0;
  for (const GoodsRow& row : goodsRows()) {
    DBFWriteDoubleAttribute(dbf, r, 0, platform::decimalValue(row.code));
    DBFWriteStringAttribute(dbf, r, 1, platform::gbk(row.name).c_str());
    if (row.qty.empty())
      DBFWriteNULLAttribute(dbf, r, 2);
    else
      DBFWriteIntegerAttribute(dbf, r, 2, std::stoi(row.qty));
    DBFWriteDoubleAttribute(dbf, r, 3, platform::decimalValue(row.price));
    ++r;
  }
  // A deleted record at the end, which no reader may see.
  DBFWriteDoubleAttribute(dbf, r, 0, 999);
  DBFWriteStringAttribute(dbf, r, 1, "deleted");
  DBFWriteIntegerAttribute(dbf, r, 2, 1000);
  DBFWriteDoubleAttribute(dbf, r, 3, 1);
  DBFMarkRecordDeleted(dbf, r, 1);
  DBFClose(dbf);
}

void makeOneColumnXlsx(const std::filesystem::path& file, const char* sheetName, const char* column,
                       const std::vector<std::string>& rows) {
  lxw_workbook* book = workbook_new(file.c_str());
  lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName);
  worksheet_write_string(sheet, 0, 0, column, nullptr);
  lxw_row_t r = 1;
  for (const std::string& row : rows) worksheet_write_string(sheet, r++, 0, row.c_str(), nullptr);
  ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
}

void makeFormattedNumbersXlsx(const std::filesystem::path& file, const char* sheetName, const char* column,
                              const std::vector<FormattedNumber>& rows) {
  const platform::CLocaleScope cNumbers;
  lxw_workbook* book = workbook_new(file.c_str());
  lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName);
  worksheet_write_string(sheet, 0, 0, column, nullptr);
  lxw_row_t r = 1;
  for (const FormattedNumber& row : rows) {
    lxw_format* format = workbook_add_format(book);
    format_set_num_format(format, row.code.c_str());
    worksheet_write_number(sheet, r++, 0, row.value, format);
  }
  ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
}

void makeOneColumnDbf(const std::filesystem::path& file, const char* codePage, const char* column,
                      const std::vector<std::string>& rows) {
  DBFHandle dbf = DBFCreateEx(file.c_str(), codePage);
  ASSERT_NE(dbf, nullptr);
  DBFAddField(dbf, column, FTString, 80, 0);
  int r = 0;
  for (const std::string& row : rows) DBFWriteStringAttribute(dbf, r++, 0, row.c_str());
  DBFClose(dbf);
}

void makeGoodsCsv(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  out << "\xEF\xBB\xBF"
      << "code,名称,qty,price\r\n";
  for (const GoodsRow& row : goodsRows())
    out << row.code << ",\"" << row.name << "\"," << row.qty << "," << row.price << "\r\n";
}

void makeGoodsSqlite(const std::filesystem::path& file) {
  std::string sql = "create table goods(code integer, 名称 text, qty integer, price real);";
  for (const GoodsRow& row : goodsRows())
    sql += "insert into goods values(" + row.code + ",'" + row.name + "'," +
           (row.qty.empty() ? "null" : row.qty) + "," + row.price + ");";
  makeSqliteDatabase(file, sql);
}

void registerSqliteOdbcDrivers(const std::filesystem::path& folder) {
  std::ofstream ini(folder / "odbcinst.ini");
  for (const char* name : {"FreeTDS", "Oracle", "IBM DB2 ODBC DRIVER", "SQLite3"})
    ini << "[" << name << "]\nDriver=/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so\n\n";
  ini.close();
  std::ofstream(folder / "odbc.ini").close();
  setenv("ODBCSYSINI", folder.c_str(), 1);
  setenv("ODBCINSTINI", "odbcinst.ini", 1);
  setenv("ODBCINI", (folder / "odbc.ini").c_str(), 1);
}

}  // namespace qb::data::testing
