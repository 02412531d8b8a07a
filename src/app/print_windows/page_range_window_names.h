#pragma once
// The control names of the window 打印页码设置, declared once in
// page_range_window_controls.inc: the window builds each control under
// page_range_window::<name> and reaches it by the same constant.

namespace qb::app::page_range_window {
#define QB_CONTROL_TABLE "app/print_windows/page_range_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::page_range_window
