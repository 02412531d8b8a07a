#pragma once
// The control names of the window 自定义数据源窗口, declared once below: the code
// builds each control under data_source_window_custom::<name> and reaches it by
// the same constant.

#include "platform/ui/control_names.h"

namespace qb::app::data_source_window_custom {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(自定义状态条) \
  QB_CONTROL(自定义超级框) \
  QB_CONTROL(开始zdy) \
  QB_CONTROL(结束zdy) \
  QB_CONTROL(全部单选框zdy) \
  QB_CONTROL(范围单选框zdy) \
  QB_CONTROL(sql单选框1) \
  QB_CONTROL(sql编辑框) \
  QB_CONTROL(自定义SQL执行按钮) \
  QB_CONTROL(分组框1) \
  QB_CONTROL(连接文本编辑框) \
  QB_CONTROL(自定义连接)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::data_source_window_custom
