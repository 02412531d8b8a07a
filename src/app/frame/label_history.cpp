#include "app/frame/label_history.h"

#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/room_commands.h"
#include "app/frame/services.h"
#include "app/language/translation.h"
#include "document/document_views.h"
#include "document/label_document.h"
#include "file/load_refresh.h"
#include "file/undo_capacity.h"

namespace qb::app {
namespace {

// The history tells the current main window's views, none while there is none.
document::DocumentViews* currentWindowViews() {
  FrameWindow* w = currentFrameWindow();
  return w ? &w->documentViews() : nullptr;
}

bool stepAllowed() {
  FrameWindow* w = currentFrameWindow();
  // Not while a paragraph is being edited in place.
  return labelDocument().documentOpen != 0 && w && w->canvasEnabled() && !w->inPlaceEditorVisible();
}

void refreshOpenedLabel() {
  FrameWindow* w = currentFrameWindow();
  if (!w) return;
  file::RefreshOptions options;
  options.history = &undoHistory();
  options.translate = [](const std::string& text) { return translateText(text); };
  file::refreshAfterLoad(labelDocument(), w->documentViews(), options);
}

}  // namespace

// A fresh history has no step either way.
void showNoSteps() {
  if (document::DocumentViews* views = currentWindowViews()) views->historyStepsChanged(false, false);
}

file::UndoHistory& undoHistory() {
  static file::UndoHistory history(labelDocument(), currentWindowViews);
  return history;
}

void installUndoHistory() {
  FrameServices& s = services();
  s.setHistoryCapacity = [](int capacity) { undoHistory().setHistoryCapacity(capacity); };
  s.resetHistory = [] {
    undoHistory().resetHistory();
    showNoSteps();
  };
  s.refreshAfterLoad = refreshOpenedLabel;
  undoHistory().setHistoryCapacity(file::configuredHistoryCapacity());
}

void runUndoCommand() {
  if (stepAllowed()) undoHistory().undo();
}

void runRedoCommand() {
  if (stepAllowed()) undoHistory().redo();
}

void registerHistoryCommands() {
  const RoomCommands<Room::frame> room;
  room.add(Command::runUndoCommand, runUndoCommand);
  room.add(Command::runRedoCommand, runRedoCommand);
  // An unchanged label has no step to take back or to take again.
  room.setActsNow(Command::runUndoCommand, [] { return undoHistory().canUndo(); });
  room.setActsNow(Command::runRedoCommand, [] { return undoHistory().canRedo(); });
}

void takeFrameSnapshot() { undoHistory().takeSnapshot(); }

void markHistorySaved() { undoHistory().markSaved(); }

}  // namespace qb::app
