#pragma once
// The control names of the window 打印设置, declared once in
// print_settings_window_controls.inc: the window builds each control under
// print_settings_window::<name> and reaches it by the same constant.

namespace qb::app::print_settings_window {
#define QB_CONTROL_TABLE "app/print_windows/print_settings_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::print_settings_window
