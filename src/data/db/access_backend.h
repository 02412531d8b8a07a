#pragma once
// Access databases (".mdb", ".accdb") read through mdbtools, which only
// reads: every user table is copied into the in-memory database under its
// own name.

#include "data/db/memory_store.h"

namespace qb::data::db {

class AccessBackend final : public MemoryStoreBackend {
 protected:
  // Attributes: the file in DBQ or Data Source (GBK).
  bool load(const ConnectionAttributes& attributes, MemoryTables& tables, std::string& error) override;
};

}  // namespace qb::data::db
