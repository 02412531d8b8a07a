#include "data/db/db_backend.h"
#include "data/db/packed_values.h"

namespace qb::data::db {

namespace {

// What the allocator keeps beside every block it hands out.
constexpr std::int64_t kAllocationOverhead = 16;

// Texts up to this length sit inside the string itself.
const std::size_t kInPlaceText = std::string().capacity();

}  // namespace

std::int64_t heldBytes(const std::vector<DbValue>& row) {
  auto bytes = static_cast<std::int64_t>(sizeof(std::string) + kAllocationOverhead);
  std::size_t packed = 0;
  for (const DbValue& value : row) packed += packedSize(value);
  if (packed > kInPlaceText) bytes += static_cast<std::int64_t>(packed) + 1 + kAllocationOverhead;
  return bytes;
}

void ResultRows::addRow(const std::vector<DbValue>& row) {
  std::string packed;
  std::size_t size = 0;
  for (const DbValue& value : row) size += packedSize(value);
  packed.reserve(size);
  for (const DbValue& value : row) appendPackedValue(packed, value);
  rows_.push_back(std::move(packed));
  // The row stood on may be this one: it is read again.
  if (position_ == rowCount() - 1) seek(position_);
}

std::string ResultRows::fieldName(int index) const {
  return index >= 0 && index < fieldCount() ? names_[static_cast<std::size_t>(index)] : std::string();
}

bool ResultRows::seek(std::int64_t row) {
  current_.clear();
  if (row < 0) {
    position_ = -1;
    return false;
  }
  position_ = row < rowCount() ? row : rowCount();
  if (row >= rowCount()) return false;
  const std::string& packed = rows_[static_cast<std::size_t>(position_)];
  for (std::size_t at = 0; at < packed.size();) current_.push_back(unpackValue(packed, at));
  return true;
}

DbValue ResultRows::value(int index) const {
  return index >= 0 && index < static_cast<int>(current_.size()) ? current_[static_cast<std::size_t>(index)]
                                                                 : DbValue::null();
}

}  // namespace qb::data::db
