#pragma once
// Access databases (".mdb", ".accdb") read through mdbtools, which only
// reads: every user table is copied into the in-memory database under its
// own name.

#include <memory>
#include <optional>
#include <string_view>

#include "data/db/memory_store.h"

namespace qb::data::db {

class AccessBackend final : public MemoryStoreBackend {
 public:
  AccessBackend();
  ~AccessBackend() override;

 protected:
  // Attributes: the file in DBQ or Data Source (GBK).
  bool load(const ConnectionAttributes& attributes, MemoryTables& tables, std::string& error) override;
  // A Single or Double as mdbtools writes it (mdb-export, mdb-sql).
  std::optional<DbValue> storeReal(std::string_view declaredType, double number) const override;

 private:
  // The file last loaded, open for mdbtools to write numbers with.
  struct OpenFile;
  std::unique_ptr<OpenFile> file_;
};

}  // namespace qb::data::db
