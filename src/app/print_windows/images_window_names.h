#pragma once
// The control names of the window 打印标签图片设置, declared once in
// images_window_controls.inc: the window builds each control under
// images_window::<name> and reaches it by the same constant.

namespace qb::app::images_window {
#define QB_CONTROL_TABLE "app/print_windows/images_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::images_window
