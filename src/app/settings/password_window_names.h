#pragma once
// The control names of the window 登录密码设置, declared once in
// password_window_controls.inc: the window builds each control under
// password_window::<name> and reaches it by the same constant.

namespace qb::app::password_window {
#define QB_CONTROL_TABLE "app/settings/password_window_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::password_window
