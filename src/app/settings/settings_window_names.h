#pragma once
// The control names of the window 系统设置, declared once in
// settings_window_controls.inc: the window builds each control under
// settings_window::<name> and reaches it by the same constant.

namespace qb::app::settings_window {
#define QB_CONTROL_TABLE "app/settings/settings_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::settings_window
