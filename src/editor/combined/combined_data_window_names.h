#pragma once
// The control names of the window 组合数据设置, declared once in
// combined_data_window_controls.inc: the window builds each control under
// combined_data_window::<name> and its handlers reach it by the same
// constant.

namespace qb::editor::combined_data_window {
#define QB_CONTROL_TABLE "editor/combined/combined_data_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::editor::combined_data_window
