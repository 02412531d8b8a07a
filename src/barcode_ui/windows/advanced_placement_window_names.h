#pragma once
// The control names of the window 条码高级设置, declared once below: the window
// builds each control under advanced_placement_window::<name> and its handlers
// reach it by the same constant.

#include "platform/ui/control_names.h"

namespace qb::barcode_ui::advanced_placement_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(分组框1) \
  QB_CONTROL(单选框1) \
  QB_CONTROL(单选框2) \
  QB_CONTROL(单选框3) \
  QB_CONTROL(条编辑框) \
  QB_CONTROL(空编辑框) \
  QB_CONTROL(mm标签3) \
  QB_CONTROL(mm标签4) \
  QB_CONTROL(标签2) \
  QB_CONTROL(分组框2) \
  QB_CONTROL(区域总宽度标签) \
  QB_CONTROL(区域总宽度编辑框) \
  QB_CONTROL(mm标签1) \
  QB_CONTROL(单选框4) \
  QB_CONTROL(单选框5) \
  QB_CONTROL(单选框6) \
  QB_CONTROL(对齐方式标签) \
  QB_CONTROL(条码打印左对齐) \
  QB_CONTROL(条码打印右对齐) \
  QB_CONTROL(条码打印中间对齐) \
  QB_CONTROL(标签1) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消) \
  QB_CONTROL(帮助)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::barcode_ui::advanced_placement_window
