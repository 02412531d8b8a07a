#pragma once
// The number formats of a spreadsheet's cells (ECMA-376 §18.8.30 and §18.8.31,
// the same codes an Excel 97-2003 FORMAT record holds): a cell's number as
// the workbook shows it — 3.8 in a cell formatted 0.00 shows "3.80", 5551234
// in 000-0000 "555-1234", 1.5 in # ?/? "1 1/2", 123 in
// [DBNum1][$-804]G/通用格式 "一百二十三", a date serial in a date format its
// date. Built-in formats are those of a Chinese (PRC) spreadsheet program,
// whose short date is yyyy/m/d. The code is read by number_format_code.h;
// number_format_digits.h and number_format_dates.h write its sections.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qb::data::db {

// The code of built-in format `id`; "General" for ids without one.
std::string_view builtInNumberFormat(int id);

// The code of format `id` in a workbook that defines the codes `own` (its
// numFmt elements or FORMAT records, by id): its own code, else the
// built-in one. The system's short date (14) shows as this system shows it
// whatever code the workbook's writer stored for it, as a spreadsheet does.
std::string_view workbookNumberFormat(int id, const std::map<int, std::string>& own);

// Whether the code shows a date or a time (its first section holds y, m, d,
// h or s outside quotes and escapes).
bool isDateFormat(std::string_view code);

// `value` as the General format shows it: whole numbers below 10^15 with
// every digit, other numbers with the spreadsheet's 15 significant digits,
// in scientific form as it writes it (1E+20, 1E-10).
std::string generalCellText(double value);

// `value` as `code` shows it (UTF-8); nothing where the value keeps its own
// text: General alone (in any spelling, and an empty code), a code of a
// text section alone, and a code that does not read (never the code's own
// characters). `date1904`: the workbook counts its dates from 1904 (a Mac
// workbook), else from 1900.
std::optional<std::string> formatCellNumber(double value, std::string_view code, bool date1904 = false);

// `text` (UTF-8) as `code` shows a text cell: in its text section (the
// fourth, or the last of fewer that holds "@": "编号："@ shows A01 as
// 编号：A01); nothing when the code has none, and the text shows as it is.
std::optional<std::string> formatCellText(std::string_view text, std::string_view code);

}  // namespace qb::data::db
