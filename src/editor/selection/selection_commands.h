#pragma once
// The selection commands of the Edit menu: select all, invert the
// selection and select by kind, and the reset every selection change
// starts from. Each keeps the selection model: the current object or a
// list of several, never both, and every index in the object list.
#include "editor/selection/selection_views.h"

namespace qb::editor {

// SelectionKind values beside the object types 1 to 14.
inline constexpr int kHiddenObjects = 1001;
inline constexpr int kLockedObjects = 1002;

// currentObject 0, selection empty, redraw without marks.
void clearSelection(SelectionContext& context);
// 1 when the command ran (also when nothing was eligible), 0 when refused.
int selectAll(SelectionContext& context);
int invertSelection(SelectionContext& context);
// 1 when at least one object was selected.
int selectByKind(SelectionContext& context, int kind);

// The current object alone when a list is left with one entry, the combo
// showing its display name.
void collapseSingleSelection(SelectionContext& context);

}  // namespace qb::editor
