#include "app/editing/clipboard_commands.h"

#include "app/editing/editor_commands.h"
#include "app/editing/object_commands.h"
#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/label_history.h"
#include "app/frame/room_commands.h"
#include "app/frame/services.h"
#include "app/settings/editor_settings.h"
#include "data/sources/source_lists.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/geometry/align_geometry.h"

namespace qb::app {
namespace {

bool editingAllowed() {
  FrameWindow* w = currentFrameWindow();
  return w && w->canvasEnabled() && labelDocument().documentOpen != 0 &&
         programDesigner().editor().attached();
}

// The paste entries follow what the clipboard holds.
void showPasteState() { commands().availabilityChanged(); }

// Objects bound to a data source that is gone fall back to fixed content.
void repairBindingsAndRedraw() {
  data::repairSourceBindings(labelDocument());
  redrawDesignCanvas();
}

}  // namespace

void runCutCommand() {
  if (!editingAllowed() || programDesigner().editor().cutSelection() != 1) return;
  refillDataSourceChoices();
  repairBindingsAndRedraw();
  takeFrameSnapshot();
  pointerToolAfterCommand();
  showPasteState();
  programDesigner().editor().editing().hoverHandle = 0;
  showLabelPageReadouts();
  showSelectionInPanel();
}

void runCopyCommand() {
  if (!editingAllowed() || programDesigner().editor().copySelection() != 1) return;
  showPasteState();
  pointerToolAfterCommand();
}

void runPasteCommand() {
  if (!editingAllowed() || programDesigner().editor().pasteClipboard() != 1) return;
  repairBindingsAndRedraw();
  takeFrameSnapshot();
  showPositionReadout();
  pointerToolAfterCommand();
  showSelectionInPanel();
}

void runDuplicateCommand() {
  if (!editingAllowed()) return;
  editor::CanvasEditor& editor = programDesigner().editor();
  const document::LabelDocument& doc = labelDocument();
  const bool several = doc.currentObject == 0 && !doc.selection.empty();
  const int changed = several ? editor.duplicateSelection() : editor.duplicateSelectedObject();
  if (changed == 1) {
    refillDataSourceChoices();
    takeFrameSnapshot();
    if (!several) showPositionReadout();
  }
  pointerToolAfterCommand();
}

void copyAndPasteSelection() {
  const document::LabelDocument& doc = labelDocument();
  if (!editingAllowed() || (doc.currentObject == 0 && doc.selection.empty())) return;
  editor::CanvasEditor& editor = programDesigner().editor();
  // A refused copy must not paste what an earlier copy left.
  if (editor.copySelection() == 1) {
    showPasteState();
    if (editor.pasteClipboard() == 1) takeFrameSnapshot();
  }
  pointerToolAfterCommand();
}

void clearClipboardForNewLabel() {
  programDesigner().editor().clearClipboard(editorSettings().clearClipboardOnNew);
  showPasteState();
}

void clearClipboardCommand() {
  EditorSettings& settings = editorSettings();
  // The clipboard empties itself only while the setting allows it.
  bool remembered = settings.clearClipboardOnNew;
  settings.clearClipboardOnNew = true;
  clearClipboardForNewLabel();
  settings.clearClipboardOnNew = remembered;
  showNoSteps();
  int modified = labelDocument().documentModified;
  undoHistory().restartHistory();
  labelDocument().documentModified = modified;
  showMessage("清空剪贴板完毕！", platform::MessageIcon::Information);
}

void registerClipboardCommands() {
  const RoomCommands<Room::editing> room;
  room.add(Command::runCutCommand, runCutCommand);
  room.add(Command::runCopyCommand, runCopyCommand);
  room.add(Command::runPasteCommand, runPasteCommand);
  room.add(Command::runDuplicateCommand, runDuplicateCommand);
  room.add(Command::clearClipboardCommand, clearClipboardCommand);
  room.setAvailability(Command::runPasteCommand,
                       [] { return programDesigner().editor().hasClipboardContent() == 1; });
  // Cut, copy and delete take nothing that is locked, and nothing when
  // nothing is selected: their entries are grey then (delete also takes a
  // selected guide line).
  room.setActsNow({Command::runCutCommand, Command::runCopyCommand}, selectionUnlocked);
  // A duplicate takes a multi-selection as it is, a single object unlocked.
  room.setActsNow(Command::runDuplicateCommand, [] {
    const document::LabelDocument& doc = labelDocument();
    return doc.currentObject == 0 ? somethingSelected() : selectionUnlocked();
  });
  room.setActsNow(Command::runDeleteCommand, [] {
    return selectionUnlocked() || programDesigner().editor().editing().selectedGuide != 0;
  });
}

}  // namespace qb::app
