#include "app/frame/label_history.h"

#include "app/frame/frame.h"
#include "app/frame/frame_views.h"
#include "app/frame/frame_window.h"
#include "app/frame/room_commands.h"
#include "app/frame/services.h"
#include "app/language/translation.h"
#include "document/label_document.h"
#include "file/undo_capacity.h"

namespace qb::app {
namespace {

// Passes every request to the current main window's views.
class CurrentWindowUndoView : public file::UndoView {
 public:
  void showUndoEnabled() override { forward(&file::UndoView::showUndoEnabled); }
  void showUndoDisabled() override { forward(&file::UndoView::showUndoDisabled); }
  void showRedoEnabled() override { forward(&file::UndoView::showRedoEnabled); }
  void showRedoDisabled() override { forward(&file::UndoView::showRedoDisabled); }
  void clearObjectCombo() override { forward(&file::UndoView::clearObjectCombo); }
  void addObjectComboItem(const std::string& text) override {
    if (file::UndoView* v = views()) v->addObjectComboItem(text);
  }
  void insertObjectComboItemFirst(const std::string& text) override {
    if (file::UndoView* v = views()) v->insertObjectComboItemFirst(text);
  }
  void enableObjectCombo() override { forward(&file::UndoView::enableObjectCombo); }
  void setObjectComboRedraw(bool allowed) override {
    if (file::UndoView* v = views()) v->setObjectComboRedraw(allowed);
  }
  void refreshAfterRestore() override { forward(&file::UndoView::refreshAfterRestore); }

 private:
  static file::UndoView* views() {
    FrameWindow* w = currentFrameWindow();
    return w ? &w->documentViews() : nullptr;
  }
  void forward(void (file::UndoView::*operation)()) {
    if (file::UndoView* v = views()) (v->*operation)();
  }
};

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
  if (FrameWindow* w = currentFrameWindow()) {
    w->documentViews().showUndoDisabled();
    w->documentViews().showRedoDisabled();
  }
}

file::UndoHistory& undoHistory() {
  static CurrentWindowUndoView view;
  static file::UndoHistory history(labelDocument(), view);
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
