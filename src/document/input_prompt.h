#pragma once
// Which objects are typed in at print time: a text, barcode, paragraph or
// two-dimensional code in its kind's input-at-print content mode. The
// print run asks their values; the preview marks them.

#include "document/label_object.h"

namespace qb::document {

// The object's prompt record when it takes input at print time, else null.
const InputPromptSettings* inputPromptOf(const LabelObject& object);
InputPromptSettings* inputPromptOf(LabelObject& object);

}  // namespace qb::document
