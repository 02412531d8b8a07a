#include "data/object_content.h"

#include "document/content_modes.h"

namespace qb::data {

using document::ObjectType;

namespace {

template <typename Mode>
constexpr std::int32_t code(Mode mode) {
  return static_cast<std::int32_t>(mode);
}

}  // namespace

bool isCombinedObject(const document::LabelObject& o) {
  if (isObjectType(o, ObjectType::Text))
    return o.text().contentMode == code(document::TextContentMode::Combined);
  if (isObjectType(o, ObjectType::Barcode))
    return o.barcode().contentMode == code(document::BarcodeContentMode::Combined);
  if (isObjectType(o, ObjectType::Code2D))
    return o.code2d().contentMode == code(document::Code2DContentMode::Combined);
  return false;
}

bool isSerialObject(const document::LabelObject& o) {
  if (isObjectType(o, ObjectType::Text))
    return o.text().contentMode == code(document::TextContentMode::Serial);
  if (isObjectType(o, ObjectType::Barcode))
    return o.barcode().contentMode == code(document::BarcodeContentMode::Serial);
  if (isObjectType(o, ObjectType::Code2D))
    return o.code2d().contentMode == code(document::Code2DContentMode::Serial);
  return false;
}

const document::CombinedElementList* combinedList(const document::LabelObject& o) {
  if (isObjectType(o, ObjectType::Text)) return &o.text().combinedElements;
  if (isObjectType(o, ObjectType::Barcode)) return &o.barcode().combinedElements;
  if (isObjectType(o, ObjectType::Code2D)) return &o.code2d().combinedElements;
  return nullptr;
}

document::CombinedElementList* combinedList(document::LabelObject& o) {
  return const_cast<document::CombinedElementList*>(
      combinedList(static_cast<const document::LabelObject&>(o)));
}

document::SerialSettings* serialSettings(document::LabelObject& o) {
  if (isObjectType(o, ObjectType::Text)) return &o.text().serial;
  if (isObjectType(o, ObjectType::Barcode)) return &o.barcode().serial;
  if (isObjectType(o, ObjectType::Code2D)) return &o.code2d().serial;
  return nullptr;
}

const std::string* serialStartText(const document::LabelObject& o) {
  if (isObjectType(o, ObjectType::Text)) return &o.text().text;
  if (isObjectType(o, ObjectType::Barcode)) return &o.barcode().data;
  if (isObjectType(o, ObjectType::Code2D)) return &o.code2d().data;
  return nullptr;
}

void makeFixedContent(document::LabelObject& o) {
  if (isObjectType(o, ObjectType::Text)) o.text().contentMode = 0;
  if (isObjectType(o, ObjectType::Barcode)) o.barcode().contentMode = 0;
  if (isObjectType(o, ObjectType::Code2D)) o.code2d().contentMode = 0;
  if (document::CombinedElementList* list = combinedList(o)) list->clear();
}

}  // namespace qb::data
