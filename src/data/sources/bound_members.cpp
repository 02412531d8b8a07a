#include "data/sources/bound_members.h"

namespace qb::data {

using document::ObjectType;

namespace {

BoundMembers bindingOf(document::SourceBinding& binding, std::int32_t& mode) {
  return {&mode, 1, 0, &binding.sourceName, &binding.fieldName, &binding.fieldNumber};
}

}  // namespace

BoundMembers boundMembers(document::LabelObject& object) {
  switch (object.objectType()) {
    case ObjectType::Code2D:
      return bindingOf(object.code2d().source, object.code2d().contentMode);
    case ObjectType::Barcode:
      return bindingOf(object.barcode().source, object.barcode().contentMode);
    case ObjectType::Picture:  // a picture without a field shows the picture it holds
      return {&object.picture().sourceKind, 3, 2, &object.picture().sourceName, &object.picture().fieldName,
              &object.picture().fieldNumber};
    case ObjectType::Paragraph:
      return bindingOf(object.paragraph().source, object.paragraph().contentMode);
    case ObjectType::Text:
      return bindingOf(object.text().source, object.text().contentMode);
    default:
      return {};
  }
}

}  // namespace qb::data
