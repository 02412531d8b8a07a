#pragma once
// The control names of the window 附加字符设置, declared once in
// affix_window_controls.inc: the window builds each control under
// affix_window::<name> and its handlers reach it by the same constant.

namespace qb::barcode_ui::affix_window {
#define QB_CONTROL_TABLE "barcode_ui/affix_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::barcode_ui::affix_window
