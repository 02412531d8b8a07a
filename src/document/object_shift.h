#pragma once
// Moving an object's geometry by an offset: its two corners, and with them
// a curve's control points or a polygon's vertices, which are held in the
// same coordinates.

#include "document/label_object.h"

namespace qb::document {

// Every sum formed in double precision and stored as a float.
void shiftObjectPoints(LabelObject& object, double dx, double dy);

}  // namespace qb::document
