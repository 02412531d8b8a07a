#pragma once
// The control names of the window 输入打印, declared once below: the window builds
// each control under input_print_window::<name> and reaches it by the same
// constant.

#include "platform/ui/control_names.h"

namespace qb::app::input_print_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(分组框1) \
  QB_CONTROL(提示说明标签) \
  QB_CONTROL(输入内容框) \
  QB_CONTROL(数量标签) \
  QB_CONTROL(数量内容框) \
  QB_CONTROL(输入后回车打印) \
  QB_CONTROL(打印后继续显示选择框) \
  QB_CONTROL(打印后清除变量选择框) \
  QB_CONTROL(打印按钮) \
  QB_CONTROL(打印按钮1) \
  QB_CONTROL(取消按钮) \
  QB_CONTROL(结束按钮1) \
  QB_CONTROL(帮助按钮) \
  QB_CONTROL(帮助按钮1) \
  QB_CONTROL(分组框滚动区)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::input_print_window
