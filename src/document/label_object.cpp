#include "document/label_object.h"

#include <array>
#include <stdexcept>
#include <string>

namespace qb::document {

namespace {

template <std::size_t... Index>
constexpr auto freshRecordMakers(std::index_sequence<Index...>) {
  return std::array<KindRecord (*)(), sizeof...(Index)>{
      +[]() { return KindRecord(std::in_place_index<Index>); }...};
}

// A fresh record of each type code, at its index.
constexpr auto kFreshRecord = freshRecordMakers(std::make_index_sequence<std::variant_size_v<KindRecord>>{});

}  // namespace

void LabelObject::setKind(ObjectType type) {
  type_ = type;
  // A code no kind has is kept as read and holds no record.
  record_ = isKnownObjectType(type) ? kFreshRecord[static_cast<std::size_t>(typeCode(type))]() : KindRecord{};
}

void refuseForeignRecord(ObjectType held, ObjectType asked) {
  throw std::logic_error("an object of type " + std::to_string(typeCode(held)) + " has no record of type " +
                         std::to_string(typeCode(asked)));
}

}  // namespace qb::document
