#include "render/object_text_source.h"

#include "document/content_modes.h"

namespace qb::render {

using document::ObjectType;

bool takesLabelText(document::ObjectType objectType) {
  return objectType == ObjectType::Text || objectType == ObjectType::Barcode ||
         objectType == ObjectType::Code2D;
}

bool takesRowText(const document::LabelObject& object) {
  if (object.objectType() == ObjectType::Picture)
    return object.picture().sourceKind == static_cast<int>(document::PictureSourceKind::SourceField);
  if (object.objectType() == ObjectType::Paragraph)
    return object.paragraph().contentMode == static_cast<int>(document::ParagraphContentMode::SourceField);
  return false;
}

}  // namespace qb::render
