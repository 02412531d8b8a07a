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
    default:
      return editor.sendToBack();
  }
}

}  // namespace

bool somethingSelected() {
  const document::LabelDocument& doc = labelDocument();
  if (doc.currentObject != 0)
    return doc.currentObject > 0 && doc.currentObject <= std::int32_t(doc.objectList.size());
  return !doc.selection.empty() && editor::selectionValid(doc);
}

bool selectionUnlocked() {
  const document::LabelDocument& doc = labelDocument();
  if (doc.currentObject != 0)
    return doc.currentObject > 0 && doc.currentObject <= std::int32_t(doc.objectList.size()) &&
           doc.objectList[size_t(doc.currentObject - 1)].locked == 0;
  return !doc.selection.empty() && editor::selectionValid(doc) && !editor::selectionHasLocked(doc);
}

// The snapshot follows only a change.
void layerOrderCommand(int which) {
  if (changeLayerOrder(programDesigner().editor(), which) == 1) takeFrameSnapshot();
}

void pointerToolAfterCommand() {
  render::EditingState& e = programDesigner().editor().editing();
  if (e.toolMode == render::kDrawingMode) e.toolMode = render::kPointerMode;
  e.chosenTool = render::kPointerTool;
}

void registerEditorCommands() {
  const RoomCommands<Room::editing> room;
  room.add(Command::bringForward, [] { layerOrderCommand(0); });
  room.add(Command::sendBackward, [] { layerOrderCommand(1); });
  room.add(Command::bringToFront, [] { layerOrderCommand(2); });
  room.add(Command::sendToBack, [] { layerOrderCommand(3); });
  // A locked object keeps its layer: the order wants a selection with
  // nothing locked in it.
  room.setActsNow({Command::bringForward, Command::sendBackward, Command::bringToFront, Command::sendToBack},
                  selectionUnlocked);
}

}  // namespace qb::app
