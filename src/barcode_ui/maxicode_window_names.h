#pragma once
// The control names of the window MaxiCode属性设置, declared once in
// maxicode_window_controls.inc: the window builds each control under
// maxicode_window::<name> and its handlers reach it by the same constant.

namespace qb::barcode_ui::maxicode_window {
#define QB_CONTROL_TABLE "barcode_ui/maxicode_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::barcode_ui::maxicode_window
