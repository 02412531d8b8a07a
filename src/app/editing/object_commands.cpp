#include "app/editing/object_commands.h"

#include <QWidget>

#include "app/editing/editor_commands.h"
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

void redraw() {
  if (!redrawDesignCanvas())
    if (FrameWindow* w = currentFrameWindow()) w->widget().update();
}

int lock() { return editor::canvasEditor().lockSelection(); }
int lockWithPassword() { return editor::canvasEditor().lockSelectionWithPassword(); }
int unlock() { return editor::canvasEditor().unlockSelection(); }
int hide() { return editor::canvasEditor().hideSelection(); }
int show() { return editor::canvasEditor().showSelection(); }

}  // namespace

void showLabelPageReadouts() {
  FrameWindow* w = currentFrameWindow();
  if (!w) return;
  editor::canvasEditor().fillPropertyPanel(0);
  w->clearPositionReadouts();
}

void showSelectionInPanel() {
  if (FrameWindow* w = currentFrameWindow()) w->documentViews().selectionChanged();
}

void showPositionReadout() {
  editor::canvasEditor().showPositionReadout();
  if (FrameWindow* w = currentFrameWindow()) w->refreshToolbarStates();
}

void refillDataSourceChoices() {
  editor::CanvasEditor& editor = editor::canvasEditor();
  if (editor.attached()) editor.documentViews().dataSourcesChanged();
}

void runDeleteCommand() {
  if (editor::canvasEditor().deleteSelection() != 1) return;
  document::LabelDocument& doc = labelDocument();
  // Objects bound to a data source that went with the deletion fall back to fixed content.
  data::repairSourceBindings(doc);
  refillDataSourceChoices();
  redraw();
  takeFrameSnapshot();
  showLabelPageReadouts();
  showSelectionInPanel();
}

void runFlagCommand(int (*operation)()) {
  // The flags are part of the label: a change is undoable and marks the label modified.
  if (operation() == 1) takeFrameSnapshot();
}

void registerObjectCommands() {
  const RoomCommands<Room::editing> room;
  room.add(Command::runDeleteCommand, runDeleteCommand);
  room.add(Command::lockSelection, [] { runFlagCommand(lock); });
  room.add(Command::lockSelectionWithPassword, [] { runFlagCommand(lockWithPassword); });
  room.add(Command::unlockSelection, [] { runFlagCommand(unlock); });
  room.add(Command::hideSelection, [] { runFlagCommand(hide); });
  room.add(Command::runShowCommand, [] { runFlagCommand(show); });
  room.add(Command::setNonPrinting, [](int on) {
    if (editor::canvasEditor().setNonPrinting(on) == 1) takeFrameSnapshot();
  });
  // The flags belong to the selected objects: grey without one.
  room.setActsNow({Command::lockSelection, Command::lockSelectionWithPassword, Command::unlockSelection,
                   Command::hideSelection, Command::runShowCommand, Command::setNonPrinting},
                  somethingSelected);
}

}  // namespace qb::app
