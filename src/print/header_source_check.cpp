#include "print/header_source_check.h"

#include "data/run/field_fetch.h"

namespace qb::print {
namespace {

using document::ObjectType;

// Whether the object's content is one field of a data source.
bool takesSourceContent(const document::LabelObject& object) {
  switch (static_cast<ObjectType>(object.objectType)) {
    case ObjectType::Text:
      return object.text.contentMode == 1;
    case ObjectType::Barcode:
      return object.barcode.contentMode == 1;
    case ObjectType::Code2D:
      return object.code2d.contentMode == 1;
    case ObjectType::Paragraph:
      return object.paragraph.contentMode == 1;
    case ObjectType::Picture:
      return object.picture.sourceKind == static_cast<std::int32_t>(document::PictureSourceKind::SourceField);
    default:
      return false;
  }
}

std::string sourceOf(const document::LabelDocument& document, int index) {
  if (!takesSourceContent(document.objectList[static_cast<size_t>(index - 1)].object)) return {};
  return data::objectBinding(document, index).sourceName;
}

int firstObjectNamed(const document::LabelDocument& document, const std::string& name) {
  const int count = static_cast<int>(document.objectList.size());
  for (int i = 1; i <= count; ++i)
    if (document.objectList[static_cast<size_t>(i - 1)].name == name) return i;
  return 0;
}

}  // namespace

std::string headerSourceName(const document::LabelDocument& document, const std::string& name) {
  const int header = firstObjectNamed(document, name);
  return header == 0 ? std::string() : sourceOf(document, header);
}

bool checkHeaderSourceNotShared(const document::LabelDocument& document, const std::string& name) {
  const int count = static_cast<int>(document.objectList.size());
  const int header = firstObjectNamed(document, name);
  // An object that reads no source shares none.
  const std::string source = header == 0 ? std::string() : sourceOf(document, header);
  if (source.empty()) return true;
  for (int i = 1; i <= count; ++i)
    if (i != header && sourceOf(document, i) == source) return false;
  return true;
}

}  // namespace qb::print
