#pragma once
// The 编辑 and 图层 menus' commands on the selection as a whole, as the
// frame runs them on the canvas editor of the designer they are given: what
// the object and layer entries act on, the layer order, and the gesture
// state a command leaves.
namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

class Designer;

// The label's current object, or a multi-selection: what the object and
// layer entries act on (grey while nothing is selected).
bool somethingSelected(const document::LabelDocument& doc);
// The current object, or a multi-selection, with nothing locked in it: what
// cut, copy and the moving entries act on.
bool selectionUnlocked(const document::LabelDocument& doc);

// 上移一层 and the other layer-order entries: 0 forward, 1 backward, 2 front,
// 3 back; one undo snapshot after a change.
void layerOrderCommand(Designer& designer, int which);
// After a selection or an edit from the menus, the canvas's gesture state is
// on the pointer again (the drawing tool a drawing left chosen goes).
void pointerToolAfterCommand(Designer& designer);

// Registers the layer-order entries.
void registerEditorCommands(Designer& designer);

}  // namespace qb::app
