#pragma once
// The control names of the window 附加码设置窗口, declared once below: the window
// builds each control under add_on_window::<name> and its handlers reach it by
// the same constant.

#include "platform/ui/control_names.h"

namespace qb::barcode_ui::add_on_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(标签211) \
  QB_CONTROL(样式组合框) \
  QB_CONTROL(标签1) \
  QB_CONTROL(左边空白区组合框) \
  QB_CONTROL(标签208) \
  QB_CONTROL(标签2) \
  QB_CONTROL(样式1单选框) \
  QB_CONTROL(样式2单选框) \
  QB_CONTROL(样式3单选框) \
  QB_CONTROL(外形框1) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::barcode_ui::add_on_window
