/*
 * Answers whether the label's selection can be acted on, and carries out the four layer moves,
 * which share one integer code. Registration ties each menu command to its code; when run, the
 * code picks the canvas editor's operation. The four commands also get the unlocked-selection
 * test, evaluated on the designer's document each time the registry asks.
 */
#include "app/editing/editor_commands.h"

#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/frame/room_commands.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/geometry/align_geometry.h"
#include "render/canvas/editing_state.h"

namespace qb::app {
namespace {

int changeLayerOrder(editor::CanvasEditor& editor, int which) {
  switch (which) {
    case 0:
      return editor.bringForward();
    case 1:
      return editor.sendBackward();
    case 2:
      return editor.bringToFront();
    // Every code other than 0, 1 and 2 lands here, so 3 sends to the back and so would 7.
    default:
      return editor.sendToBack();
  }
}

}  // namespace

bool somethingSelected(const document::LabelDocument& doc) {
  // A nonzero currentObject is a position counted from 1 and decides alone: with 3 objects, 3
  // gives true, while 4 or -1 gives false without a look at the multi-selection.
  if (doc.currentObject != 0)
    return doc.currentObject > 0 && doc.currentObject <= std::int32_t(doc.objectList.size());
  return !doc.selection.empty() && editor::selectionValid(doc);
}

bool selectionUnlocked(const document::LabelDocument& doc) {
  // The range test must stay ahead of the index: position 2 reads objectList[1], and && stops
  // before a position outside the list is used.
  if (doc.currentObject != 0)
    return doc.currentObject > 0 && doc.currentObject <= std::int32_t(doc.objectList.size()) &&
           doc.objectList[size_t(doc.currentObject - 1)].locked == 0;
  return !doc.selection.empty() && editor::selectionValid(doc) && !editor::selectionHasLocked(doc);
}

// The snapshot follows only a change.
void layerOrderCommand(Designer& designer, int which) {
  if (changeLayerOrder(designer.editor(), which) == 1) takeFrameSnapshot();
}

void pointerToolAfterCommand(Designer& designer) {
  render::EditingState& e = designer.editor().editing();
  // Only drawing mode is ended here; another mode stays as it is, while the chosen tool goes back
  // to the pointer in every case.
  if (e.toolMode == render::kDrawingMode) e.toolMode = render::kPointerMode;
  e.chosenTool = render::kPointerTool;
}

void registerEditorCommands(Designer& designer) {
  // The handlers hold the designer by reference, so it has to outlive their registration.
  const RoomCommands<Room::editing> room;
  room.add(Command::bringForward, [&designer] { layerOrderCommand(designer, 0); });
  room.add(Command::sendBackward, [&designer] { layerOrderCommand(designer, 1); });
  room.add(Command::bringToFront, [&designer] { layerOrderCommand(designer, 2); });
  room.add(Command::sendToBack, [&designer] { layerOrderCommand(designer, 3); });
  // A locked object keeps its layer: the order wants a selection with
  // nothing locked in it.
  room.setActsNow({Command::bringForward, Command::sendBackward, Command::bringToFront, Command::sendToBack},
                  [&designer] { return selectionUnlocked(designer.document()); });
}

}  // namespace qb::app
