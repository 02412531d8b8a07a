#pragma once
// The data source an exported batch file becomes when the user keeps it for
// the label: its kind, file, fields, record count and the first record's
// values as samples.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/batch/batch_grid.h"
#include "document/data_source_def.h"

namespace qb::data {

// A text file written with the separator (and its code) the separator
// window returned; "\r\n" makes one field of the whole line.
document::DataSourceDef batchTextSource(const BatchGrid& grid, std::string_view path,
                                        std::string_view separator, std::int32_t separatorCode,
                                        std::int32_t recordsWritten);
// A workbook whose Sheet1 holds the records under the names "字段1" … .
document::DataSourceDef batchExcelSource(const BatchGrid& grid, std::string_view path,
                                         std::int32_t recordsWritten);

}  // namespace qb::data
