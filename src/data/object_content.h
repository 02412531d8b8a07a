#pragma once
// Where the content settings of the three content-bearing object types
// (text, linear barcode, two-dimensional code) sit in an object record.

#include <cstdint>

#include "document/label_object.h"

namespace qb::data {

inline bool isObjectType(const document::LabelObject& object, document::ObjectType type) {
  return object.objectType() == type;
}

// True for a text object in content mode 6 or a barcode or two-dimensional
// code in content mode 4.
bool isCombinedObject(const document::LabelObject& object);

// True for a text object in content mode 2 or a barcode or two-dimensional
// code in content mode 2.
bool isSerialObject(const document::LabelObject& object);

// The combined-data list of the object's own type (null for other types).
const document::CombinedElementList* combinedList(const document::LabelObject& object);
document::CombinedElementList* combinedList(document::LabelObject& object);

// The serial settings of the object's own type (null for other types).
document::SerialSettings* serialSettings(document::LabelObject& object);

// The start text of the object's serial: its text or its data.
const std::string* serialStartText(const document::LabelObject& object);

// Back to fixed content with an empty combined-data list.
void makeFixedContent(document::LabelObject& object);

}  // namespace qb::data
