#pragma once
// The date and time sections of a format code: a serial day number (days
// from the workbook's epoch, the time of day as its fraction) as y m d h s,
// elapsed [h] [m] [s], decimals of seconds, names of months and weekdays,
// the Chinese weekday aaa / aaaa and AM/PM or 上午/下午.
#include "data/db/number_format_code.h"
#include "data/db/number_format_shown.h"

namespace qb::data::db {

// `serial` as the date section shows it; `date1904`: the workbook counts
// from 1904 (a Mac workbook), else from 1900 with its leap day 29 February
// 1900. A serial before the epoch or after 9999 shows "#######", as the
// spreadsheet shows a date it cannot write.
ShownText formatDateSection(double serial, const FormatSection& section, bool date1904);

}  // namespace qb::data::db
