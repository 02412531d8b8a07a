#pragma once
// The program's one undo history over the program's document. Its view is
// the main window's, whichever main window is current; without one the
// history still records and restores, and nothing is shown.
#include "file/undo_history.h"

namespace qb::app {

file::UndoHistory& undoHistory();

// Fills the history slots of the frame's services (capacity, reset, the
// refresh after loading) and sets the capacity from the settings file.
void installUndoHistory();
// The undo and redo buttons show that there is no step to take.
void showNoSteps();

// 撤消 and 重做: only while a label is open and the canvas is enabled.
void runUndoCommand();
void runRedoCommand();
// Registers 撤消 and 重做, which act while there is a step to take.
void registerHistoryCommands();
// The frame changed the document: one step of the history.
void takeFrameSnapshot();
// The label as it is was just saved without a fresh start of the history.
void markHistorySaved();

}  // namespace qb::app
