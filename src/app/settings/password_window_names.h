#pragma once
// The control names of the window 登录密码设置, declared once below: the window
// builds each control under password_window::<name> and reaches it by the same
// constant.

#include "platform/ui/control_names.h"

namespace qb::app::password_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(标签1) \
  QB_CONTROL(密码编辑框0) \
  QB_CONTROL(密码编辑框1) \
  QB_CONTROL(密码编辑框2) \
  QB_CONTROL(选择框1) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消) \
  QB_CONTROL(帮助)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::password_window
