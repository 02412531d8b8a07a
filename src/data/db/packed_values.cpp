#include "data/db/packed_values.h"

#include <cstdint>
#include <cstring>

namespace qb::data::db {

namespace {

// The flags byte after the type.
constexpr unsigned char kNumericColumn = 1, kHasNumber = 2;

template <typename T>
void put(std::string& out, T value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
T taken(const std::string& bytes, std::size_t& at) {
  T value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  at += sizeof value;
  return value;
}

// A length in seven bits a byte, the last byte's top bit clear: one byte
// for a text of up to 127 bytes.
void putLength(std::string& out, std::uint64_t length) {
  for (; length >= 0x80; length >>= 7) out += static_cast<char>(0x80 | (length & 0x7F));
  out += static_cast<char>(length);
}

std::size_t lengthSize(std::uint64_t length) {
  std::size_t size = 1;
  for (; length >= 0x80; length >>= 7) ++size;
  return size;
}

std::uint64_t takenLength(const std::string& bytes, std::size_t& at) {
  std::uint64_t length = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(bytes[at++]);
    length |= std::uint64_t{byte & 0x7Fu} << shift;
    if ((byte & 0x80) == 0) return length;
  }
}

}  // namespace

std::size_t packedSize(const DbValue& value) {
  return 2 + (value.number != 0.0 ? sizeof(double) : 0) + lengthSize(value.text.size()) + value.text.size();
}

void appendPackedValue(std::string& out, const DbValue& value) {
  const bool number = value.number != 0.0;
  out += static_cast<char>(value.type);
  out += static_cast<char>((value.numericColumn ? kNumericColumn : 0) | (number ? kHasNumber : 0));
  if (number) put(out, value.number);
  putLength(out, value.text.size());
  out += value.text;
}

DbValue unpackValue(const std::string& bytes, std::size_t& at) {
  DbValue value;
  value.type = static_cast<DbType>(bytes[at]);
  const auto flags = static_cast<unsigned char>(bytes[at + 1]);
  at += 2;
  value.numericColumn = (flags & kNumericColumn) != 0;
  if ((flags & kHasNumber) != 0) value.number = taken<double>(bytes, at);
  const auto length = static_cast<std::size_t>(takenLength(bytes, at));
  value.text.assign(bytes, at, length);
  at += length;
  return value;
}

}  // namespace qb::data::db
