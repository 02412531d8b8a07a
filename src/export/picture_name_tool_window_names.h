#pragma once
// The control names of the window 图片文件名整理工具, declared once below: the window
// builds each control under picture_name_tool_window::<name> and reaches it by
// the same constant.

#include "platform/ui/control_names.h"

namespace qb::exporting::picture_name_tool_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(分组框3) \
  QB_CONTROL(标签1) \
  QB_CONTROL(目录编辑框) \
  QB_CONTROL(浏览按钮) \
  QB_CONTROL(分组框4) \
  QB_CONTROL(全部单选框) \
  QB_CONTROL(BMP单选框) \
  QB_CONTROL(JPG单选框) \
  QB_CONTROL(GIF单选框) \
  QB_CONTROL(PNG单选框) \
  QB_CONTROL(分组框1) \
  QB_CONTROL(全路径单选框) \
  QB_CONTROL(只文件名1单选框) \
  QB_CONTROL(只文件名2单选框) \
  QB_CONTROL(分组框2) \
  QB_CONTROL(顺序单选框) \
  QB_CONTROL(倒序单选框) \
  QB_CONTROL(打乱单选框) \
  QB_CONTROL(透明标签1) \
  QB_CONTROL(整理按钮) \
  QB_CONTROL(导出按钮) \
  QB_CONTROL(超级按钮4) \
  QB_CONTROL(高级表格1)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::exporting::picture_name_tool_window
