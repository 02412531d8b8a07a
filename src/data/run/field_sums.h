#pragma once
// The total of a numeric field over the records of a source that take part
// in printing (all, a range of record numbers, or a stored statement's
// rows): the print quantity when labels print by a quantity field. Every
// call opens the store afresh and closes it before returning.

#include <cstdint>
#include <string_view>

#include "document/data_source_def.h"

namespace qb::data {

struct SumResult {
  bool reached = false;    // the store opened
  std::int32_t total = 0;  // the whole part toward zero, kept to 32 bits; 0 when nothing summed
};

// Sums the field. Database kinds let the store add the values up with the
// kind's SUM statements (a range as the first END rows less the first
// BEFORE rows where the engine pages with TOP); a failed statement counts 0.
// Text files are summed here: the displayed column name ("字段3") names
// the column, every line is a record, and each value reads as its leading
// number.
SumResult sumSourceField(const document::DataSourceDef& def, std::string_view fieldName,
                         std::string_view labelFilePath);

// The column (from 1) a text source's field name names: the word for field
// in the UI language becomes "F" and blanks go, so 字段 3 names column 3;
// 0 for a name of another form.
std::int32_t textFieldColumn(std::string_view fieldName);

}  // namespace qb::data
