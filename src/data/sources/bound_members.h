#pragma once
// The members of an object that bind it to a data-source field: its content
// mode (or picture source), the mode that means "from a data source", the
// mode it falls back to without one, and the three binding values.

#include <cstdint>
#include <string>

#include "document/label_object.h"

namespace qb::data {

struct BoundMembers {
  std::int32_t* mode = nullptr;  // null: the object's type has no binding
  std::int32_t sourceMode = 1;
  std::int32_t plainMode = 0;
  std::string* sourceName = nullptr;
  std::string* fieldName = nullptr;
  std::int32_t* fieldNumber = nullptr;
};

// Text, paragraph, barcode, two-dimensional code and picture objects.
BoundMembers boundMembers(document::LabelObject& object);

}  // namespace qb::data
