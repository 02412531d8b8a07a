#pragma once
// The base of the backends whose stores have no SQL of their own (workbooks,
// Access files, DBF folders): the store is copied on open into an in-memory
// SQLite database, each table under the name its usual provider gives it,
// so that the program's statements ("[name]" quoting, sub-queries, "top N",
// which becomes "limit N") run there. Nothing is ever written back.

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/db_backend.h"

namespace qb::data::db {

// A value of a store as SQLite keeps it: Integer for whole numbers in
// range, Real, Text (UTF-8) for everything else.
struct StoredValue {
  enum class Form { Null, Integer, Real, Text } form = Form::Null;
  std::int64_t integer = 0;
  double real = 0;
  std::string utf8;
};
StoredValue storedValue(const DbValue& value);

// A GBK name as an SQLite identifier, in double quotes.
std::string quotedName(const std::string& gbkName);
// "create table NAME(COLUMNS)": a column without a declared type unless
// `types` gives it one (an empty type is none).
std::string tableDeclaration(const std::string& name, const std::vector<std::string>& columns,
                             const std::vector<std::string>& types = {});

// The in-memory copy a loader fills.
class MemoryTables {
 public:
  MemoryTables();
  // Adds a table of the given columns (GBK names), typed as tableDeclaration
  // types them; false when SQLite refuses it.
  bool addTable(const std::string& name, const std::vector<std::string>& columns,
                const std::vector<std::string>& types = {});
  // Adds one row to the table added last; missing values are Null.
  bool addRow(const std::vector<DbValue>& row);
  sqlite3* handle() const { return database_.get(); }
  const std::string& error() const { return error_; }

 private:
  struct Closer {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
  };
  struct Finaliser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  bool fail();
  std::unique_ptr<sqlite3, Closer> database_;
  std::unique_ptr<sqlite3_stmt, Finaliser> insert_;
  std::size_t columns_ = 0;
  std::string error_;
};

class MemoryStoreBackend : public DbBackend {
 public:
  bool open(const ConnectionAttributes& attributes) final;
  bool isOpen() const final { return tables_ != nullptr; }
  void close() final { tables_.reset(); }
  std::unique_ptr<DbCursor> query(std::string_view statement) final;
  std::vector<std::string> listTables(bool includeSystemTables) final;
  std::string lastError() const final { return error_; }

 protected:
  // Reads the store the attributes name into `tables`; false, with `error`
  // set, when it cannot be read.
  virtual bool load(const ConnectionAttributes& attributes, MemoryTables& tables, std::string& error) = 0;
  // Why the store's own tables refused a value the last statement read (a
  // reason of the program, GBK), emptied as it is taken; "" when none did.
  virtual std::string takeReadRefusal() { return {}; }
  // The value of a floating column the store declared a type of its own for
  // (StoreRealWriter), with the text the store's own program writes for it.
  virtual std::optional<DbValue> storeReal(std::string_view declaredType, double number) const;

 private:
  std::unique_ptr<MemoryTables> tables_;
  std::string error_;
};

}  // namespace qb::data::db
