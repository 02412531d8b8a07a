#include "data/db/db_backend.h"

namespace qb::data::db {

std::string ResultRows::fieldName(int index) const {
  return index >= 0 && index < fieldCount() ? names_[static_cast<std::size_t>(index)] : std::string();
}

bool ResultRows::seek(std::int64_t row) {
  if (row < 0) {
    position_ = -1;
    return false;
  }
  position_ = row < rowCount() ? row : rowCount();
  return row < rowCount();
}

DbValue ResultRows::value(int index) const {
  if (position_ < 0 || position_ >= rowCount()) return DbValue::null();
  const auto& row = rows_[static_cast<std::size_t>(position_)];
  return index >= 0 && index < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(index)]
                                                            : DbValue::null();
}

}  // namespace qb::data::db
