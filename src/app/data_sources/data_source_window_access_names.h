#pragma once
// The control names of the window of Access databases, declared once below: the
// code builds each control under data_source_window_access::<name> and reaches
// it by the same constant.

#include "platform/ui/control_names.h"

namespace qb::app::data_source_window_access {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(标签1) \
  QB_CONTROL(access按钮1) \
  QB_CONTROL(分组框2) \
  QB_CONTROL(表名列表框) \
  QB_CONTROL(分组框3) \
  QB_CONTROL(字段名列表框) \
  QB_CONTROL(access超级框) \
  QB_CONTROL(开始Access) \
  QB_CONTROL(结束Access) \
  QB_CONTROL(全部单选框Access) \
  QB_CONTROL(范围单选框Access) \
  QB_CONTROL(sql单选框1) \
  QB_CONTROL(sql编辑框) \
  QB_CONTROL(access按钮) \
  QB_CONTROL(分组框4) \
  QB_CONTROL(ACCESS状态条) \
  QB_CONTROL(说明标签)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::data_source_window_access
