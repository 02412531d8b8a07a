#pragma once
// The control names of the window 页眉设置, declared once below: the window builds
// each control under header_window::<name> and reaches it by the same constant.

#include "platform/ui/control_names.h"

namespace qb::app::header_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(页眉选择夹) \
  QB_CONTROL(页眉_文字单选框) \
  QB_CONTROL(眉文字框) \
  QB_CONTROL(眉字体设置) \
  QB_CONTROL(页眉_图形单选框) \
  QB_CONTROL(眉图层组合框) \
  QB_CONTROL(眉打印跳过选择框) \
  QB_CONTROL(标签3) \
  QB_CONTROL(页眉_文件单选框) \
  QB_CONTROL(眉文件路径框) \
  QB_CONTROL(眉文件选择) \
  QB_CONTROL(眉位置组合框) \
  QB_CONTROL(眉对齐组合框) \
  QB_CONTROL(标签6) \
  QB_CONTROL(眉顶边距编辑框) \
  QB_CONTROL(标签7) \
  QB_CONTROL(标签4) \
  QB_CONTROL(眉左边距编辑框) \
  QB_CONTROL(标签5) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消) \
  QB_CONTROL(帮助)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::header_window
