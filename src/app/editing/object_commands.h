#pragma once
// The commands of the objects' state and deletion: 删除... of the Edit menu
// and the right-click menus (also the Delete key), and 隐藏, 可见, 锁定,
// 密码锁定, 解除锁定, 不打印 and 可打印 of the Layer menu and the pop-ups.
namespace qb::editor {
class CanvasEditor;
}

namespace qb::app {

class Designer;

// 删除...: deletes the selection; after a deletion the data-source lists
// and bindings follow, the canvas is redrawn, one undo snapshot is taken
// and the property pages and readouts show the label page.
void runDeleteCommand(Designer& designer);
// After objects left the label: the panel on the label page and the
// position readouts at "0.00 mm".
void showLabelPageReadouts(Designer& designer);
// The property pages and the object combo on what is selected: the one
// object's page, else the label page's.
void showSelectionInPanel(Designer& designer);
// The position readouts of the selection (every change of the selection
// ends here); the toolbar buttons that act on a selection follow it.
void showPositionReadout(Designer& designer);
// The panel's data-source choices and tree after objects came or went.
void refillDataSourceChoices(Designer& designer);
// A state-flag operation of the canvas editor; a change is recorded as one
// undo snapshot.
void runFlagCommand(Designer& designer, int (*operation)(editor::CanvasEditor&));

void registerObjectCommands(Designer& designer);

}  // namespace qb::app
