#pragma once
// Excel workbooks: ".xls" through FreeXL, ".xlsx" and ".xlsm" through
// libzip and expat, every sheet a table named as the Excel provider names
// it ("Sheet1$"). Binary workbooks (".xlsb") and other files are refused.

#include "data/db/memory_store.h"

namespace qb::data::db {

class ExcelBackend final : public MemoryStoreBackend {
 protected:
  // Attributes: Data Source (the workbook, GBK), Extended Properties (HDR).
  bool load(const ConnectionAttributes& attributes, MemoryTables& tables, std::string& error) override;
};

}  // namespace qb::data::db
