#include "document/bound_source.h"

#include "document/content_modes.h"

namespace qb::document {

namespace {

template <typename Mode>
bool inMode(std::int32_t mode, Mode fieldMode) {
  return mode == static_cast<std::int32_t>(fieldMode);
}

}  // namespace

bool takesFieldContent(const LabelObject& object) {
  return boundSourceName(const_cast<LabelObject&>(object)) != nullptr;
}

std::string* boundSourceName(LabelObject& object) {
  switch (object.objectType()) {
    case ObjectType::Text:
      return inMode(object.text().contentMode, TextContentMode::SourceField)
                 ? &object.text().source.sourceName
                 : nullptr;
    case ObjectType::Barcode:
      return inMode(object.barcode().contentMode, BarcodeContentMode::SourceField)
                 ? &object.barcode().source.sourceName
                 : nullptr;
    case ObjectType::Code2D:
      return inMode(object.code2d().contentMode, Code2DContentMode::SourceField)
                 ? &object.code2d().source.sourceName
                 : nullptr;
    case ObjectType::Paragraph:
      return inMode(object.paragraph().contentMode, ParagraphContentMode::SourceField)
                 ? &object.paragraph().source.sourceName
                 : nullptr;
    case ObjectType::Picture:
      return inMode(object.picture().sourceKind, PictureSourceKind::SourceField)
                 ? &object.picture().sourceName
                 : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace qb::document
