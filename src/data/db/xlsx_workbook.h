#pragma once
// Excel 2007 workbooks (".xlsx", ".xlsm") read through libzip and expat.

#include <filesystem>
#include <string>

#include "data/db/memory_store.h"

namespace qb::data::db {

// Copies every sheet of the workbook into `tables` (sheet_table.h); false,
// with `error` set, when it is no readable workbook.
bool loadXlsxWorkbook(const std::filesystem::path& path, bool headerRow, MemoryTables& tables,
                      std::string& error);

}  // namespace qb::data::db
