#pragma once
// The control names of the window 二维码字符设置, declared once below: the window
// builds each control under code_2d_text_window::<name> and its handlers reach
// it by the same constant.

#include "platform/ui/control_names.h"

namespace qb::barcode_ui::code_2d_text_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(二维码字体组合框) \
  QB_CONTROL(二维码字号组合框) \
  QB_CONTROL(二维码字型工具条) \
  QB_CONTROL(二维条码字符颜色器) \
  QB_CONTROL(二维条码字符背景颜色器) \
  QB_CONTROL(字符位置组合框) \
  QB_CONTROL(字符对齐组合框) \
  QB_CONTROL(水平偏移) \
  QB_CONTROL(垂直偏移) \
  QB_CONTROL(换行方式组合框) \
  QB_CONTROL(自定义换行符) \
  QB_CONTROL(行距) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::barcode_ui::code_2d_text_window
