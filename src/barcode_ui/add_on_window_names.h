#pragma once
// The control names of the window 附加码设置窗口, declared once in
// add_on_window_controls.inc: the window builds each control under
// add_on_window::<name> and its handlers reach it by the same constant.

namespace qb::barcode_ui::add_on_window {
#define QB_CONTROL_TABLE "barcode_ui/add_on_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::barcode_ui::add_on_window
