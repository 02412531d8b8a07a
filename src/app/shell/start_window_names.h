#pragma once
// The control names of the start window, declared once in
// start_window_controls.inc: the window builds each under
// start_window::<name>, so that a misspelt name does not compile.

namespace qb::app::start_window {
#define QB_CONTROL_TABLE "app/shell/start_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::start_window
