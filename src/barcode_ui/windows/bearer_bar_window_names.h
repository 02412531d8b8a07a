#pragma once
// The control names of the window 支承条设置, declared once below: the window builds
// each control under bearer_bar_window::<name> and its handlers reach it by the
// same constant.

#include "platform/ui/control_names.h"

namespace qb::barcode_ui::bearer_bar_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(标签211) \
  QB_CONTROL(组合框1) \
  QB_CONTROL(标签1) \
  QB_CONTROL(组合框2) \
  QB_CONTROL(标签208) \
  QB_CONTROL(标签2) \
  QB_CONTROL(组合框3) \
  QB_CONTROL(标签3) \
  QB_CONTROL(图片框1) \
  QB_CONTROL(外形框1) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::barcode_ui::bearer_bar_window
