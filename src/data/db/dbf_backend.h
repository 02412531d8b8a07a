#pragma once
// DBF tables through shapelib: every ".dbf" file of the folder the
// connection names is one table, named by its file name ("goods.dbf").
// Texts are read in the file's code page (its language driver byte or its
// ".cpg" file), GBK when it names none; deleted records are left out. A
// table's records are read from its file as a statement reads them
// (dbf_table_module.h): a folder of many tables costs only what is read.

#include "data/db/memory_store.h"

namespace qb::data::db {

class DbfBackend final : public MemoryStoreBackend {
 protected:
  // Attributes: the folder in Data Source, SourceDB, DefaultDir or Dbq; a
  // SourceDB naming one file opens that file's folder.
  bool load(const ConnectionAttributes& attributes, MemoryTables& tables, std::string& error) override;
};

// The iconv character set of a DBF code page as shapelib reports it
// ("LDID/77", a ".cpg" text such as "UTF-8" or "1252"); "GBK" for none.
std::string dbfCharset(const std::string& codePage);

}  // namespace qb::data::db
