#pragma once
// The number formats of a spreadsheet's cells (ECMA-376 §18.8.30 and §18.8.31,
// the same codes an Excel 97-2003 FORMAT record holds): a cell's number as
// the workbook shows it — 3.8 in a cell formatted 0.00 shows "3.80", a
// date serial in a date format its date. Built-in formats are those of a
// Chinese (PRC) spreadsheet program, whose short date is yyyy/m/d.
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

// `value` as `code` shows it (UTF-8); nothing for "General" (and an empty
// code), whose values keep their own text. `date1904`: the workbook counts
// its dates from 1904 (a Mac workbook), else from 1900.
std::optional<std::string> formatCellNumber(double value, std::string_view code, bool date1904 = false);

}  // namespace qb::data::db
