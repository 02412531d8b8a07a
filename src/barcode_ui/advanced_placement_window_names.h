#pragma once
// The control names of the window 条码高级设置, declared once in
// advanced_placement_window_controls.inc: the window builds each control under
// advanced_placement_window::<name> and its handlers reach it by the same constant.

namespace qb::barcode_ui::advanced_placement_window {
#define QB_CONTROL_TABLE "barcode_ui/advanced_placement_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::barcode_ui::advanced_placement_window
