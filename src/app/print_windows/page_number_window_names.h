#pragma once
// The control names of the window 页码设置, declared once below: the window builds
// each control under page_number_window::<name> and reaches it by the same
// constant.

#include "platform/ui/control_names.h"

namespace qb::app::page_number_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(页位置组合框) \
  QB_CONTROL(页对齐组合框) \
  QB_CONTROL(页样式组合框) \
  QB_CONTROL(页起始编辑框) \
  QB_CONTROL(页边距编辑框) \
  QB_CONTROL(标签10) \
  QB_CONTROL(标签11) \
  QB_CONTROL(码左边距编辑框) \
  QB_CONTROL(标签9) \
  QB_CONTROL(标签12) \
  QB_CONTROL(页字体设置) \
  QB_CONTROL(图片框1) \
  QB_CONTROL(首部文字框) \
  QB_CONTROL(尾部文字框) \
  QB_CONTROL(打印生产线选择框) \
  QB_CONTROL(线图层组合框) \
  QB_CONTROL(连接符框) \
  QB_CONTROL(不显示页码选择框) \
  QB_CONTROL(全部单选框) \
  QB_CONTROL(奇数单选框) \
  QB_CONTROL(偶数单选框) \
  QB_CONTROL(跳页单选框) \
  QB_CONTROL(页码_增减量框) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消) \
  QB_CONTROL(帮助)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::page_number_window
