#pragma once
// A shelf label bound by name to the columns of a workbook with a header
// row (编号, 品名, 规格, 条码, 库位), and the workbook and text file it
// reads, written with their columns where a user has moved them.

#include <string>
#include <vector>

#include "document/label_document.h"
#include "support/pdf_cells.h"

namespace qb::print::test {

// The header and the records of the shelf table (UTF-8).
extern const std::vector<std::string> kShelfHeader;
extern const std::vector<std::vector<std::string>> kShelfRows;

// The columns of a sheet as the user left it: names of kShelfHeader, or a
// new one, whose cells hold `<name>-<record>`.
using ShelfColumns = std::vector<std::string>;

// Record `row`'s (from 0) cell of the column.
std::string shelfCell(const std::string& column, std::size_t row);

// The table with a header row on Sheet1 of an Excel 2007 workbook, and as
// a GBK CSV file without one.
void writeShelfWorkbook(const std::string& file, const ShelfColumns& columns);
void writeShelfCsv(const std::string& file, const ShelfColumns& columns);

// The definitions the Excel window and the text window make of them (a
// model path), every field chosen.
document::DataSourceDef shelfWorkbookSource(const std::string& path);
document::DataSourceDef shelfCsvSource(const std::string& path);

// The label's four texts, from the top: 品名, 规格, 条码 each bound to its
// field, and 编号 "/" 库位 through combined data (文本2 … 文本5), over the
// source 数据源1. `named` false: a label of an older version, whose
// bindings keep no field name.
inline constexpr int kShelfTexts = 4;
LabelCell shelfTextCell(int text);
document::LabelDocument shelfLabel(const document::DataSourceDef& def, bool named);

}  // namespace qb::print::test
