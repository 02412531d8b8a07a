#pragma once
// The control names of the window 打印标签图片设置, declared once below: the window
// builds each control under images_window::<name> and reaches it by the same
// constant.

#include "platform/ui/control_names.h"

namespace qb::app::images_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(高级选择夹) \
  QB_CONTROL(目录编辑框) \
  QB_CONTROL(选择目录) \
  QB_CONTROL(名称编辑框) \
  QB_CONTROL(长度对齐选择框) \
  QB_CONTROL(位深度组合框) \
  QB_CONTROL(标签9) \
  QB_CONTROL(分辨率组合框) \
  QB_CONTROL(分辨率编辑框1) \
  QB_CONTROL(分辨率编辑框2) \
  QB_CONTROL(目录标签) \
  QB_CONTROL(标签4) \
  QB_CONTROL(标签3) \
  QB_CONTROL(标签8) \
  QB_CONTROL(标签6) \
  QB_CONTROL(标签7) \
  QB_CONTROL(标签1) \
  QB_CONTROL(标签2) \
  QB_CONTROL(进度数量) \
  QB_CONTROL(提示标签) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消) \
  QB_CONTROL(帮助)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::images_window
