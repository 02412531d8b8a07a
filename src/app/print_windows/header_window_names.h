#pragma once
// The control names of the window 页眉设置, declared once in
// header_window_controls.inc: the window builds each control under
// header_window::<name> and reaches it by the same constant.

namespace qb::app::header_window {
#define QB_CONTROL_TABLE "app/print_windows/header_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::header_window
