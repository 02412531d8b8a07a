#pragma once
// The editing commands of the menus, as the frame runs them: the canvas
// editor's operation first, then the undo snapshot when it changed the
// document, then the views. The canvas editor fills EditorHooks when it is
// built and calls installEditorHooks; until then these entries stay disabled.
#include <functional>

namespace qb::app {

struct EditorHooks {
  // Operations answering 1 when they changed the document.
  std::function<int()> selectAll;
  std::function<int()> invertSelection;
  std::function<int(int kind)> selectByKind;
  std::function<int()> bringForward, sendBackward, bringToFront, sendToBack;
  std::function<void()> clearClipboard;
  // The views and the history.
  std::function<void()> takeSnapshot;
  std::function<void()> resetToolToPointer;
  std::function<void()> showPositionReadout;
  std::function<void()> showSelectionInPanel;
  std::function<void()> showUndoRedoDisabled;
  std::function<void()> restartHistory;
};

EditorHooks& editorHooks();
// The label's current object, or a multi-selection: what the object and
// layer entries act on (grey while nothing is selected).
bool somethingSelected();
// The current object, or a multi-selection, with nothing locked in it: what
// cut, copy and the moving entries act on.
bool selectionUnlocked();
// The history slots the editor left empty, filled with the undo history's own.
void fillHistoryHooks(EditorHooks& hooks);
// Stores the hooks and registers the commands that have one.
void installEditorHooks(const EditorHooks& hooks);

void selectAllCommand();
void invertSelectionCommand();
void selectByKindCommand(int kind);
// 上移一层 and the other layer-order entries: 0 forward, 1 backward, 2 front, 3 back.
void layerOrderCommand(int which);

}  // namespace qb::app
