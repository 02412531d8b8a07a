#include "app/frame/label_history.h"

#include "app/frame/designer.h"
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

bool stepAllowed(Designer& designer) {
  FrameWindow* w = designer.frameWindow();
  // Not while a paragraph is being edited in place.
  return designer.document().documentOpen != 0 && w && w->canvasEnabled() && !w->inPlaceEditorVisible();
}

void refreshOpenedLabel(Designer& designer) {
  FrameWindow* w = designer.frameWindow();
  if (!w) return;
  file::RefreshOptions options;
  options.history = &designer.history();
  options.translate = [](const std::string& text) { return translateText(text); };
  file::refreshAfterLoad(designer.document(), w->documentViews(), options);
}

// 撤消 and 重做: only while a label is open and the canvas is enabled.
void runUndoCommand(Designer& designer) {
  if (stepAllowed(designer)) designer.history().undo();
}

void runRedoCommand(Designer& designer) {
  if (stepAllowed(designer)) designer.history().redo();
}

}  // namespace

// A fresh history has no step either way.
void showNoSteps(Designer& designer) {
  if (FrameWindow* w = designer.frameWindow()) w->documentViews().historyStepsChanged(false, false);
}

file::UndoHistory& undoHistory() { return programDesigner().history(); }

void installUndoHistory(Designer& designer) {
  FrameServices& s = services();
  s.setHistoryCapacity = [&designer](int capacity) { designer.history().setHistoryCapacity(capacity); };
  s.resetHistory = [&designer] {
    designer.history().resetHistory();
    showNoSteps(designer);
  };
  s.refreshAfterLoad = [&designer] { refreshOpenedLabel(designer); };
  designer.history().setHistoryCapacity(file::configuredHistoryCapacity());
}

void registerHistoryCommands(Designer& designer) {
  const RoomCommands<Room::frame> room;
  room.add(Command::runUndoCommand, [&designer] { runUndoCommand(designer); });
  room.add(Command::runRedoCommand, [&designer] { runRedoCommand(designer); });
  // An unchanged label has no step to take back or to take again.
  room.setActsNow(Command::runUndoCommand, [&designer] { return designer.history().canUndo(); });
  room.setActsNow(Command::runRedoCommand, [&designer] { return designer.history().canRedo(); });
}

void takeFrameSnapshot() { undoHistory().takeSnapshot(); }

void markHistorySaved() { undoHistory().markSaved(); }

}  // namespace qb::app
