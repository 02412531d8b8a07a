#pragma once
// The control names of the window 批量导出条码图片, declared once below: the window
// builds each control under batch_export_window::<name> and reaches it by the
// same constant.

#include "platform/ui/control_names.h"

namespace qb::exporting::batch_export_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(高级选择夹) \
  QB_CONTROL(目录编辑框) \
  QB_CONTROL(选择目录) \
  QB_CONTROL(名称编辑框) \
  QB_CONTROL(标签9) \
  QB_CONTROL(以条码文件名选择框) \
  QB_CONTROL(图片类型组合框) \
  QB_CONTROL(标签5) \
  QB_CONTROL(标签4) \
  QB_CONTROL(标签3) \
  QB_CONTROL(进度标签) \
  QB_CONTROL(顶边标签1) \
  QB_CONTROL(确认) \
  QB_CONTROL(取消) \
  QB_CONTROL(帮助)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::exporting::batch_export_window
