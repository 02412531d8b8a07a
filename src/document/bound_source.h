#pragma once
// Which objects take their content from one field of a data source, and the
// data-source object their content names.

#include <string>

#include "document/label_object.h"

namespace qb::document {

// A text, linear barcode, two-dimensional code or paragraph in its
// data-source mode, or a picture read from a field.
bool takesFieldContent(const LabelObject& object);

// The name of the data-source object whose field the content is; null when
// the object's content is no field.
std::string* boundSourceName(LabelObject& object);

}  // namespace qb::document
