#pragma once
// The control names of the window 打印预览, declared once in
// preview_window_controls.inc: the window builds each control under
// preview_window::<name> and reaches it by the same constant.

namespace qb::app::preview_window {
#define QB_CONTROL_TABLE "app/print_windows/preview_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::preview_window
