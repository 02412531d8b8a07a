#pragma once
// The control names of the window 一维码控制符号输入, declared once in
// linear_control_symbol_window_controls.inc: the window builds each control under
// linear_control_symbol_window::<name> and its handlers reach it by the same constant.

namespace qb::barcode_ui::linear_control_symbol_window {
#define QB_CONTROL_TABLE "barcode_ui/linear_control_symbol_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::barcode_ui::linear_control_symbol_window
