#pragma once
// Click selection: the object a press on the design canvas lands on, the
// topmost first. A plain press selects it (or keeps a multi-selection it
// belongs to), Shift adds it to the multi-selection or takes it out, and a
// press on empty canvas with the pointer clears the selection and shows
// the label page.
#include <cstdint>

#include "editor/selection/selection_views.h"

namespace qb::editor {

// The topmost object (from 1) at the document point, or 0.
int objectAtPoint(const document::LabelDocument& doc, const ViewTransform& view, IntPoint point);

// 1 when the press is on the centre mark or lands on an object, 0 when it
// lands on none. x, y in pixels; only the Shift bit of keyState is read.
int selectAtPoint(SelectionContext& context, std::int32_t x, std::int32_t y, int keyState);

// 图层组合框 and the property tabs in line with the selection.
void syncObjectComboToSelection(SelectionContext& context);

}  // namespace qb::editor
