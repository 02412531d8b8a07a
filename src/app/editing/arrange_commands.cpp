#include "app/editing/arrange_commands.h"

#include <map>

#include "app/editing/editor_commands.h"
#include "app/editing/object_commands.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/label_history.h"
#include "app/frame/room_commands.h"
#include "app/frame/services.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "render/canvas/cursor_codes.h"

namespace qb::app {
namespace {

using Operation = int (*)(editor::CanvasEditor&);

// The align toolbar's codes and the operation each runs.
const std::map<int, Operation>& alignOperations() {
  using E = editor::CanvasEditor;
  static const std::map<int, Operation> table = {
      {align_code::kLeft, [](E& e) { return e.alignLeft(); }},
      {align_code::kRight, [](E& e) { return e.alignRight(); }},
      {align_code::kTop, [](E& e) { return e.alignTop(); }},
      {align_code::kBottom, [](E& e) { return e.alignBottom(); }},
      {align_code::kPageHorizontalCentre, [](E& e) { return e.centreOnPageHorizontally(); }},
      {align_code::kPageVerticalCentre, [](E& e) { return e.centreOnPageVertically(); }},
      {align_code::kVerticalMiddle, [](E& e) { return e.centreVerticallyOnReference(); }},
      {align_code::kHorizontalMiddle, [](E& e) { return e.centreHorizontallyOnReference(); }},
      {align_code::kDistributeHorizontally, [](E& e) { return e.distributeHorizontally(); }},
      {align_code::kDistributeVertically, [](E& e) { return e.distributeVertically(); }},
      {align_code::kSameWidth, [](E& e) { return e.makeSameWidth(); }},
      {align_code::kSameHeight, [](E& e) { return e.makeSameHeight(); }},
      {align_code::kSameSize, [](E& e) { return e.makeSameSize(); }},
      {align_code::kBringForward, [](E& e) { return e.bringForward(); }},
      {align_code::kSendBackward, [](E& e) { return e.sendBackward(); }},
      {align_code::kBringToFront, [](E& e) { return e.bringToFront(); }},
      {align_code::kSendToBack, [](E& e) { return e.sendToBack(); }},
      {align_code::kShow, [](E& e) { return e.showSelection(); }},
      {align_code::kHide, [](E& e) { return e.hideSelection(); }},
      {align_code::kLock, [](E& e) { return e.lockSelection(); }},
      {align_code::kUnlock, [](E& e) { return e.unlockSelection(); }},
      {align_code::kLockWithPassword, [](E& e) { return e.lockSelectionWithPassword(); }},
      {align_code::kNotPrinted, [](E& e) { return e.setNonPrinting(1); }},
      {align_code::kPrinted, [](E& e) { return e.setNonPrinting(0); }},
      {align_code::kPageLeft, [](E& e) { return e.alignToPageLeft(); }},
      {align_code::kPageRight, [](E& e) { return e.alignToPageRight(); }},
      {align_code::kPageTop, [](E& e) { return e.alignToPageTop(); }},
      {align_code::kPageBottom, [](E& e) { return e.alignToPageBottom(); }},
  };
  return table;
}

bool canvasReady(Designer& designer) {
  FrameWindow* w = designer.frameWindow();
  return w && w->canvasEnabled() && designer.editor().attached();
}

// The align buttons that do what a menu entry does: the entry's command
// decides for both whether they can act.
const std::map<int, Command>& buttonsOfMenuCommands() {
  static const std::map<int, Command> table = {
      {align_code::kBringForward, Command::bringForward},
      {align_code::kSendBackward, Command::sendBackward},
      {align_code::kBringToFront, Command::bringToFront},
      {align_code::kSendToBack, Command::sendToBack},
      {align_code::kShow, Command::runShowCommand},
      {align_code::kHide, Command::hideSelection},
      {align_code::kLock, Command::lockSelection},
      {align_code::kUnlock, Command::unlockSelection},
      {align_code::kLockWithPassword, Command::lockSelectionWithPassword},
      {align_code::kNotPrinted, Command::setNonPrinting},
      {align_code::kPrinted, Command::setNonPrinting},
  };
  return table;
}

// The smallest multi-selection each operation on a reference object takes
// (the last one selected is the reference; distributing needs two ends and
// one between).
const std::map<int, size_t>& multiSelectionNeeded() {
  static const std::map<int, size_t> table = {
      {align_code::kLeft, 2},
      {align_code::kRight, 2},
      {align_code::kTop, 2},
      {align_code::kBottom, 2},
      {align_code::kVerticalMiddle, 2},
      {align_code::kHorizontalMiddle, 2},
      {align_code::kSameWidth, 2},
      {align_code::kSameHeight, 2},
      {align_code::kSameSize, 2},
      {align_code::kDistributeHorizontally, 3},
      {align_code::kDistributeVertically, 3},
  };
  return table;
}

// Whether the align button of the code would change anything now: a locked
// object anywhere in the selection refuses every move.
bool alignActsNow(Designer& designer, int code) {
  if (!canvasReady(designer)) return false;
  if (code == align_code::kAreaCentre) return true;
  if (const auto it = buttonsOfMenuCommands().find(code); it != buttonsOfMenuCommands().end())
    return commands().actsNow(it->second);
  const document::LabelDocument& doc = designer.document();
  if (const auto it = multiSelectionNeeded().find(code); it != multiSelectionNeeded().end())
    return doc.selection.size() >= it->second && selectionUnlocked(doc);
  // On the page: the selection, or with nothing selected the selected guide line.
  const bool nothingSelected = doc.currentObject == 0 && doc.selection.empty();
  return selectionUnlocked(doc) || (nothingSelected && designer.editor().editing().selectedGuide != 0);
}

void setCanvasCursor(Designer& designer, int code) {
  designer.editor().documentViews().pointerShapeChanged(code);
}

}  // namespace

void runAlignToolbarCommand(Designer& designer, int code) {
  if (!canvasReady(designer)) return;
  editor::CanvasEditor& editor = designer.editor();
  render::EditingState& editing = editor.editing();
  if (editing.toolMode == render::kAreaCentreMode) editing.toolMode = render::kPointerMode;
  const auto it = alignOperations().find(code);
  const int changed = it == alignOperations().end() ? 0 : it->second(editor);
  showPositionReadout(designer);
  if (changed == 1) takeFrameSnapshot();
}

void startAreaCentrePick(Designer& designer) {
  if (!canvasReady(designer)) return;
  designer.editor().editing().toolMode = render::kAreaCentreMode;
  setCanvasCursor(designer, render::kDrawingCursor);
}

void centreInDraggedArea(Designer& designer) {
  editor::CanvasEditor& editor = designer.editor();
  if (!editor.attached()) return;
  const render::EditingState& e = editor.editing();
  editor.centreInDraggedArea(e.pressPoint.x, e.pressPoint.y, e.mousePoint.x, e.mousePoint.y);
}

void registerArrangeCommands(Designer& designer) {
  const RoomCommands<Room::editing> room;
  room.add(Command::runAlignToolbarCommand,
           [&designer](int code) { runAlignToolbarCommand(designer, code); });
  room.setActsNowByArgument(Command::runAlignToolbarCommand,
                            [&designer](int code) { return alignActsNow(designer, code); });
  room.add(Command::areaCentreMode, [&designer] { startAreaCentrePick(designer); });
  services().applyPaletteColour = [&designer](std::optional<std::int32_t> first,
                                              std::optional<std::int32_t> second) {
    if (designer.editor().attached()) designer.editor().applyPaletteColour(first, second);
  };
}

}  // namespace qb::app
