#pragma once
// The control names of the print progress window, declared once in
// print_progress_window_controls.inc: the window builds each control under
// print_progress_window::<name> and reaches it by the same constant.

namespace qb::app::print_progress_window {
#define QB_CONTROL_TABLE "app/print_windows/print_progress_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::print_progress_window
