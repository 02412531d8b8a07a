#pragma once
// The control names of the window 输入打印, declared once in
// input_print_window_controls.inc: the window builds each control under
// input_print_window::<name> and reaches it by the same constant.

namespace qb::app::input_print_window {
#define QB_CONTROL_TABLE "app/print_windows/input_print_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::input_print_window
