#pragma once
// The control names of the window 设置接口变量, declared once below: the window
// builds each control under interface_variables_window::<name>.

#include "platform/ui/control_names.h"

namespace qb::editor::interface_variables_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(说明标签) \
  QB_CONTROL(选择列表框1) \
  QB_CONTROL(编辑框1) \
  QB_CONTROL(超级按钮4) \
  QB_CONTROL(超级按钮1) \
  QB_CONTROL(超级按钮2)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace qb::editor::interface_variables_window
