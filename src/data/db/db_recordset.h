#pragma once
// The rows of one statement over a DbConnection, read field by field. The
// record set keeps its connection's backend alive while it is open.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/db/db_connection.h"

namespace qb::data::db {

class DbRecordset {
 public:
  // Binds the record set to an open connection; false when it is not open.
  bool setConnection(const DbConnection& connection);
  // Runs a statement that only reads; true when its rows are there. The
  // cursor stands on the first row.
  bool open(std::string_view statement);
  bool close();
  bool isOpen() const { return cursor_ != nullptr; }

  bool moveFirst() { return move(0); }
  bool moveNext();
  bool movePrevious();
  // Moves to row count + 1, counted from the first row (move(0) lands on it).
  bool move(std::int64_t count);
  bool isEof() const;
  bool isBof() const;
  std::int64_t recordCount() const { return cursor_ ? cursor_->rowCount() : 0; }

  int fieldCount() const { return cursor_ ? cursor_->fieldCount() : 0; }
  std::string fieldName(int index) const { return cursor_ ? cursor_->fieldName(index) : std::string(); }
  DbValue value(int index) const { return cursor_ ? cursor_->value(index) : DbValue::null(); }
  // The conversions of db_value.h applied to field `index` of the current row.
  std::string fieldText(int index) const { return db::fieldText(value(index)); }
  double fieldDouble(int index) const { return db::fieldDouble(value(index)); }
  std::int32_t fieldNumber(int index) const { return db::fieldWholeNumber(value(index)); }

  std::string lastErrorText() const { return error_; }

 private:
  std::shared_ptr<DbBackend> backend_;
  std::unique_ptr<DbCursor> cursor_;
  std::string error_;
};

}  // namespace qb::data::db
