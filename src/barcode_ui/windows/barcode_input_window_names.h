#pragma once
// The control names of the window 条码字符辅助输入, declared once below: the window
// builds each control under barcode_input_window::<name> and its handlers reach
// it by the same constant.

#include "platform/ui/control_names.h"

namespace qb::barcode_ui::barcode_input_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(透明标签1) \
  QB_CONTROL(类型组合框辅助) \
  QB_CONTROL(透明标签2) \
  QB_CONTROL(条码数字辅助) \
  QB_CONTROL(透明标签3) \
  QB_CONTROL(条码校验码) \
  QB_CONTROL(透明标签4) \
  QB_CONTROL(附加条码数字辅助) \
  QB_CONTROL(启用自校验选择框) \
  QB_CONTROL(算法外形框) \
  QB_CONTROL(MOD标签) \
  QB_CONTROL(MOD组合框) \
  QB_CONTROL(外形框1) \
  QB_CONTROL(透明标签5) \
  QB_CONTROL(透明标签6) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::barcode_ui::barcode_input_window
