#pragma once
// The designer's undo history as the frame's commands and services use it.
// Its view is the designer's main window, whichever is current; without one
// the history still records and restores, and nothing is shown.
#include "file/undo_history.h"

namespace qb::app {

class Designer;

// The program's designer's history, for the shell and tests; a room is
// handed its designer and takes the history from it.
file::UndoHistory& undoHistory();

// Fills the history slots of the frame's services (capacity, reset, the
// refresh after loading) and sets the capacity from the settings file.
void installUndoHistory(Designer& designer);
// The undo and redo buttons show that there is no step to take.
void showNoSteps(Designer& designer);

// Registers 撤消 and 重做, which act while there is a step to take, and
// then only while a label is open and the canvas is enabled.
void registerHistoryCommands(Designer& designer);
// The frame changed the document: one step of the history.
void takeFrameSnapshot();
// The label as it is was just saved without a fresh start of the history.
void markHistorySaved();

}  // namespace qb::app
