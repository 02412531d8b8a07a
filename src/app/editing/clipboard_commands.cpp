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

bool editingAllowed(Designer& designer) {
  FrameWindow* w = designer.frameWindow();
  return w && w->canvasEnabled() && designer.document().documentOpen != 0 && designer.editor().attached();
}

// The paste entries follow what the clipboard holds.
void showPasteState() { commands().availabilityChanged(); }

// Objects bound to a data source that is gone fall back to fixed content.
void repairBindingsAndRedraw(Designer& designer) {
  data::repairSourceBindings(designer.document());
  redrawDesignCanvas();
}

}  // namespace

void runCutCommand(Designer& designer) {
  if (!editingAllowed(designer) || designer.editor().cutSelection() != 1) return;
  refillDataSourceChoices(designer);
  repairBindingsAndRedraw(designer);
  takeFrameSnapshot();
  pointerToolAfterCommand(designer);
  showPasteState();
  designer.editor().editing().hoverHandle = 0;
  showLabelPageReadouts(designer);
  showSelectionInPanel(designer);
}

void runCopyCommand(Designer& designer) {
  if (!editingAllowed(designer) || designer.editor().copySelection() != 1) return;
  showPasteState();
  pointerToolAfterCommand(designer);
}

void runPasteCommand(Designer& designer) {
  if (!editingAllowed(designer) || designer.editor().pasteClipboard() != 1) return;
  repairBindingsAndRedraw(designer);
  takeFrameSnapshot();
  showPositionReadout(designer);
  pointerToolAfterCommand(designer);
  showSelectionInPanel(designer);
}

void runDuplicateCommand(Designer& designer) {
  if (!editingAllowed(designer)) return;
  editor::CanvasEditor& editor = designer.editor();
  const document::LabelDocument& doc = designer.document();
  const bool several = doc.currentObject == 0 && !doc.selection.empty();
  const int changed = several ? editor.duplicateSelection() : editor.duplicateSelectedObject();
  if (changed == 1) {
    refillDataSourceChoices(designer);
    takeFrameSnapshot();
    if (!several) showPositionReadout(designer);
  }
  pointerToolAfterCommand(designer);
}

void copyAndPasteSelection(Designer& designer) {
  const document::LabelDocument& doc = designer.document();
  if (!editingAllowed(designer) || (doc.currentObject == 0 && doc.selection.empty())) return;
  editor::CanvasEditor& editor = designer.editor();
  // A refused copy must not paste what an earlier copy left.
  if (editor.copySelection() == 1) {
    showPasteState();
    if (editor.pasteClipboard() == 1) takeFrameSnapshot();
  }
  pointerToolAfterCommand(designer);
}

void clearClipboardForNewLabel(Designer& designer) {
  designer.editor().clearClipboard(editorSettings().clearClipboardOnNew);
  showPasteState();
}

void clearClipboardCommand(Designer& designer) {
  EditorSettings& settings = editorSettings();
  // The clipboard empties itself only while the setting allows it.
  bool remembered = settings.clearClipboardOnNew;
  settings.clearClipboardOnNew = true;
  clearClipboardForNewLabel(designer);
  settings.clearClipboardOnNew = remembered;
  showNoSteps(designer);
  int modified = designer.document().documentModified;
  designer.history().restartHistory();
  designer.document().documentModified = modified;
  showMessage("清空剪贴板完毕！", platform::MessageIcon::Information);
}

void registerClipboardCommands(Designer& designer) {
  const RoomCommands<Room::editing> room;
  room.add(Command::runCutCommand, [&designer] { runCutCommand(designer); });
  room.add(Command::runCopyCommand, [&designer] { runCopyCommand(designer); });
  room.add(Command::runPasteCommand, [&designer] { runPasteCommand(designer); });
  room.add(Command::runDuplicateCommand, [&designer] { runDuplicateCommand(designer); });
  room.add(Command::clearClipboardCommand, [&designer] { clearClipboardCommand(designer); });
  room.setAvailability(Command::runPasteCommand,
                       [&designer] { return designer.editor().hasClipboardContent() == 1; });
  // Cut, copy and delete take nothing that is locked, and nothing when
  // nothing is selected: their entries are grey then (delete also takes a
  // selected guide line).
  room.setActsNow({Command::runCutCommand, Command::runCopyCommand},
                  [&designer] { return selectionUnlocked(designer.document()); });
  // A duplicate takes a multi-selection as it is, a single object unlocked.
  room.setActsNow(Command::runDuplicateCommand, [&designer] {
    const document::LabelDocument& doc = designer.document();
    return doc.currentObject == 0 ? somethingSelected(doc) : selectionUnlocked(doc);
  });
  room.setActsNow(Command::runDeleteCommand, [&designer] {
    return selectionUnlocked(designer.document()) || designer.editor().editing().selectedGuide != 0;
  });
}

}  // namespace qb::app
