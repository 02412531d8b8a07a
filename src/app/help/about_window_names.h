#pragma once
// The control names of the window 关于 Quilbar, declared once in
// about_window_controls.inc: the code builds each control under
// about_window::<name> and reaches it by the same constant.

namespace qb::app::about_window {
#define QB_CONTROL_TABLE "app/help/about_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::about_window
