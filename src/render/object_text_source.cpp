#include "render/object_text_source.h"

#include "document/content_modes.h"

namespace qb::render {

using document::ObjectType;

bool takesLabelText(int objectType) {
  return objectType == document::typeCode(ObjectType::Text) ||
         objectType == document::typeCode(ObjectType::Barcode) ||
         objectType == document::typeCode(ObjectType::Code2D);
}

bool takesRowText(const document::LabelObject& object) {
  if (object.objectType == document::typeCode(ObjectType::Picture))
    return object.picture->sourceKind == static_cast<int>(document::PictureSourceKind::SourceField);
  if (object.objectType == document::typeCode(ObjectType::Paragraph))
    return object.paragraph->contentMode == static_cast<int>(document::ParagraphContentMode::SourceField);
  return false;
}

}  // namespace qb::render
