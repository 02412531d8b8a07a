#include "data/db/db_backend.h"

namespace qb::data::db {

namespace {

// What the allocator keeps beside every block it hands out.
constexpr std::int64_t kAllocationOverhead = 16;

// Texts up to this length sit inside the string itself.
const std::size_t kInPlaceText = std::string().capacity();

}  // namespace

std::int64_t heldBytes(const std::vector<DbValue>& row) {
  auto bytes = static_cast<std::int64_t>(sizeof(std::vector<DbValue>) + kAllocationOverhead +
                                         row.capacity() * sizeof(DbValue));
  for (const DbValue& value : row)
    if (value.text.capacity() > kInPlaceText)
      bytes += static_cast<std::int64_t>(value.text.capacity()) + 1 + kAllocationOverhead;
  return bytes;
}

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
