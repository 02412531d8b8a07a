#pragma once
// The control names of the window 二维码辅助输入, declared once in
// code_2d_assistant_window_controls.inc: the window builds each control under
// code_2d_assistant_window::<name> and its handlers reach it by the same constant.

namespace qb::barcode_ui::code_2d_assistant_window {
#define QB_CONTROL_TABLE "barcode_ui/code_2d_assistant_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::barcode_ui::code_2d_assistant_window
