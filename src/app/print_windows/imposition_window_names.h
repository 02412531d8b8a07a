#pragma once
// The control names of the window 拼版再制设置, declared once below: the window
// builds each control under imposition_window::<name> and reaches it by the
// same constant.

#include "platform/ui/control_names.h"

namespace qb::app::imposition_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(复制列数) \
  QB_CONTROL(复制行数) \
  QB_CONTROL(水平间距编辑框) \
  QB_CONTROL(垂直间距编辑框) \
  QB_CONTROL(总宽标签) \
  QB_CONTROL(总高标签) \
  QB_CONTROL(超出标签提示) \
  QB_CONTROL(左边距编辑框) \
  QB_CONTROL(顶边距编辑框) \
  QB_CONTROL(单选框0) \
  QB_CONTROL(单选框1) \
  QB_CONTROL(单选框2) \
  QB_CONTROL(线长编辑框) \
  QB_CONTROL(线宽编辑框) \
  QB_CONTROL(出血编辑框) \
  QB_CONTROL(图示标签) \
  QB_CONTROL(图示图片框) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消) \
  QB_CONTROL(帮助)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::imposition_window
