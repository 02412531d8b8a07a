#pragma once
// The control names of the window 字体属性设置, declared once below: the window
// builds each control under font_properties_window::<name> and its handlers
// reach it by the same constant.

#include "platform/ui/control_names.h"

namespace qb::app::font_properties_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(高级字体组合框) \
  QB_CONTROL(高级字型工具条) \
  QB_CONTROL(高级字号组合框) \
  QB_CONTROL(高级字颜色) \
  QB_CONTROL(高级字背景色) \
  QB_CONTROL(高级选择夹1) \
  QB_CONTROL(字体演示标签) \
  QB_CONTROL(角度标签1) \
  QB_CONTROL(高级字内容框) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::font_properties_window
