#pragma once
// The control names of the window 条码字符辅助输入, declared once in
// barcode_input_window_controls.inc: the window builds each control under
// barcode_input_window::<name> and its handlers reach it by the same constant.

namespace qb::barcode_ui::barcode_input_window {
#define QB_CONTROL_TABLE "barcode_ui/barcode_input_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::barcode_ui::barcode_input_window
