#pragma once
// The control names of the window of EDB databases, declared once below: the
// code builds each control under data_source_window_edb::<name> and reaches it
// by the same constant.

#include "platform/ui/control_names.h"

namespace qb::app::data_source_window_edb {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(标签4) \
  QB_CONTROL(edb按钮1) \
  QB_CONTROL(分组框2) \
  QB_CONTROL(字段列表框) \
  QB_CONTROL(edb超级框) \
  QB_CONTROL(开始edb) \
  QB_CONTROL(结束edb) \
  QB_CONTROL(全部单选框edb) \
  QB_CONTROL(范围单选框edb) \
  QB_CONTROL(分组框3) \
  QB_CONTROL(edb状态条)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::app::data_source_window_edb
