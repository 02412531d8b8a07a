#include "text/date_style_table.h"

namespace qb::text {

const char* const kDatePatterns[46] = {
    "%Y-%m-%d",  "%Y.%m.%d", "%m,%d,%Y",   "%Y%m%d",   "%m-%d-%y", "%d-%m-%y", "%m/%d/%y", "%d/%m/%y",
    "%m.%d.%y",  "%d.%m.%y", "%m%d%y",     "%d%m%y",   "%Y-%m",    "%m-%Y",    "%Y%m",     "%m%Y",
    "%y-%m",     "%m-%y",    "%y/%m",      "%m/%y",    "%Y",       "%n",       "%A",       "%A, %B %d, %Y",
    "%B %j, %Y", "%j-%b-%y", "%b. %j, %y", "%j %B %Y", "%B %y",    "%b-%y",    "%m-%d",    "%d-%m",
    "%m/%d",     "%d/%m",    "%m.%d",      "%d.%m",    "%w",       "%y%w",     "%Y%w",     nullptr,
    nullptr,     nullptr,    nullptr,      nullptr,    nullptr,    "%j",
};

const char* const kWeekdayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};

const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

const char* const kShortMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace qb::text
