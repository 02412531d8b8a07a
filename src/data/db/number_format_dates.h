#pragma once
// The date and time sections of a format code: a serial day number (days
// from the workbook's epoch, the time of day as its fraction) as y m d h s,
// elapsed [h] [m] [s], decimals of seconds, names of months and weekdays,
// the Chinese weekday aaa / aaaa and AM/PM or 上午/下午.
#include "data/db/number_format_code.h"
#include "data/db/number_format_shown.h"

namespace qb::data::db {

// `serial` as the date section shows it; `date1904`: the workbook counts
// from 1904 (a Mac workbook), and shows a serial before it with a minus
// sign (-12:00), else from 1900 as the spreadsheet's calendar has it:
// serial 0 is 1900-01-00, serial 1 a Sunday, and 29 February 1900 a day. A
// serial before the 1900 epoch or after 9999 shows "#######", as the
// spreadsheet shows a date it cannot write.
ShownText formatDateSection(double serial, const FormatSection& section, bool date1904);

}  // namespace qb::data::db
