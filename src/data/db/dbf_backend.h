#pragma once
// DBF tables through shapelib: every ".dbf" file of the folder the
// connection names is one table, named by its file name ("goods.dbf").
// Texts are read in the file's code page (dbf_code_pages.h); dates as
// 2025-03-08, logicals as 真 or 假, memo fields as their text from the .dbt
// or .fpt beside the table; deleted records are left out. A
// table's records are read from its file as a statement reads them
// (dbf_table_module.h): a folder of many tables costs only what is read.

#include <string>
#include <utility>

#include "data/db/memory_store.h"

namespace qb::data::db {

class DbfBackend final : public MemoryStoreBackend {
 protected:
  // Attributes: the folder in Data Source, SourceDB, DefaultDir or Dbq; a
  // SourceDB naming one file opens that file's folder.
  bool load(const ConnectionAttributes& attributes, MemoryTables& tables, std::string& error) override;
  std::string takeReadRefusal() override { return std::exchange(readRefusal_, {}); }

 private:
  std::string readRefusal_;
};

}  // namespace qb::data::db
