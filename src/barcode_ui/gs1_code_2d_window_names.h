#pragma once
// The control names of the window GS1应用标识符设置, declared once in
// gs1_code_2d_window_controls.inc: the window builds each control under
// gs1_code_2d_window::<name> and its handlers reach it by the same constant.

namespace qb::barcode_ui::gs1_code_2d_window {
#define QB_CONTROL_TABLE "barcode_ui/gs1_code_2d_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::barcode_ui::gs1_code_2d_window
