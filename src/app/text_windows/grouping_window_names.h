#pragma once
// The control names of the window 字符分段设置, declared once in
// grouping_window_controls.inc: the window builds each control under
// grouping_window::<name> and its handlers reach it by the same constant.

namespace qb::app::grouping_window {
#define QB_CONTROL_TABLE "app/text_windows/grouping_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::grouping_window
