#pragma once
// The control names of the window 支承条设置, declared once in
// bearer_bar_window_controls.inc: the window builds each control under
// bearer_bar_window::<name> and its handlers reach it by the same constant.

namespace qb::barcode_ui::bearer_bar_window {
#define QB_CONTROL_TABLE "barcode_ui/bearer_bar_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::barcode_ui::bearer_bar_window
