#pragma once
// The control names of the window 打印预览, declared once below: the window builds
// each control under preview_window::<name> and reaches it by the same
// constant.

#include "platform/ui/control_names.h"

namespace qb::app::preview_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(缩放组合框) \
  QB_CONTROL(上一页按钮3) \
  QB_CONTROL(下一页按钮2) \
  QB_CONTROL(到指定页按钮) \
  QB_CONTROL(设置按钮2) \
  QB_CONTROL(打印按钮1) \
  QB_CONTROL(关闭按钮4) \
  QB_CONTROL(标签1) \
  QB_CONTROL(背景标签) \
  QB_CONTROL(图片框2) \
  QB_CONTROL(图片框1) \
  QB_CONTROL(纵向滚动条) \
  QB_CONTROL(横向滚动条) \
  QB_CONTROL(状态条1)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::preview_window
