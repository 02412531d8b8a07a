/*
 * Runs the delete command and the commands that change the selected objects' flags, and brings the
 * panel, readouts and canvas into line afterwards. Both kinds ask the canvas editor to act and go
 * on only when it returns 1, so a call that changed nothing leaves no undo step. The view helpers
 * work through the designer's frame window and skip their window part while there is none.
 */
#include "app/editing/object_commands.h"

#include <QWidget>

#include "app/editing/editor_commands.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/label_history.h"
#include "app/frame/room_commands.h"
#include "app/frame/services.h"
#include "data/sources/source_lists.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"

namespace qb::app {
namespace {

// The whole main window is repainted only when redrawDesignCanvas reports that it did not redraw.
void redraw(Designer& designer) {
  if (!redrawDesignCanvas())
    if (FrameWindow* w = designer.frameWindow()) w->widget().update();
}

// These five wrappers give the editor's operations the plain function-pointer type that
// runFlagCommand takes.
int lock(editor::CanvasEditor& editor) { return editor.lockSelection(); }
int lockWithPassword(editor::CanvasEditor& editor) { return editor.lockSelectionWithPassword(); }
int unlock(editor::CanvasEditor& editor) { return editor.unlockSelection(); }
int hide(editor::CanvasEditor& editor) { return editor.hideSelection(); }
int show(editor::CanvasEditor& editor) { return editor.showSelection(); }

}  // namespace

void showLabelPageReadouts(Designer& designer) {
  FrameWindow* w = designer.frameWindow();
  if (!w) return;
  // Nothing is filled without a main window, because the return above comes first.
  designer.editor().fillPropertyPanel(0);
  w->clearPositionReadouts();
}

void showSelectionInPanel(Designer& designer) {
  if (FrameWindow* w = designer.frameWindow()) w->documentViews().selectionChanged();
}

void showPositionReadout(Designer& designer) {
  designer.editor().showPositionReadout();
  if (FrameWindow* w = designer.frameWindow()) w->refreshToolbarStates();
}

void refillDataSourceChoices(Designer& designer) {
  editor::CanvasEditor& editor = designer.editor();
  // The editor's views are reached only once it is attached.
  if (editor.attached()) editor.documentViews().dataSourcesChanged();
}

// The order matters: bindings are repaired before the choices are refilled and the canvas redrawn,
// so both follow the repaired document. The snapshot also comes after the repair, so that one undo
// step covers the deletion and the bindings together.
void runDeleteCommand(Designer& designer) {
  if (designer.editor().deleteSelection() != 1) return;
  document::LabelDocument& doc = designer.document();
  // Objects bound to a data source that went with the deletion fall back to fixed content.
  data::repairSourceBindings(doc);
  refillDataSourceChoices(designer);
  redraw(designer);
  takeFrameSnapshot();
  showLabelPageReadouts(designer);
  showSelectionInPanel(designer);
}

// `operation` must return 1 for a change; any other result ends the command without a snapshot.
void runFlagCommand(Designer& designer, int (*operation)(editor::CanvasEditor&)) {
  // The flags are part of the label: a change is undoable and marks the label modified.
  if (operation(designer.editor()) == 1) takeFrameSnapshot();
}

void registerObjectCommands(Designer& designer) {
  const RoomCommands<Room::editing> room;
  // Delete gets no acts-now condition below, so its entry is not greyed for an empty selection;
  // the result of deleteSelection decides.
  room.add(Command::runDeleteCommand, [&designer] { runDeleteCommand(designer); });
  room.add(Command::lockSelection, [&designer] { runFlagCommand(designer, lock); });
  room.add(Command::lockSelectionWithPassword, [&designer] { runFlagCommand(designer, lockWithPassword); });
  room.add(Command::unlockSelection, [&designer] { runFlagCommand(designer, unlock); });
  room.add(Command::hideSelection, [&designer] { runFlagCommand(designer, hide); });
  room.add(Command::runShowCommand, [&designer] { runFlagCommand(designer, show); });
  // The command's argument is the flag's new value, which is why this handler does not go through
  // runFlagCommand, whose operations take only the editor.
  room.add(Command::setNonPrinting, [&designer](int on) {
    if (designer.editor().setNonPrinting(on) == 1) takeFrameSnapshot();
  });
  // The flags belong to the selected objects: grey without one.
  room.setActsNow({Command::lockSelection, Command::lockSelectionWithPassword, Command::unlockSelection,
                   Command::hideSelection, Command::runShowCommand, Command::setNonPrinting},
                  [&designer] { return somethingSelected(designer.document()); });
}

}  // namespace qb::app
