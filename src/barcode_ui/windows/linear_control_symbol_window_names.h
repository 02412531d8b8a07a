#pragma once
// The control names of the window 一维码控制符号输入, declared once below: the window
// builds each control under linear_control_symbol_window::<name> and its
// handlers reach it by the same constant.

#include "platform/ui/control_names.h"

namespace qb::barcode_ui::linear_control_symbol_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(TXT编辑框) \
  QB_CONTROL(一维码_控制符号组合框) \
  QB_CONTROL(一维条码_插入控制符号按钮) \
  QB_CONTROL(不显示控制符选择框) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::barcode_ui::linear_control_symbol_window
