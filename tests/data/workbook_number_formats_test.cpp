// Cells as the workbook shows them: an Excel 2007 workbook made by
// libxlsxwriter with the number formats a shop uses (prices 0.00, amounts
// #,##0.00, percentages, dates in built-in and custom formats, times,
// custom codes with text and sections), read as an Excel data source: each
// field's text is what the spreadsheet shows, and the general format keeps
// the number's own digits. The same table in Excel 97-2003 workbooks written
// by two spreadsheet programs (tests/data/kinds/make_prices_xls.py). Then
// the formatter's table of codes alone.
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <QTemporaryDir>
#include <filesystem>

#include "data/db/db_connection.h"
#include "data/db/db_recordset.h"
#include "data/db/number_format.h"
#include "data/sources/connection_texts.h"
#include "data/sources/kind_table.h"
#include "document/label_document.h"
#include "platform/c_locale_scope.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "support/source_tree.h"

namespace qb::data {
namespace {

struct Column {
  const char* name;
  const char* format;  // nullptr: the general format; "#14": built-in format 14
  double value;
  const char* shown;  // UTF-8
};

// 46375 is 2026-12-19 in the 1900 date system; .75 is 18:00.
const Column kColumns[] = {
    {"price", "0.00", 3.8, "3.80"},
    {"whole", "0.00", 28, "28.00"},
    {"amount", "#,##0.00", 1234567.891, "1,234,567.89"},
    {"half", "0.00", 2.675, "2.68"},
    {"share", "0%", 0.256, "26%"},
    {"share2", "0.0%", 0.2561, "25.6%"},
    {"code", "000000", 42, "000042"},
    {"general", nullptr, 3.8, "3.8"},
    {"plain", nullptr, 690123456789, "690123456789"},
    {"date", "yyyy-mm-dd", 46375, "2026-12-19"},
    {"short", "#14", 46375, "2026/12/19"},
    {"chinese", "yyyy\"年\"m\"月\"d\"日\"", 46375, "2026年12月19日"},
    {"stamp", "yyyy/m/d h:mm", 46375.75, "2026/12/19 18:00"},
    {"time", "hh:mm:ss", 0.5208333333, "12:30:00"},
    {"yuan", "\"￥\"#,##0.00", 1999.5, "￥1,999.50"},
    {"signed", "0.00;(0.00)", -3.5, "(3.50)"},
    {"weight", "0.0\" kg\"", 12.34, "12.3 kg"},
    {"science", "0.00E+00", 12345, "1.23E+04"},
};

void makeWorkbook(const std::string& file) {
  const platform::CLocaleScope cNumbers;
  lxw_workbook* book = workbook_new(file.c_str());
  ASSERT_NE(book, nullptr);
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
  lxw_col_t c = 0;
  for (const Column& column : kColumns) {
    lxw_format* format = nullptr;
    if (column.format) {
      format = workbook_add_format(book);
      if (column.format[0] == '#' && column.format[1] >= '0' && column.format[1] <= '9')
        format_set_num_format_index(format, std::uint8_t(std::atoi(column.format + 1)));
      else
        format_set_num_format(format, column.format);
    }
    worksheet_write_string(sheet, 0, c, column.name, nullptr);
    worksheet_write_number(sheet, 1, c, column.value, format);
    ++c;
  }
  ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
}

// The workbook's Sheet1 as an Excel data source, opened on its first record.
struct OpenedSheet {
  explicit OpenedSheet(const std::string& file) {
    document::DataSourceDef def;
    def.kind = std::int32_t(document::DataSourceKind::Excel);
    def.excel.path = file;
    def.excel.sheet = "Sheet1$";
    EXPECT_TRUE(connection.open(def.kind, connectionText(def, ""))) << connection.lastErrorText();
    EXPECT_TRUE(rows.setConnection(connection));
    EXPECT_TRUE(rows.open("select * from [Sheet1$]")) << rows.lastErrorText();
  }
  db::DbConnection connection;
  db::DbRecordset rows;
};

// Each column of the table, then the formula A2+B2 formatted 0.00, whose
// result LibreOffice stores (xlwt stores none); LibreOffice saves the short
// date as a date of its own locale, [$-409]m/d/yyyy.
TEST(WorkbookNumberFormats, Excel97FieldsReadAsTheWorkbookShowsThem) {
  const struct {
    const char* file;
    bool formulaResults;
    const char* shortDate;
  } books[] = {{"prices.xls", false, "2026/12/19"}, {"prices-lo.xls", true, "12/19/2026"}};
  for (const auto& book : books) {
    SCOPED_TRACE(book.file);
    OpenedSheet sheet((std::filesystem::path(QB_TEST_DATA) / "kinds" / book.file).string());
    ASSERT_FALSE(sheet.rows.isEof());
    const int formulas = int(std::size(kColumns));
    ASSERT_EQ(sheet.rows.fieldCount(), formulas + 1);
    for (int i = 0; i < formulas; ++i) {
      const std::string shown = std::string(kColumns[i].name) == "short" ? book.shortDate : kColumns[i].shown;
      EXPECT_EQ(platform::gbkToUtf8(sheet.rows.fieldText(i)), shown) << kColumns[i].name;
    }
    if (!book.formulaResults) continue;
    EXPECT_EQ(sheet.rows.fieldText(formulas), "31.80");
  }
}

// Formulas whose results LibreOffice stored in its .xls (FreeXL reads a
// formula as an empty cell): errors and truth values as the spreadsheet
// shows them, a number in its format (kinds/make_number_formats.py).
TEST(WorkbookNumberFormats, Excel97FormulaResultsReadAsTheWorkbookShowsThem) {
  const char* const shown[] = {"#N/A", "#DIV/0!", "#VALUE!", "#NUM!", "TRUE", "FALSE", "5.00"};
  OpenedSheet sheet((std::filesystem::path(QB_TEST_DATA) / "kinds" / "formula-results-lo.xls").string());
  ASSERT_FALSE(sheet.rows.isEof());
  ASSERT_EQ(sheet.rows.fieldCount(), int(std::size(shown)));
  for (int i = 0; i < int(std::size(shown)); ++i)
    EXPECT_EQ(platform::gbkToUtf8(sheet.rows.fieldText(i)), shown[i]) << "f" << i + 1;
}

TEST(WorkbookNumberFormats, FieldsReadAsTheWorkbookShowsThem) {
  QTemporaryDir folder;
  const std::string file = (folder.path() + "/prices.xlsx").toStdString();
  makeWorkbook(file);
  document::DataSourceDef def;
  def.kind = std::int32_t(document::DataSourceKind::Excel);
  def.excel.path = file;
  def.excel.sheet = "Sheet1$";
  db::DbConnection connection;
  ASSERT_TRUE(connection.open(def.kind, connectionText(def, ""))) << connection.lastErrorText();
  db::DbRecordset rows;
  ASSERT_TRUE(rows.setConnection(connection));
  ASSERT_TRUE(rows.open("select * from [Sheet1$]")) << rows.lastErrorText();
  ASSERT_FALSE(rows.isEof());
  for (int i = 0; i < int(std::size(kColumns)); ++i)
    EXPECT_EQ(platform::gbkToUtf8(rows.fieldText(i)), kColumns[i].shown) << kColumns[i].name;
  // The shown prices still add up in a statement.
  ASSERT_TRUE(rows.open("select price + whole from [Sheet1$]")) << rows.lastErrorText();
  EXPECT_DOUBLE_EQ(rows.fieldDouble(0), 31.8);
}

TEST(WorkbookNumberFormats, CodesAsTheSpreadsheetShowsThem) {
  const struct {
    const char* code;
    double value;
    const char* shown;  // nullptr: the value keeps its own text
  } rows[] = {
      {"General", 3.8, nullptr},
      {"@", 3.8, nullptr},
      {"0", 2.5, "3"},
      {"0", -2.5, "-3"},
      {"#,##0", -1234.4, "-1,234"},
      {"0.##", 1.5, "1.5"},
      {"0.0?", 1.5, "1.5 "},
      {"#", 0, ""},
      {"0.00;[Red]-0.00", -3.8, "-3.80"},
      {"0.00;;\"zero\"", 0, "zero"},
      {"#,##0,\"K\"", 12345, "12K"},
      {"[$¥-804]#,##0.00", 88, "¥88.00"},
      {"m/d/yy", 60, "2/29/00"},
      {"d-mmm-yy", 1, "1-Jan-00"},
      {"yyyy-mm-dd ddd", 46375, "2026-12-19 Sat"},
      {"yyyy年m月d日 aaaa", 46375, "2026年12月19日 星期六"},
      {"h:mm AM/PM", 0.75, "6:00 PM"},
      {"上午/下午h\"时\"mm\"分\"", 0.25, "上午6时00分"},
      {"[h]:mm", 1.5, "36:00"},
      {"mm:ss", 0.0006944444, "01:00"},
  };
  for (const auto& row : rows) {
    const std::optional<std::string> shown = db::formatCellNumber(row.value, row.code);
    if (!row.shown) {
      EXPECT_FALSE(shown) << row.code;
      continue;
    }
    ASSERT_TRUE(shown) << row.code;
    EXPECT_EQ(*shown, row.shown) << row.code;
  }
  EXPECT_EQ(db::builtInNumberFormat(2), "0.00");
  EXPECT_EQ(db::builtInNumberFormat(14), "yyyy/m/d");
  EXPECT_EQ(db::builtInNumberFormat(0), "General");
  EXPECT_EQ(db::formatCellNumber(0, "yyyy-mm-dd", true), "1904-01-01");
}

}  // namespace
}  // namespace qb::data
