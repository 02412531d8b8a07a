#include "data/db/xls_records.h"

namespace qb::data::db {

std::uint32_t biffU32(std::string_view bytes, std::size_t at) {
  if (at + 4 > bytes.size()) return 0xFFFFFFFF;
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

std::uint16_t biffU16(std::string_view bytes, std::size_t at) {
  if (at + 2 > bytes.size()) return 0;
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
}

bool isBofRecord(std::uint16_t type) {
  return type == 0x0809 || type == 0x0409 || type == 0x0209 || type == 0x0009;
}

void forEachBiffRecord(std::string_view stream, const std::function<void(const BiffRecord&)>& visit) {
  for (std::size_t at = 0; at + 4 <= stream.size();) {
    const std::uint16_t type = biffU16(stream, at), length = biffU16(stream, at + 2);
    const std::string_view record = stream.substr(at + 4, length);
    if (record.size() < length) break;
    visit({type, record, at});
    at += 4 + length;
  }
}

}  // namespace qb::data::db
