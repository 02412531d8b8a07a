#pragma once
// setCurveBounds: an object's two points around its smoothed curve.
#include "document/label_object.h"

namespace qb::editor {

// The box of the curve the canvas draws from the object's control points at
// `roughness`; with two control points or fewer the points stay.
void setCurveBounds(document::LabelObject& object, int roughness);

}  // namespace qb::editor
