#pragma once
// The names of the main window's controls that the editing reaches,
// declared once in main_window_controls.inc: the main window builds each
// under these constants and the editing reaches it through the panel's
// controls by main_window::<name>, so that a misspelt name does not compile.

namespace qb::editor::main_window {
#define QB_CONTROL_TABLE "editor/main_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::editor::main_window
