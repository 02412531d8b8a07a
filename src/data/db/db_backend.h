#pragma once
// The interface every database backend offers the connection and record-set
// wrappers: one backend per kind of data source, opened read-only from the
// kind's connection text, answering one statement at a time with a result
// that can be positioned on any row. A kind joins by implementing DbBackend
// and adding its row to the backend table (backend_table.cpp).

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/connection_attributes.h"
#include "data/db/db_value.h"

namespace qb::data::db {

// A statement's result with a current row.
class DbCursor {
 public:
  virtual ~DbCursor() = default;
  virtual int fieldCount() const = 0;
  virtual std::string fieldName(int index) const = 0;  // GBK; "" outside the fields
  // Rows of the result; the cursor starts on row 0.
  virtual std::int64_t rowCount() const = 0;
  // Puts the cursor on row `row` (from 0); false, with the cursor past the
  // end (or before the start for a negative row), when there is no such row.
  virtual bool seek(std::int64_t row) = 0;
  virtual std::int64_t position() const = 0;
  // One row on or back. A result that fetches its rows one at a time has a
  // cheaper step than a seek; one held whole seeks.
  virtual bool next() { return seek(position() + 1); }
  virtual bool previous() { return seek(position() - 1); }
  // A value of the current row; Null outside the fields or the rows.
  virtual DbValue value(int index) const = 0;
};

// The memory a row of values takes once it is held: the values, their texts
// beyond what a string keeps in place, and the allocations that hold them.
// The result ceiling counts this, so that a result of many small values is
// stopped at the memory it takes and not at its bytes alone.
std::int64_t heldBytes(const std::vector<DbValue>& row);

// A result held whole in memory: what the backends of this program build.
// Its rows sit in blocks that never move, so that growing the result never
// holds two copies of it, each row packed (packed_values.h): a result of
// a hundred thousand rows of small values costs their bytes and a few
// more, and the row the cursor stands on is unpacked once.
class ResultRows final : public DbCursor {
 public:
  explicit ResultRows(std::vector<std::string> fieldNames) : names_(std::move(fieldNames)) {}
  void addRow(const std::vector<DbValue>& row);

  int fieldCount() const override { return static_cast<int>(names_.size()); }
  std::string fieldName(int index) const override;
  std::int64_t rowCount() const override { return static_cast<std::int64_t>(rows_.size()); }
  bool seek(std::int64_t row) override;
  std::int64_t position() const override { return position_; }
  DbValue value(int index) const override;

 private:
  std::vector<std::string> names_;
  std::deque<std::string> rows_;
  std::int64_t position_ = 0;
  // The values of row `position_`, unpacked when the cursor moved there.
  std::vector<DbValue> current_;
};

class DbBackend {
 public:
  virtual ~DbBackend() = default;
  // Connects read-only; false when the store does not open.
  virtual bool open(const ConnectionAttributes& attributes) = 0;
  virtual bool isOpen() const = 0;
  virtual void close() = 0;
  // Runs one statement (GBK) that only reads and returns its whole result;
  // null when the engine refuses or fails it (lastError says why).
  virtual std::unique_ptr<DbCursor> query(std::string_view statement) = 0;
  // The store's table names (GBK), views never among them.
  virtual std::vector<std::string> listTables(bool includeSystemTables) = 0;
  // The same, or nothing when the store could not list them (a listing
  // that failed is not an empty store).
  virtual std::optional<std::vector<std::string>> tableListing(bool includeSystemTables) {
    return listTables(includeSystemTables);
  }
  // The name the engine behind the connection gives itself, as ODBC's DBMS
  // name reports it ("MySQL", "MariaDB", "Microsoft SQL Server", "SQLite");
  // "" when the backend does not say.
  virtual std::string engineName() const { return {}; }
  // The engine's last message; never holds a password.
  virtual std::string lastError() const = 0;
};

}  // namespace qb::data::db
