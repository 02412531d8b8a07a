#pragma once
// The control names of the window 拼版再制设置, declared once in
// imposition_window_controls.inc: the window builds each control under
// imposition_window::<name> and reaches it by the same constant.

namespace qb::app::imposition_window {
#define QB_CONTROL_TABLE "app/print_windows/imposition_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::imposition_window
