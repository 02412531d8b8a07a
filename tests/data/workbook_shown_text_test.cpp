// A workbook's cells print as the spreadsheet shows them, for every kind of
// number format: the table kinds/number-formats.tsv (codes x values x the
// text a spreadsheet shows, checked once against LibreOffice Calc, with the
// rows where Excel is known to differ following Excel; the table's head
// says which) as an Excel 2007 workbook made here by libxlsxwriter and as
// the Excel 97-2003 workbook kinds/number-formats.xls (text cells in a
// format with a text section among them). A label file with a
// text bound to the sheet's "shown" column is saved beside the workbook,
// opened as `-Print` opens it, and read record by record as a print run
// reads it: every label carries the shown text (an empty one leaves the
// text out of its label, as an empty cell does). The same for the table
// kinds/cell-kinds.tsv of the cells beyond the formats, in the workbooks
// kinds/cell-kinds.xls, .xlsx and their 1904 twins.
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include "data/db/sheet_table.h"
#include "data/run/field_fetch.h"
#include "data/support/shown_table.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/c_locale_scope.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/label_builder.h"
#include "support/source_fixtures.h"
#include "support/source_tree.h"

namespace qb::data {
namespace {

using platform::gbk;

using Row = testing::ShownRow;

std::vector<Row> formatTable(const char* table = "number-formats.tsv") { return testing::shownTable(table); }

// The table's sheet as the Python maker writes the .xls: code, value in
// General, value in its code (a number, or a text).
void makeTableXlsx(const std::filesystem::path& file, const std::vector<Row>& rows) {
  const platform::CLocaleScope cNumbers;
  lxw_workbook* book = workbook_new(file.c_str());
  ASSERT_NE(book, nullptr);
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
  const char* names[] = {"code", "value", "shown"};
  for (lxw_col_t c = 0; c < 3; ++c) worksheet_write_string(sheet, 0, c, names[c], nullptr);
  lxw_row_t r = 1;
  for (const Row& row : rows) {
    lxw_format* format = workbook_add_format(book);
    format_set_num_format(format, row.code.c_str());
    worksheet_write_string(sheet, r, 0, row.code.c_str(), nullptr);
    if (row.text) {
      worksheet_write_string(sheet, r, 1, row.text->c_str(), nullptr);
      worksheet_write_string(sheet, r, 2, row.text->c_str(), format);
    } else {
      worksheet_write_number(sheet, r, 1, row.value, nullptr);
      worksheet_write_number(sheet, r, 2, row.value, format);
    }
    ++r;
  }
  ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
}

// A label with the workbook's Sheet1 as its source and a text bound to the
// "shown" column, saved as `label`; the label opened again as print mode
// opens it.
document::LabelDocument savedAndOpened(const std::string& label, const std::string& workbook, int records,
                                       int sheet = 1) {
  document::LabelDocument doc;
  doc.currentFilePath = label;
  const document::DataSourceDef def = testing::shownTableSource(workbook, sheet, records);
  doc.objectList = {testing::sourceObject(gbk("＠数据源1"), def),
                    testing::boundText(gbk("＠文字1"), gbk("＠数据源1"), "shown", 3)};
  EXPECT_TRUE(file::saveLabelFile(label, doc));
  document::LabelDocument opened;
  std::string path = label;
  EXPECT_TRUE(file::openLabelFile(path, opened, {}).opened);
  return opened;
}

void expectPrintedAsShown(const std::string& label, const std::string& workbook, const std::vector<Row>& rows,
                          int sheet = 1) {
  document::LabelDocument doc = savedAndOpened(label, workbook, int(rows.size()), sheet);
  SourceCache cache;
  std::vector<std::string> messages;
  cache.setMessageSink([&messages](const std::string& text) { messages.push_back(text); });
  openSourcesForRun(doc, cache, testing::testRules());
  for (std::size_t n = 0; n < rows.size(); ++n) {
    const Row& row = rows[n];
    const std::string printed = testing::shown(fetchFieldValue(doc, cache, 2, std::int32_t(n + 1)));
    EXPECT_EQ(printed, row.shown.empty() ? "(skip)" : gbk(row.shown))
        << "line " << row.line << ": " << row.code << " with "
        << (row.text ? *row.text : platform::formatG(row.value, 13)) << " (" << row.source << ") printed "
        << platform::gbkToUtf8(printed);
  }
  closeSourceCache(cache);
  EXPECT_TRUE(messages.empty()) << platform::gbkToUtf8(messages.front());
}

TEST(WorkbookShownText, Excel2007CellsPrintAsTheSpreadsheetShowsThem) {
  const std::vector<Row> rows = formatTable();
  ASSERT_FALSE(rows.empty());
  testing::TempFolder folder;
  makeTableXlsx(folder.path() / "formats.xlsx", rows);
  expectPrintedAsShown(folder.modelPath("formats.qbx"), "formats.xlsx", rows);  // beside the label
}

TEST(WorkbookShownText, Excel97CellsPrintAsTheSpreadsheetShowsThem) {
  const std::vector<Row> rows = formatTable();
  ASSERT_FALSE(rows.empty());
  testing::TempFolder folder;
  const std::string xls = platform::fromNativePath(std::string(QB_TEST_DATA) + "/kinds/number-formats.xls");
  expectPrintedAsShown(folder.modelPath("formats.qbx"), xls, rows);
}

// The cells beyond the number formats (kinds/cell-kinds.tsv): colours
// named in Chinese, error cells and formulas' stored errors, truth values,
// numbers of 16 to 21 digits, General in scientific form, the names of a
// format's locale, the 1900 calendar's quirks; and the 1904 workbooks'
// negative dates and times. Each sheet of each workbook bound in turn.
TEST(WorkbookShownText, CellsOfEveryKindPrintAsTheSpreadsheetShowsThem) {
  testing::TempFolder folder;
  for (const bool system1904 : {false, true}) {
    const std::vector<std::vector<Row>> sheets = testing::cellKindsSheets(system1904);
    ASSERT_FALSE(sheets.empty());
    for (const char* extension : {".xls", ".xlsx"}) {
      const std::string workbook = std::string(system1904 ? "cell-kinds-1904" : "cell-kinds") + extension;
      SCOPED_TRACE(workbook);
      const std::string path = platform::fromNativePath(std::string(QB_TEST_DATA) + "/kinds/" + workbook);
      for (std::size_t n = 0; n < sheets.size(); ++n)
        expectPrintedAsShown(folder.modelPath("cells.qbx"), path, sheets[n], int(n) + 1);
    }
  }
}

// The formatter alone, as the readers call it for a number or a text cell,
// on the same tables: the failures name the code and the value at once.
TEST(WorkbookShownText, EachCodeShowsItsValueAsTheTableSays) {
  std::vector<Row> rows = formatTable();
  for (Row& row : formatTable("cell-kinds.tsv"))
    if (!row.noNumber) rows.push_back(std::move(row));
  for (const Row& row : rows) {
    const db::DbValue cell = row.text ? db::formattedSheetText(gbk(*row.text), row.code)
                                      : db::formattedSheetNumber(row.value, row.code, row.date1904);
    EXPECT_EQ(platform::gbkToUtf8(db::fieldText(cell)), row.shown)
        << "line " << row.line << ": " << row.code << " (" << row.source << ")";
  }
}

}  // namespace
}  // namespace qb::data
