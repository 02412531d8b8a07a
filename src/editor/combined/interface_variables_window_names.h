#pragma once
// The control names of the window 设置接口变量, declared once in
// interface_variables_window_controls.inc: the window builds each control under
// interface_variables_window::<name>.

namespace qb::editor::interface_variables_window {
#define QB_CONTROL_TABLE "editor/combined/interface_variables_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::editor::interface_variables_window
