#pragma once
// The run's reads of EDB sources: the count and the field sum open the file
// for themselves and close it again; the row reader keeps the file open in
// the source's entry for the run, so that each source of the run reads its
// own file, also when two sources name the same one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/run/field_sums.h"
#include "data/run/row_readers.h"
#include "document/data_source_def.h"

namespace qb::data {

// The file's record count; nothing when it does not open.
std::optional<std::int32_t> countEdbRecords(const document::DataSourceDef& def,
                                            std::string_view labelFilePath);

// The file's field names in field order; nothing when it does not open.
std::optional<std::vector<std::string>> edbFieldNames(const document::DataSourceDef& def,
                                                      std::string_view labelFilePath);

RowAnswer readEdbRow(const document::DataSourceDef& def, std::int32_t record, SourceCacheEntry& entry,
                     std::string_view labelFilePath);

// The total of the named field over all records or over the records of an
// "a-b" range; a stored statement sums nothing.
SumResult sumEdbField(const document::DataSourceDef& def, std::string_view fieldName,
                      std::string_view labelFilePath);

}  // namespace qb::data
