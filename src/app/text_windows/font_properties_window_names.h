#pragma once
// The control names of the window 字体属性设置, declared once in
// font_properties_window_controls.inc: the window builds each control under
// font_properties_window::<name> and its handlers reach it by the same
// constant.

namespace qb::app::font_properties_window {
#define QB_CONTROL_TABLE "app/text_windows/font_properties_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::font_properties_window
