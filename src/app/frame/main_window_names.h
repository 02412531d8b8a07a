#pragma once
// The names of the main window's controls, declared once in
// main_window_controls.inc: the window builds each control under
// main_window::<name> and the code that reaches it uses the same constant,
// so that a misspelt name does not compile. The controls the editing
// reaches too are declared below it, in editor/main_window_names.h, and
// named here under the same prefix; the property pages and the template
// page have tables of their own.
#include "editor/main_window_names.h"

namespace qb::app::main_window {
#define QB_CONTROL_TABLE "app/frame/main_window_controls.inc"
#include "platform/ui/control_name_table.inc"

// main_window::属性_总宽框 and the other controls the editing reaches
// (kControlNames stays this table's own list).
using namespace editor::main_window;
}  // namespace qb::app::main_window
