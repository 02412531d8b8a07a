#pragma once
// Where a label object's content text comes from when a label is drawn.

#include "document/label_object.h"

namespace qb::render {

// Texts, linear barcodes and two-dimensional codes show the label's
// computed text for the object.
bool takesLabelText(document::ObjectType objectType);
// A picture from a data-source field and a paragraph bound to one take the
// data row's value.
bool takesRowText(const document::LabelObject& object);

}  // namespace qb::render
